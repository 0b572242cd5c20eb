#pragma once
// Press feedback of a button drawn with a skeletal animation: the skeleton is tinted while
// the button is held.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRef.h"

class 按钮控制骨骼颜色反馈 : public engine::WithFields<按钮控制骨骼颜色反馈, engine::Behaviour>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    按钮控制骨骼颜色反馈() { SetTypeName("按钮控制骨骼颜色反馈"); }

    engine::SkeletonAnimation* skeletonGraphic() const { return skeletonGraphic_.Get(*this); }
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color pressColor{0.5f, 0.5f, 0.5f, 1};

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Declare(engine::FieldsOf<按钮控制骨骼颜色反馈>& f);

private:
    engine::UiRef<engine::SkeletonAnimation> skeletonGraphic_;
};
