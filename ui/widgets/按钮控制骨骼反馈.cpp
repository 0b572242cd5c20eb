/*
 * Maps pointer down and up to two named animations on the same skeleton track, so the later
 * event's animation takes over; without a skeleton both events do nothing.
 */
#include "ui/widgets/按钮控制骨骼反馈.h"

#include "engine/assets/Fields.h"

using namespace engine;

void 按钮控制骨骼反馈::OnPointerDown(PointerEventData&) {
    if (SkeletonAnimation* sk = skeleton()) sk->SetAnimation(0, 按钮按下动画, false);
}

void 按钮控制骨骼反馈::OnPointerUp(PointerEventData&) {
    if (SkeletonAnimation* sk = skeleton()) sk->SetAnimation(0, 按钮弹起动画, true);
}

void 按钮控制骨骼反馈::Declare(FieldsOf<按钮控制骨骼反馈>& f) {
    f.Field("skeleton", &按钮控制骨骼反馈::skeleton_);
    f.Field("按钮按下动画", &按钮控制骨骼反馈::按钮按下动画, read::Name);
    f.Field("按钮弹起动画", &按钮控制骨骼反馈::按钮弹起动画, read::Name);
}
