#pragma once
// Sizes a UI rectangle by device class when it starts: anchored position (when enabled), size
// delta and local scale for a normal phone, a notched phone ("xserial") or a tablet ("pad"). The
// configurations come from the template, or code replaces them before the component starts.
//
// Template fields "normal", "xserial", "pad": {"enablePosi": true, "pos": [x, y],
// "sizeDelta": [w, h], "localScale": [x, y, z]}.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/DeviceInfo.h"

class FitSize : public engine::Behaviour {
public:
    struct Config {
        bool enablePosi = true;
        engine::Vector2 pos{0, 0};
        engine::Vector2 sizeDelta{0, 0};
        engine::Vector3 localScale{1, 1, 1};
    };

    FitSize() { SetTypeName("FitSize"); }

    static DeviceInfo::DeviceType getIphoneType();

    void Start() override;
    void SetNormal() { Apply(normal); }
    void SetXserial() { Apply(xserial); }
    void SetPad() { Apply(pad); }
    // Copy the rectangle's current values into a configuration; enablePosi stays.
    void GetNormal() { Take(normal); }
    void GetXserial() { Take(xserial); }
    void GetPad() { Take(pad); }

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

    Config normal;
    Config xserial;
    Config pad;

private:
    void Apply(const Config& c);
    void Take(Config& c);
};
