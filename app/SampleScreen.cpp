#include "app/SampleScreen.h"

#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void SampleScreen::ApplyFields(const Json& fields, TemplateContext& ctx) {
    if (fields.contains("title")) title_ = ctx.Find<Text>(fields["title"]);
    if (fields.contains("button")) button_ = ctx.Find<Button>(fields["button"]);
    if (fields.contains("slider")) slider_ = ctx.Find<Slider>(fields["slider"]);
}

void SampleScreen::Start() {
    if (Button* b = button_.Get())
        b->OnClick().AddListener(*this, [this] {
            if (Text* t = title_.Get()) t->SetText("Clicked " + std::to_string(++clicks_));
        });
    if (Slider* s = slider_.Get())
        s->OnValueChanged().AddListener(*this, [this](float v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "Volume %.2f", static_cast<double>(v));
            if (Text* t = title_.Get()) t->SetText(buf);
        });
}
