#pragma once
// One slot of the tag row: the tag's picture on two images, two effect clips and a drawing
// layer of its own that the description bubble raises while it points at this slot.
#include <optional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Animation;
class Canvas;
class Image;
}  // namespace engine

class Settlement_标签Item : public engine::WithFields<Settlement_标签Item, engine::Behaviour> {
public:
    static constexpr float kStartScale = 6;       // the picture lands from six times its size
    static constexpr float kLandSeconds = 0.28f;
    static constexpr float kFadeSeconds = 0.15f;

    Settlement_标签Item() { SetTypeName("Settlement_标签Item"); }

    void 设置标签Sprite(const std::string& sprite);
    // After `delay` seconds: shows the slot, restarts both effects and lands the picture on
    // `curve` while it fades in. A new call replaces a show still waiting or running.
    void 播放显示动画(float delay, const engine::AnimationCurve& curve);

    engine::Ref<engine::Animation> 底特效;
    engine::Ref<engine::Animation> 顶特效;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> 显示img;
    engine::Ref<engine::Canvas> cav;

    static void Declare(engine::FieldsOf<Settlement_标签Item>& f);

private:
    Tweening::Sequence show_;
    std::optional<engine::Vector3> restScale_;  // the picture's own size, taken at the first show
};
