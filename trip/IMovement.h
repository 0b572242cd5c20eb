#pragma once
// Something that moves and turns: a point integrated in code (Movement) or a physics body
// (RigidBodyMovement). Angles and angular speeds are degrees here, whatever the body keeps.
// Velocities are held to their maxima, which start at 0: nothing moves until they are set.
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class IMovement {
public:
    virtual ~IMovement() = default;

    // Linear
    virtual engine::Vector3 Accelerate() const = 0;
    virtual void SetAccelerate(engine::Vector3 acceleration) = 0;
    // Length of the velocity; setting it keeps the direction (a resting movement stays at rest).
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    // Setting it holds the current velocity to the new maximum.
    virtual float MaxSpeed() const = 0;
    virtual void SetMaxSpeed(float maxSpeed) = 0;
    virtual engine::Vector3 Velocity() const = 0;
    virtual void SetVelocity(engine::Vector3 velocity) = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;

    // Angular, in degrees per second (squared)
    virtual engine::Vector3 AngleAccelerate() const = 0;
    virtual void SetAngleAccelerate(engine::Vector3 acceleration) = 0;
    virtual float AngleSpeed() const = 0;
    virtual void SetAngleSpeed(float speed) = 0;
    virtual float MaxAngleSpeed() const = 0;
    virtual void SetMaxAngleSpeed(float maxSpeed) = 0;
    virtual engine::Vector3 AngleVelocity() const = 0;
    virtual void SetAngleVelocity(engine::Vector3 velocity) = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(engine::Quaternion rotation) = 0;
    // Each angle in [0, 360).
    virtual engine::Vector3 EulerAngle() const = 0;
    virtual void SetEulerAngle(engine::Vector3 degrees) = 0;

    // Turning and moving
    virtual void LookAt(engine::Vector3 direction) { LookAt(direction, engine::Vector3::up()); }
    virtual void LookAt(engine::Vector3 direction, engine::Vector3 up) = 0;
    // Advances by `time` seconds.
    virtual void Update(float time) = 0;

protected:
    // A vector no longer than `max`: longer ones keep their direction, and one of length 1e-5
    // or less has none, so it becomes zero.
    static engine::Vector3 ClampLength(engine::Vector3 v, float max);
    // `v` stretched to `length`; zero when `v` has no direction.
    static engine::Vector3 WithLength(engine::Vector3 v, float length);
    // Setter input checks: false (with one warning naming `who` and `what`) for a value that is
    // not finite. A negative maximum or speed becomes 0, with a warning.
    static bool Usable(std::string_view who, std::string_view what, engine::Vector3 v);
    static bool Usable(std::string_view who, std::string_view what, float& magnitude);
};
