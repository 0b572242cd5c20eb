#pragma once
// The movement contract on a physics body: velocity, position and rotation are the body's, and
// the accelerations reach it as velocity changes at its next physics step. The body keeps
// radians; this side speaks degrees. Once the body is gone, reads answer rest and writes do
// nothing (one warning).
#include "engine/core/Object.h"
#include "engine/scene/Rigidbody.h"
#include "trip/IMovement.h"

class RigidBodyMovement : public IMovement {
public:
    explicit RigidBodyMovement(engine::Rigidbody& body) : rigidbody(&body) {}

    using IMovement::LookAt;

    // Linear
    engine::Vector3 Accelerate() const override { return accelerate; }
    void SetAccelerate(engine::Vector3 acceleration) override;
    float Speed() const override { return Velocity().Magnitude(); }
    void SetSpeed(float speed) override;
    float MaxSpeed() const override { return maxSpeed; }
    void SetMaxSpeed(float max) override;
    engine::Vector3 Velocity() const override;
    void SetVelocity(engine::Vector3 v) override;
    engine::Vector3 Position() const override;
    // A kinematic body's object is moved at once; any other body moves there at its next step.
    void SetPosition(engine::Vector3 p) override;

    // Angular
    engine::Vector3 AngleAccelerate() const override { return angleAccelerate; }
    void SetAngleAccelerate(engine::Vector3 acceleration) override;
    float AngleSpeed() const override { return AngleVelocity().Magnitude(); }
    void SetAngleSpeed(float speed) override;
    float MaxAngleSpeed() const override { return maxAngleSpeed; }
    void SetMaxAngleSpeed(float max) override;
    engine::Vector3 AngleVelocity() const override;
    void SetAngleVelocity(engine::Vector3 v) override;
    engine::Quaternion Rotation() const override;
    // As SetPosition: at once when kinematic, else at the next step.
    void SetRotation(engine::Quaternion r) override;
    engine::Vector3 EulerAngle() const override { return Rotation().EulerAngles(); }
    void SetEulerAngle(engine::Vector3 degrees) override;

    // Turning and moving
    void LookAt(engine::Vector3 direction, engine::Vector3 up) override;
    // Adds accelerate × t and angleAccelerate × t to the body as velocity changes; the body
    // applies them at its next step (they are not held to the maxima there).
    void Update(float time) override;

    engine::Rigidbody* Body() const { return rigidbody.Get(); }

private:
    engine::Rigidbody* Live();  // the body, or nullptr with the one warning

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 accelerate;
    float maxSpeed = 0;
    engine::Vector3 angleAccelerate;  // degrees per second²
    float maxAngleSpeed = 0;
    bool warnedGone_ = false;
};
