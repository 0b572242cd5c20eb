/*
 * Keeps a running average of the frame time in Update and draws it in OnGUI, with the label's
 * place and font set by a helper shared with the other display.
 */
#include "framework/FPSdisplay.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/UiScreen.h"

using namespace engine;

Rect FpsLabelRect(GuiStyle& style) {
    const int w = UiScreen::Width();
    // Whole-number arithmetic: a height of 1334 gives 26.
    const int h = UiScreen::Height() * 2 / 100;
    style.alignment = TextAlignment::UpperLeft;
    style.fontSize = h;
    return Rect(0, 80, static_cast<float>(w), static_cast<float>(h));
}

// Moves a tenth of the way to the newest frame: from 0.020, a frame of 0.030 gives 0.021.
void FPSdisplay::Update() { deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSdisplay::OnGUI() {
    // Before the first frame has been measured there is no rate to show.
    if (!(deltaTime > 0)) return;
    GuiStyle style;
    Rect rect = FpsLabelRect(style);
    float msec = deltaTime * 1000.0f;
    float fps = 1.0f / deltaTime;
    style.textColor = fps <= 10 ? Color::red() : fps <= 30 ? Color::yellow() : Color::green();
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", msec, fps);
    ImmediateGui::Label(rect, text, style);
}
