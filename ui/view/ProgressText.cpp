/*
 * Formats a progress value as text and moves a bar with its label.
 */
#include "ui/view/ProgressText.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ProgressText {

std::string Percent(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(value) * 100.0);
    return buf;
}

void Advance(engine::Slider* bar, engine::Text* label, float f) {
    if (!bar) return;
    // Clamped, so 0.95 plus 0.1 stops at 1. The label reads the bar back and shows "100.0%".
    bar->SetValue(std::clamp(bar->Value() + f, 0.f, 1.f));
    if (label) label->SetText(Percent(bar->Value()));
}

}  // namespace ProgressText
