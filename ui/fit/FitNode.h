#pragma once
// Places a scene object by device class when it wakes: local position, Euler angles and scale
// for a normal phone, a notched phone ("xserial") or a tablet ("pad").
//
// Template fields "normal", "xserial", "pad": {"pos": [x, y, z], "rot": [x, y, z] (degrees),
// "sca": [x, y, z]}; a missing value keeps its default (zero position and angles, unit scale).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/DeviceInfo.h"

class FitNode : public engine::Behaviour {
public:
    struct Config {
        engine::Vector3 pos{0, 0, 0};
        engine::Vector3 rot{0, 0, 0};
        engine::Vector3 sca{1, 1, 1};
    };

    FitNode() { SetTypeName("FitNode"); }

    static DeviceInfo::DeviceType getIphoneType();

    void Awake() override;
    void SetNormal() { Apply(normal); }
    void SetXserial() { Apply(xserial); }
    void SetPad() { Apply(pad); }
    // Copy the object's current placement into a configuration (while setting up scenes).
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
    void Take(Config& c) const;
};
