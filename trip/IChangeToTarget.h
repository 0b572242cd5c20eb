#pragma once
// One change a projectile's action brings to the target it hits: a message naming the kind of
// change, and where it happens (the hit point, set by the action as it is delivered).
#include <string>

#include "engine/math/Vector.h"

namespace PrismFramework::Projectile {

class IChangeToTarget {
public:
    virtual ~IChangeToTarget() = default;

    virtual const std::string& Message() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
};

}  // namespace PrismFramework::Projectile
