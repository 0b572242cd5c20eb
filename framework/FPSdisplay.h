#pragma once
// Developer frame-rate display: a smoothed frame time and its rate as a coloured label of the
// immediate-mode GUI, for builds in which a developer puts it on a scene object.
#include "engine/assets/WithFields.h"
#include "engine/ui/ImmediateGui.h"

class FPSdisplay : public engine::WithFields<FPSdisplay, engine::GuiBehaviour> {
public:
    FPSdisplay() { SetTypeName("FPSdisplay"); }

    void Update() override;
    void OnGUI() override;

    float deltaTime = 0;  // smoothed unscaled frame time, seconds
};

// The label both frame-rate displays draw: across the screen 80 pixels from the top, as high as
// 2 % of the screen, the font as large, upper left.
engine::Rect FpsLabelRect(engine::GuiStyle& style);
