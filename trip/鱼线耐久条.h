#pragma once
// The line's durability bar under the tension gauge: how much of the line's overload budget the
// fight has used. Each overload hit bursts fire and bubbles, eases the fill to the new total and
// sweeps a glow from the old fill to the end of the bar.
//
// A hit that comes while the last one still plays restarts the burst and takes over both eases
// from where they stand, so an older timer never cuts the newer burst short.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/UGUISpriteAnimation.h"

class 鱼线耐久条 : public engine::WithFields<鱼线耐久条, engine::Behaviour> {
public:
    static constexpr float kEaseSeconds = 0.5f;
    static constexpr float kMaskLag = 0.05f;  // the glow's mask trails the glow by this much fill

    鱼线耐久条() { SetTypeName("鱼线耐久条"); }

    // Empty bar for a line of durability `maximum`; stops whatever the last hit still plays.
    void 初始耐久(float maximum);
    // One overload hit of `amount`.
    void 鱼线张力过大(float amount);

    float 当前ui值() const { return _当前ui值; }
    float 当前值() const { return _当前值; }
    float 最大值() const { return _最大值; }
    // The fill of a shown value: full once the value reaches the maximum (also for a maximum of 0).
    float FillOf(float value) const;

    engine::Ref<engine::Image> 耐久条img;
    engine::Ref<engine::Image> 发射条img;
    engine::Ref<engine::Image> 发射条img遮;
    engine::Ref<UGUISpriteAnimation> 耐久条ani;
    engine::Ref<UGUISpriteAnimation> 满火光ani;
    engine::Ref<UGUISpriteAnimation> 泡特效起ani;
    engine::Ref<UGUISpriteAnimation> 泡特效终ani;

    static void Declare(engine::FieldsOf<鱼线耐久条>& f);

private:
    engine::Task<> Burst();
    void SetGlow(float value);
    static void Show(UGUISpriteAnimation* ani, bool on);

    float _当前ui值 = 0;
    float _当前值 = 0;
    float _最大值 = 0;
    std::string _耐久条初始sprite;
    engine::RoutineHandle burst_;        // the running hit's timed sequence
    Tweening::Tween fillTween_;          // eases _当前ui值
    Tweening::Tween glowTween_;
    engine::Connection glowDone_;        // clears the glow when its ease ends
};
