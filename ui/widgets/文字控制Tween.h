#pragma once
// Starts the skeletal animation on the same node over from its beginning every time the node
// is shown.
#include "engine/core/Component.h"

class 文字控制Tween : public engine::Behaviour {
public:
    文字控制Tween() { SetTypeName("文字控制Tween"); }

    void OnEnable() override;

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;
};
