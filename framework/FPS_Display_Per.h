#pragma once
// Developer frame-rate display averaged over an interval: every GUI pass is a sample of the
// rate, and the label shows their mean, renewed every updateInterval seconds of game time.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/ui/ImmediateGui.h"

class FPS_Display_Per : public engine::WithFields<FPS_Display_Per, engine::GuiBehaviour> {
public:
    FPS_Display_Per() { SetTypeName("FPS_Display_Per"); }

    void Start() override;
    void OnGUI() override;

    static void Declare(engine::FieldsOf<FPS_Display_Per>& f);

    float updateInterval = 0.5f;  // seconds between display updates
    float accum = 0;              // sum of the rates seen since the last update
    int frames = 0;               // samples in accum
    float timeleft = 0;           // until the next update
    std::string format;           // the label; empty until the first update
    float fps = 0;                // the last computed rate
};
