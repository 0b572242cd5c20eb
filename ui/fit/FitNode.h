#pragma once
// Places a scene object by device class when it wakes: local position, Euler angles and scale
// for a normal phone, a notched phone ("xserial") or a tablet ("pad").
//
// Template fields "normal", "xserial", "pad": {"pos": [x, y, z], "rot": [x, y, z] (degrees),
// "sca": [x, y, z]}; a missing value keeps its default (zero position and angles, unit scale).
#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "ui/fit/DeviceFit.h"

struct FitNodeConfig {
    engine::Vector3 pos{0, 0, 0};
    engine::Vector3 rot{0, 0, 0};
    engine::Vector3 sca{1, 1, 1};
};

class FitNode : public engine::WithFields<FitNode, DeviceFit<FitNode, FitNodeConfig>> {
public:
    FitNode() { SetTypeName("FitNode"); }

    void Awake() override { ApplyForDeviceClass(); }

    static void Declare(engine::FieldsOf<FitNode>& f);

private:
    friend class DeviceFit<FitNode, FitNodeConfig>;
    void Apply(const Config& c);
    void Take(Config& c) const;
};
