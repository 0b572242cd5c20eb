#pragma once
// Press feedback of a button drawn with a skeletal animation: pressing plays the press
// animation once on track 0, releasing plays the release animation there in a loop.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRef.h"

class 按钮控制骨骼反馈 : public engine::WithFields<按钮控制骨骼反馈, engine::Behaviour>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    按钮控制骨骼反馈() { SetTypeName("按钮控制骨骼反馈"); }

    engine::SkeletonAnimation* skeleton() const { return skeleton_.Get(*this); }
    std::string 按钮按下动画;
    std::string 按钮弹起动画;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Declare(engine::FieldsOf<按钮控制骨骼反馈>& f);

private:
    engine::UiRef<engine::SkeletonAnimation> skeleton_;
};
