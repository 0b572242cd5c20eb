#pragma once
// The sample screen of the headless driver (scene "Sample"): a button that counts its clicks
// in the title and a slider whose value the title shows after a drag.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace engine {
class Text;
class Button;
class Slider;
}  // namespace engine

class SampleScreen : public engine::WithFields<SampleScreen, engine::Behaviour> {
public:
    // Template fields
    static void Declare(engine::FieldsOf<SampleScreen>& f);
    void Start() override;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Slider> slider_;
    int clicks_ = 0;
    engine::Connection clicked_;
    engine::Connection slid_;
};
