/*
 * Moves two strips in step each frame, relying on the position Start reads from the second one
 * before any movement.
 */
#include "ui/widgets/循环滚动展示.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

using namespace engine;

void 循环滚动展示::Start() {
    if (RectTransform* c2 = content2Trs()) _content2初始位置 = c2->AnchoredPosition();
}

void 循环滚动展示::Update() {
    RectTransform* copies[2] = {content1Trs(), content2Trs()};
    const float d = speed * Time::DeltaTime();
    for (RectTransform* c : copies)
        if (c) c->SetAnchoredPosition(c->AnchoredPosition() - Vector2{d, 0});
    // Checked after both have moved: at speed 100 a 0.02 s frame shifts a strip from x 1 to -1,
    // and it is put back within the same update.
    for (RectTransform* c : copies)
        if (c && c->AnchoredPosition().x < 0) c->SetAnchoredPosition(_content2初始位置);
}

void 循环滚动展示::Declare(FieldsOf<循环滚动展示>& f) {
    f.Field("content1Trs", &循环滚动展示::content1Trs_);
    f.Field("content2Trs", &循环滚动展示::content2Trs_);
    f.Field("speed", &循环滚动展示::speed);
}
