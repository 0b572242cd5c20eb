#pragma once
// A picture of the fishing screen that blinks while it shows and hides itself after 1.5 s.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class TextBig : public engine::WithFields<TextBig, engine::Behaviour> {
public:
    static constexpr float kShowSeconds = 1.5f;

    TextBig() { SetTypeName("TextBig"); }

    float speed = 5;
    float timer = 0;  // seconds shown

    static void Declare(engine::FieldsOf<TextBig>& f);

protected:
    void Start() override { timer = 0; }
    void Update() override;
};
