/*
 * Keeps two totals: the exact sum of the hits, which jumps at once, and the shown value, which an
 * ease draws after it. 初始耐久 comes before the first hit: it sets the maximum, zeroes both totals
 * and stores the resting picture that Burst puts back at its end. Each hit then runs the Burst
 * routine, the fill ease and the glow ease side by side, all held in members so that the next hit
 * or reset can stop them.
 */
#include "trip/鱼线耐久条.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

using namespace engine;

void 鱼线耐久条::Show(UGUISpriteAnimation* ani, bool on) {
    if (ani) ani->gameObject().SetActive(on);
}

float 鱼线耐久条::FillOf(float value) const {
    // With a maximum of 20, a value of 5 fills 0.25 and a value of 30 stays at 1.
    if (_最大值 > 0) return Mathf::Clamp01(value / _最大值);
    return value > 0 ? 1.f : 0.f;  // a line without durability breaks at the first hit
}

void 鱼线耐久条::SetGlow(float value) {
    if (Image* glow = 发射条img.Get()) glow->SetFillAmount(value);
    if (Image* mask = 发射条img遮.Get()) mask->SetFillAmount(value - kMaskLag);
}

void 鱼线耐久条::初始耐久(float maximum) {
    // NaN compares false with everything, so the test for less than 0 alone would let it through.
    if (!std::isfinite(maximum) || maximum < 0) {
        Log::Warning(Str("鱼线耐久条: the line's durability ", maximum, " is not a finite number of 0 or more; 0 is used"));
        maximum = 0;
    }
    // Asked before the routine is stopped, because the choice of the picture to keep depends on
    // whether a burst was cut short.
    const bool bursting = burst_.IsRunning();
    StopRoutine(burst_);
    fillTween_.Kill();
    glowTween_.Kill();
    glowDone_ = {};
    _当前ui值 = 0;
    _当前值 = 0;
    _最大值 = maximum;
    Image* bar = 耐久条img.Get();
    if (bar) bar->SetFillAmount(0);
    SetGlow(0);
    // Mid-burst the bar shows an animation frame; the picture from before the burst is the one.
    if (bar && (!bursting || _耐久条初始sprite.empty())) _耐久条初始sprite = bar->SpriteName();
    Show(满火光ani.Get(), false);
    Show(泡特效起ani.Get(), false);
    Show(泡特效终ani.Get(), false);
    for (UGUISpriteAnimation* ani : {耐久条ani.Get(), 满火光ani.Get(), 泡特效起ani.Get(), 泡特效终ani.Get()})
        if (ani) ani->Stop();
    // Stop shows the animation's first frame, which need not be the bar's own picture.
    if (bar && !_耐久条初始sprite.empty()) bar->SetSprite(_耐久条初始sprite);
}

void 鱼线耐久条::鱼线张力过大(float amount) {
    if (!std::isfinite(amount)) {
        Log::Warning("鱼线耐久条: an overload that is not a finite number is ignored");
        return;
    }
    Show(满火光ani.Get(), true);
    Show(泡特效起ani.Get(), true);
    Show(泡特效终ani.Get(), true);
    // The sum is not capped at the maximum; FillOf limits only what is drawn.
    _当前值 += amount;

    StopRoutine(burst_);
    burst_ = StartRoutine([this]() -> Task<> { co_await Burst(); });

    fillTween_.Kill();
    // The start is read from the shown value: a hit of 4 that comes while the bar shows 3 on its
    // way to 5 eases from 3 to 9.
    fillTween_ = Tweening::To(
                     *this, [this] { return _当前ui值; },
                     [this](float v) {
                         _当前ui值 = v;
                         if (Image* bar = 耐久条img.Get()) bar->SetFillAmount(FillOf(v));
                     },
                     _当前值, kEaseSeconds)
                     .SetEase(Tweening::Ease::OutCubic);

    // The glow starts from the fill the bar had when the hit came, not from where the last
    // glow stood.
    const Image* bar = 耐久条img.Get();
    // Read once and captured by value, since the fill ease moves this same image while the glow
    // runs.
    const float glow = bar ? bar->FillAmount() : 0.f;
    glowTween_.Kill();
    glowTween_ = Tweening::To(
                     *this, [glow] { return glow; }, [this](float v) { SetGlow(v); }, 1.f, kEaseSeconds)
                     .SetEase(Tweening::Ease::OutCubic);
    glowDone_ = glowTween_.OnComplete(*this, [this] { SetGlow(0); });
}

// The waits add up: fire at 0.01 s, the first bubbles and the bar's animation at 0.16 s, the
// closing bubbles at 0.46 s, the end at 1.26 s. Widgets are looked up again after each wait, as
// one may have gone meanwhile.
Task<> 鱼线耐久条::Burst() {
    co_await DelaySeconds(0.01);
    if (UGUISpriteAnimation* fire = 满火光ani.Get()) fire->Rewind(10);
    co_await DelaySeconds(0.15);
    if (UGUISpriteAnimation* bubbles = 泡特效起ani.Get()) bubbles->Rewind(10);
    if (UGUISpriteAnimation* ani = 耐久条ani.Get()) ani->Rewind(10);
    co_await DelaySeconds(0.3);
    if (UGUISpriteAnimation* bubbles = 泡特效终ani.Get()) bubbles->Rewind(10);
    co_await DelaySeconds(0.8);
    // Stop comes before the picture is set; the other way round, its first frame would replace the
    // resting picture.
    if (UGUISpriteAnimation* ani = 耐久条ani.Get()) ani->Stop();
    if (Image* bar = 耐久条img.Get()) bar->SetSprite(_耐久条初始sprite);
}

// Only the widget references are declared; the totals, the stored picture and the running eases
// are state of the current fight.
void 鱼线耐久条::Declare(FieldsOf<鱼线耐久条>& f) {
    f.Field("耐久条img", &鱼线耐久条::耐久条img);
    f.Field("发射条img", &鱼线耐久条::发射条img);
    f.Field("发射条img遮", &鱼线耐久条::发射条img遮);
    f.Field("耐久条ani", &鱼线耐久条::耐久条ani);
    f.Field("满火光ani", &鱼线耐久条::满火光ani);
    f.Field("泡特效起ani", &鱼线耐久条::泡特效起ani);
    f.Field("泡特效终ani", &鱼线耐久条::泡特效终ani);
}
