/*
 * Shows clicks and slider moves in one title text. Declare binds the template's fields; Start then
 * subscribes to both controls, and the handlers look the title up at each event.
 */
#include "app/SampleScreen.h"

#include <cstdio>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void SampleScreen::Declare(FieldsOf<SampleScreen>& f) {
    f.Field("title", &SampleScreen::title_);
    f.Field("button", &SampleScreen::button_);
    f.Field("slider", &SampleScreen::slider_);
}

void SampleScreen::Start() {
    // A missing control is left unwired. A click counts only while the title is found, as the
    // increment sits inside that check.
    if (Button* b = button_.Get())
        clicked_ = b->OnClick().AddListener(*this, [this] {
            if (Text* t = title_.Get()) t->SetText("Clicked " + std::to_string(++clicks_));
        });
    if (Slider* s = slider_.Get())
        slid_ = s->OnValueChanged().AddListener(*this, [this](float v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "Volume %.2f", static_cast<double>(v));
            if (Text* t = title_.Get()) t->SetText(buf);
        });
}
