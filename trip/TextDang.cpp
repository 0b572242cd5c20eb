/*
 * Drives the danger text along separate paths: colour changes on call, Update writes the alpha
 * while RunFlags reports isDangerous, and size runs as tweens on the transform, each replacing the
 * one before.
 */
#include "trip/TextDang.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "ui/anim/Tweening.h"

using namespace engine;

float TextDang::Blink(float speed, double t) {
    // fmod keeps the sign of its input, hence the shift by 2 below. At speed 5, t = 0.3 gives 1.5
    // and a result of 0.5.
    const double r = std::fmod(static_cast<double>(speed) * t, 2.0);
    return static_cast<float>(1.0 - std::fabs((r < 0 ? r + 2.0 : r) - 1.0));
}

void TextDang::Start() {
    txt = GetComponent<Text>();
    if (Text* t = txt.Get()) t->SetColor(Color::white());
}

void TextDang::设置危险(bool danger) {
    // The controller may call before the first frame of a hidden text.
    if (!txt) txt = GetComponent<Text>();
    if (Text* t = txt.Get()) t->SetColor(danger ? Color(1, 0, 0, 1) : Color::white());
}

void TextDang::ToLarge() {
    Transform& t = transform();
    Tweening::DOKill(t);
    Tweening::DOScale(t, kLargeScale, kLargeSeconds).SetEase(Tweening::Ease::OutBack);
}

void TextDang::ToNormal(float seconds) {
    Transform& t = transform();
    Tweening::DOKill(t);
    // Written as a negation so that NaN also takes the instant path.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        t.SetLocalScale(Vector3::one());
        return;
    }
    Tweening::DOScale(t, 1.f, seconds);
}

void TextDang::Update() {
    if (!RunFlags::Instance().isDangerous) return;
    if (Text* t = txt.Get()) t->SetAlpha(Blink(speed, Time::TimeSinceStart()));
}

void TextDang::Declare(FieldsOf<TextDang>& f) {
    f.Field("speed", &TextDang::speed);
}
