#include "ui/widgets/按钮控制骨骼颜色反馈.h"

#include "engine/assets/Fields.h"

using namespace engine;

void 按钮控制骨骼颜色反馈::OnPointerDown(PointerEventData&) {
    if (SkeletonAnimation* sk = skeletonGraphic()) sk->SetColor(pressColor);
}

void 按钮控制骨骼颜色反馈::OnPointerUp(PointerEventData&) {
    if (SkeletonAnimation* sk = skeletonGraphic()) sk->SetColor(normalColor);
}

const FieldList& 按钮控制骨骼颜色反馈::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<按钮控制骨骼颜色反馈> f(BehaviourFields());
        f.Field("skeletonGraphic", &按钮控制骨骼颜色反馈::skeletonGraphic_);
        f.Field("normalColor", &按钮控制骨骼颜色反馈::normalColor);
        f.Field("pressColor", &按钮控制骨骼颜色反馈::pressColor);
        return f;
    }();
    return table;
}

const FieldTable* 按钮控制骨骼颜色反馈::Fields() const { return &DeclaredFields(); }
