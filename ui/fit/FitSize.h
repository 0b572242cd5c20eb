#pragma once
// Sizes a UI rectangle by device class when it starts: anchored position (when enabled), size
// delta and local scale for a normal phone, a notched phone ("xserial") or a tablet ("pad"). The
// configurations come from the template, or code replaces them before the component starts.
//
// Template fields "normal", "xserial", "pad": {"enablePosi": true, "pos": [x, y],
// "sizeDelta": [w, h], "localScale": [x, y, z]}.
#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "ui/fit/DeviceFit.h"

struct FitSizeConfig {
    bool enablePosi = true;
    engine::Vector2 pos{0, 0};
    engine::Vector2 sizeDelta{0, 0};
    engine::Vector3 localScale{1, 1, 1};
};

class FitSize : public engine::WithFields<FitSize, DeviceFit<FitSize, FitSizeConfig>> {
public:
    FitSize() { SetTypeName("FitSize"); }

    void Start() override { ApplyForDeviceClass(); }

    static void Declare(engine::FieldsOf<FitSize>& f);

private:
    friend class DeviceFit<FitSize, FitSizeConfig>;
    void Apply(const Config& c);
    // enablePosi stays as it is.
    void Take(Config& c);
};
