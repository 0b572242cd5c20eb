#pragma once
// Starts the skeletal animation on the same node over from its beginning every time the node
// is shown.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class 文字控制Tween : public engine::WithFields<文字控制Tween, engine::Behaviour> {
public:
    文字控制Tween() { SetTypeName("文字控制Tween"); }

    void OnEnable() override;

    static void Declare(engine::FieldsOf<文字控制Tween>& f);
};
