#pragma once
// An endless horizontal marquee: two copies of a content strip move left at a constant speed,
// and a copy that has passed the left edge (anchored x below 0) jumps back to where the second
// copy started.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"

class 循环滚动展示 : public engine::WithFields<循环滚动展示, engine::Behaviour> {
public:
    循环滚动展示() { SetTypeName("循环滚动展示"); }

    engine::RectTransform* content1Trs() const { return content1Trs_.Get(*this); }
    engine::RectTransform* content2Trs() const { return content2Trs_.Get(*this); }
    float speed = 100;  // UI units per second

    void Start() override;
    void Update() override;

    static void Declare(engine::FieldsOf<循环滚动展示>& f);

private:
    engine::UiRef<engine::RectTransform> content1Trs_;
    engine::UiRef<engine::RectTransform> content2Trs_;
    engine::Vector2 _content2初始位置;  // the second copy's anchored position at the start
};
