#include "framework/FPS_Display_Per.h"

#include <cstdio>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/FPSdisplay.h"

using namespace engine;

void FPS_Display_Per::Start() { timeleft = updateInterval; }

void FPS_Display_Per::OnGUI() {
    // A pass without frame time (the first one, or any while the time scale is 0) is no sample:
    // its rate would be a division by zero.
    const float dt = Time::DeltaTime();
    if (dt > 0) {
        timeleft -= dt;
        accum += Time::TimeScale() / dt;
        ++frames;
        if (timeleft <= 0) {
            fps = accum / static_cast<float>(frames);
            char text[64];
            std::snprintf(text, sizeof text, "%.2f FPS", fps);
            format = text;
            accum = 0;
            frames = 0;
            timeleft = updateInterval;
        }
    }
    if (format.empty()) return;
    GuiStyle style;
    Rect rect = FpsLabelRect(style);
    style.textColor = fps < 10 ? Color::red() : fps < 30 ? Color::yellow() : Color::green();
    ImmediateGui::Label(rect, format, style);
}

void FPS_Display_Per::Declare(FieldsOf<FPS_Display_Per>& f) {
    f.Field("updateInterval", &FPS_Display_Per::updateInterval);
}
