/*
 * Switches the skeleton between two configured colours on pointer down and up.
 */
#include "ui/widgets/按钮控制骨骼颜色反馈.h"

#include "engine/assets/Fields.h"

using namespace engine;

void 按钮控制骨骼颜色反馈::OnPointerDown(PointerEventData&) {
    if (SkeletonAnimation* sk = skeletonGraphic()) sk->SetColor(pressColor);
}

// Sets the configured normalColor, not the colour the skeleton had before the press, so a tint
// applied elsewhere is overwritten.
void 按钮控制骨骼颜色反馈::OnPointerUp(PointerEventData&) {
    if (SkeletonAnimation* sk = skeletonGraphic()) sk->SetColor(normalColor);
}

void 按钮控制骨骼颜色反馈::Declare(FieldsOf<按钮控制骨骼颜色反馈>& f) {
    f.Field("skeletonGraphic", &按钮控制骨骼颜色反馈::skeletonGraphic_);
    f.Field("normalColor", &按钮控制骨骼颜色反馈::normalColor);
    f.Field("pressColor", &按钮控制骨骼颜色反馈::pressColor);
}
