/*
 * Slides the button in, then counts a time span down and hides the object once the span is below
 * zero. A showing sets the state, the colours, the tweens and the starting span; after that Update
 * gathers frame time in _timer until a step is due. Awake has to store the resting place before
 * the first showing, since the slide is measured from it.
 */
#include "results/限时商店按钮.h"

#include <cstdio>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
DateTime UtcNow() { return Engine::Current()->GetWallClock().UtcNow(); }
}  // namespace

void 限时商店按钮::Declare(FieldsOf<限时商店按钮>& f) {
    f.Field("btn", &限时商店按钮::btn);
    f.Field("晃动trs", &限时商店按钮::晃动trs);
    f.Field("剩余时间Txt", &限时商店按钮::剩余时间Txt);
    f.Field("限时商店特效", &限时商店按钮::限时商店特效);
}

void 限时商店按钮::Awake() { restPos_ = RectTransform::Of(gameObject()).AnchoredPosition(); }

std::string 限时商店按钮::剩余时间Str(TimeSpan left) {
    // The last step can overshoot, such as 0.3 s left minus a 1.02 s step, and negative parts
    // would print minus signs.
    if (left < TimeSpan()) left = TimeSpan();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", left.Minutes(), left.Seconds());
    return text;
}

void 限时商店按钮::显示(bool 未开启) {
    提供中_ = 未开启;
    if (Button* b = btn.Get()) b->SetInteractable(未开启);
    gameObject().SetActive(true);
    RectTransform& rect = RectTransform::Of(gameObject());
    // An earlier slide still running would go on writing x. With a resting x of 100 the button
    // starts at -100.
    滑入_.Kill();
    rect.SetAnchoredPosition({restPos_.x - k滑入距离, restPos_.y});
    滑入_ = Tweening::DOAnchorPosX(rect, restPos_.x, k滑入秒数);

    // One shake at a time: a second showing replaces the loop rather than stacking another.
    _按钮晃动seq.Kill();
    if (GameObject* shake = 晃动trs.Get()) {
        // A killed loop leaves the object tilted, and the relative turns below would start from
        // that tilt.
        shake->GetTransform().SetLocalEulerAngles({0, 0, 0});
        shake->GetTransform().SetLocalScale({1, 1, 1});
        shake->SetActive(未开启);
    }
    if (GameObject* effect = 限时商店特效.Get()) effect->SetActive(!未开启);

    if (未开启) {
        if (GameObject* shake = 晃动trs.Get()) {
            Transform& t = shake->GetTransform();
            // The turns cancel out (15 - 30 + 15 = 0), so a pass ends upright; the Yoyo pass back
            // returns the scale from 1.2 to 1.
            _按钮晃动seq = Tweening::NewSequence(*shake)
                              .Append(Tweening::DOScale(t, 1.2f, 0.3f))
                              .Append(Tweening::DOLocalRotate(t, {0, 0, 15}, 0.08f).SetRelative())
                              .Append(Tweening::DOLocalRotate(t, {0, 0, -30}, 0.16f).SetRelative())
                              .Append(Tweening::DOLocalRotate(t, {0, 0, 15}, 0.08f).SetRelative())
                              .SetLoops(-1, Tweening::LoopType::Yoyo);
        }
        if (Text* t = 剩余时间Txt.Get()) t->SetColor(Color(1, 0, 0, 1));
        _剩余显示时长 = _总时长 = TimeSpan::FromSeconds(k提供秒数);
    } else {
        if (Text* t = 剩余时间Txt.Get()) t->SetColor(Color(0, 1, 0, 1));
        _剩余显示时长 = UserData::Instance().限时商店两倍结束时间() - UtcNow();
        _总时长 = TimeSpan::FromMinutes(k权限分钟);
    }
    _timer = 0;
    if (Text* t = 剩余时间Txt.Get()) t->SetText("");
}

void 限时商店按钮::Update() {
    _timer += Time::DeltaTime();
    if (_timer < 1) return;
    倒计时一步();
}

void 限时商店按钮::倒计时一步() {
    if (Text* t = 剩余时间Txt.Get()) {
        if (!_剩余时间seq.IsActive()) {
            Transform& tt = t->gameObject().GetTransform();
            _剩余时间seq = Tweening::NewSequence(t->gameObject())
                              .Append(Tweening::DOScale(tt, 1.2f, 0.15f))
                              .Append(Tweening::DOScale(tt, 1.f, 0.15f))
                              .SetAutoKill(false);
        } else {
            _剩余时间seq.Restart();
        }
    }
    // The exact time elapsed since the last step, not a whole second: the steps stay on the clock.
    _剩余显示时长 = _剩余显示时长 - TimeSpan::FromSeconds(_timer);
    if (Text* t = 剩余时间Txt.Get()) t->SetText(剩余时间Str(_剩余显示时长));
    _timer = 0;
    // Exactly zero is not past the end: "00:00" then stays until the next step.
    if (_剩余显示时长 < TimeSpan()) {
        _按钮晃动seq.Kill();
        gameObject().SetActive(false);
    }
}
