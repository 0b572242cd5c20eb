#pragma once
// The danger text over the gauge: red while the fish is near the end of the line, blinking
// while the danger lasts, and grown during the energy release.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "trip/FightWidgets.h"

namespace engine {
class Text;
}

class TextDang : public engine::WithFields<TextDang, engine::Behaviour>, public ITextDang {
public:
    static constexpr float kLargeScale = 2.5f;
    static constexpr float kLargeSeconds = 0.25f;

    TextDang() { SetTypeName("TextDang"); }

    // A triangle wave from 0 to 1 and back with a period of 2 / speed seconds, at time t.
    static float Blink(float speed, double t);

    void 设置危险(bool danger) override;
    void ToLarge() override;                   // back ease-out, so it overshoots
    void ToNormal(float seconds) override;

    float speed = 5;
    engine::Ref<engine::Text> txt;  // its own text, taken when it starts

    static void Declare(engine::FieldsOf<TextDang>& f);

protected:
    void Start() override;
    void Update() override;
};
