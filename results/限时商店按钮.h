#pragma once
// The limited-time shop's button on the landing screen. Offer state: it shakes for 15 s and
// is pressable (the landing opens the popup from it). Running state: it shows the time left
// of the shop right and cannot be pressed. Either way it counts down in steps of at least one
// second and hides itself at the first step past the end.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class 限时商店按钮 : public engine::WithFields<限时商店按钮, engine::Behaviour> {
public:
    static constexpr double k提供秒数 = 15;
    static constexpr double k权限分钟 = 15;
    static constexpr float k滑入距离 = 200;
    static constexpr float k滑入秒数 = 0.3f;

    限时商店按钮() { SetTypeName("限时商店按钮"); }

    // 未开启 true: the offer state; false: the running state, counting down to the stored end
    // of the shop right.
    void 显示(bool 未开启);
    // "{0:00}:{1:00}": the minutes and seconds of the time left, truncated; a span below zero
    // shows "00:00".
    static std::string 剩余时间Str(engine::TimeSpan left);

    bool 提供中() const { return 提供中_; }
    engine::TimeSpan 剩余显示时长() const { return _剩余显示时长; }
    engine::TimeSpan 总时长() const { return _总时长; }

    engine::Ref<engine::Button> btn;              // pressable only in the offer state
    engine::Ref<engine::GameObject> 晃动trs;      // shown only in the offer state
    engine::Ref<engine::Text> 剩余时间Txt;
    engine::Ref<engine::GameObject> 限时商店特效;  // shown only while the right runs

    static void Declare(engine::FieldsOf<限时商店按钮>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    void 倒计时一步();

    Tweening::Sequence _按钮晃动seq;
    Tweening::Tween 滑入_;
    engine::TimeSpan _剩余显示时长;
    engine::TimeSpan _总时长;
    float _timer = 0;              // seconds since the last countdown step
    Tweening::Sequence _剩余时间seq;  // the text's pulse, made at the first step and kept
    engine::Vector2 restPos_;      // the anchored place it slides back to
    bool 提供中_ = false;
};
