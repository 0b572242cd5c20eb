/*
 * Runs the strike bar as two tweens over one number, value_, which both write through SetValue.
 * 预起竿阶段初始化 shows the bar and bobs it until _预起竿完成 is set; 反应阶段初始化 then starts the run-down, and 起竿
 * freezes the value that 游标状态 and 鱼钩伤害比例 grade. The second stage relies on the first for the bar's
 * position, its visibility and _暴躁. Each stage stops both tweens before starting its own, so two
 * never write the value at once.
 */
#include "trip/浮漂条.h"

#include <algorithm>
#include <cmath>

#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "trip/UICamera.h"
#include "ui/widgets/VectorTranslate.h"

using namespace engine;

// --- rules -----------------------------------------------------------------------------------

int 浮漂条::摆动次数(const std::function<float()>& draw, bool cautious) {
    constexpr int kLast = static_cast<int>(kBobThresholds.size()) - 1;
    int i = 0;
    for (;;) {
        const float r = draw();
        // A cautious fish needs 50 less at each step, so it keeps nibbling longer.
        const float t = cautious ? Mathf::Clamp(kBobThresholds[i] - 50, 0.f, 50.f) : kBobThresholds[i];
        // The index test keeps i inside the table and caps the count at 16. A cautious fish needs
        // it, as its last threshold is 50 and can be passed.
        if (!(r > t) || i >= kLast) break;
        ++i;
    }
    return i + 1;
}

// Equal values give the middle of the range, 1.5 s with the default limits; sensitivity 100
// against agility 50 gives a ratio of 0.5 and 2.25 s, and the reverse 0.75 s.
float 浮漂条::反应时长(float sensitivity, float agility, bool shortTempered) const {
    const float most = std::max(sensitivity, agility);
    float ratio = 0;
    if (std::isfinite(sensitivity) && std::isfinite(agility) && most > 0) {
        ratio = (sensitivity - agility) / most;
    } else {
        Log::Warning(Str("浮漂条: float sensitivity ", sensitivity, " against fish agility ", agility,
                         " gives no window; the middle window is used"));
    }
    float w = (ratio + 1) * (反应最大时长 + 反应最小时长) / 2;
    w = Mathf::Clamp(w, 反应最小时长, 反应最大时长);
    // Halved after the clamp, so a short-tempered fish can get less than 反应最小时长, down to 0.25 s by
    // default.
    return shortTempered ? w / 2 : w;
}

// Grades by distance from 0.5 on either side: 0.62 is 0.12 away and gives 2. The run-down starts
// at 0.9, which is 0.4 away, so an instant strike is a miss.
int 浮漂条::GradeOf(float value) {
    const float d = std::fabs(value - 0.5f);
    if (d < 0.05f) return 1;
    if (d < 0.15f) return 2;
    if (d < 0.35f) return 3;
    return 4;
}

float 浮漂条::DamageRatioOf(float value) {
    switch (GradeOf(value)) {
        case 1: return 1;
        case 2: return 0.7f;
        case 3: return 0.5f;
        default: return 0;
    }
}

// Stays 0 until a strike, also when the window runs out without one.
int 浮漂条::游标状态() const { return _起竿了 ? GradeOf(value_) : 0; }

float 浮漂条::鱼钩伤害比例() const { return DamageRatioOf(value_); }

// --- widget ----------------------------------------------------------------------------------

void 浮漂条::SetValue(float value) {
    // Kept apart from the slider, so timing and grading work without one.
    value_ = value;
    if (Slider* s = slider.Get()) s->SetValue(value);
}

void 浮漂条::Hide() {
    StopRoutine(hide_);
    hide_ = {};
    gameObject().SetActive(false);
}

void 浮漂条::StopBobbing() {
    // Disconnected before the kill, so stopping the sequence cannot count as finished bobbing.
    bobbed_.Disconnect();
    if (_摆动seq.IsActive()) _摆动seq.Kill();
    _摆动seq = {};
}

void 浮漂条::StopRunDown() {
    ranDown_.Disconnect();
    if (_起竿反应Tweener.IsActive()) _起竿反应Tweener.Kill();
    _起竿反应Tweener = {};
}

// Leaves the bar where it was whenever the projection yields no finite point.
void 浮漂条::PlaceAt(Vector3 position) {
    Camera* main = Camera::Main();
    UICamera* ui = UICamera::Instance();
    if (!main || !ui) {
        Log::Warning("浮漂条: no scene camera or UI camera to place the bar; it stays where it is");
        return;
    }
    const Vector3 screen = main->WorldToScreenPoint(position + Vector3::right() * 0.1f);
    // Behind the camera, or a rectangle turned edge-on, has no point to go to.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || !(screen.z > 0)) return;
    if (std::fabs(transform().Forward().z) < 1e-6f) return;
    const Vector3 world = VectorTranslate::ScreenPointToUIPoint(RectTransform::Of(gameObject()), {screen.x, screen.y});
    if (std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z)) transform().SetPosition(world);
}

void 浮漂条::预起竿阶段初始化(Vector3 position, bool shortTempered, bool cautious) {
    PlaceAt(position);
    gameObject().SetActive(true);
    SetValue(1);
    _预起竿完成 = false;

    // The nibbling is part of play: its draws come from the trip's stream.
    RandomSource& play = Random::Play();
    int count = 摆动次数([&play] { return play.Range(0.f, 100.f); }, cautious);
    // The draws above are taken even when their count is replaced here; skipping them would shift
    // later draws of the stream.
    if (UserData::Instance().钓鱼次数() < kNewPlayerCasts) count = play.Range(1, 3);

    // A new bite replaces whatever the last one left running: a stale bobbing would end this
    // one early, a stale window would hide the bar mid-bobbing.
    StopBobbing();
    StopRunDown();
    auto get = [this] { return value_; };
    auto set = [this](float v) { SetValue(v); };
    // One bob goes down and up again in a second each, so a count of 3 lasts 6 seconds.
    _摆动seq = Tweening::NewSequence(*this)
                   .Append(Tweening::To(*this, get, set, kBobLow, 1.f))
                   .Append(Tweening::To(*this, get, set, 1.f, 1.f))
                   .SetLoops(count);
    bobbed_ = _摆动seq.OnComplete(*this, [this] { _预起竿完成 = true; });
    _暴躁 = shortTempered;
}

void 浮漂条::反应阶段初始化(float sensitivity, float agility) {
    StopRunDown();
    StopBobbing();
    SetValue(1);
    _预起竿完成 = false;
    _起竿了 = false;
    _反应时长 = 反应时长(sensitivity, agility, _暴躁);
    // Set before the tween is made, which reads its starting point from value_.
    SetValue(kBobLow);
    _起竿反应Tweener = Tweening::To(*this, [this] { return value_; }, [this](float v) { SetValue(v); }, 0.f, _反应时长);
    ranDown_ = _起竿反应Tweener.OnComplete(*this, [this] { Hide(); });
}

void 浮漂条::起竿() {
    _起竿了 = true;
    StopRunDown();  // the value stays where the strike caught it
    if (!IsActiveAndEnabled()) return;  // the window ran out and the bar is gone already
    // A repeated strike restarts the delay instead of leaving two hides pending.
    StopRoutine(hide_);
    hide_ = StartRoutine([this]() -> Task<> {
        co_await DelaySeconds(kHideAfterStrike);
        gameObject().SetActive(false);
    });
}

void 浮漂条::重置() {
    _预起竿完成 = false;
    _起竿了 = false;
    // The tweens stop before the value is set, or a running one would overwrite it.
    StopRunDown();
    StopBobbing();
    SetValue(1);
    Hide();
}

void 浮漂条::Declare(FieldsOf<浮漂条>& f) {
    f.Field("slider", &浮漂条::slider);
    f.Field("反应最大时长", &浮漂条::反应最大时长);
    f.Field("反应最小时长", &浮漂条::反应最小时长);
}
