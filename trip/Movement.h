#pragma once
// A point that moves and turns under constant accelerations, integrated in code; nothing in
// the scene follows it unless its owner copies its position and rotation.
#include "trip/IMovement.h"

class Movement : public IMovement {
public:
    using IMovement::LookAt;

    // Linear
    engine::Vector3 Accelerate() const override { return accelerate; }
    void SetAccelerate(engine::Vector3 acceleration) override;
    float Speed() const override { return velocity.Magnitude(); }
    void SetSpeed(float speed) override;
    float MaxSpeed() const override { return maxSpeed; }
    void SetMaxSpeed(float max) override;
    engine::Vector3 Velocity() const override { return velocity; }
    void SetVelocity(engine::Vector3 v) override;
    engine::Vector3 Position() const override { return position; }
    void SetPosition(engine::Vector3 p) override;

    // Angular
    engine::Vector3 AngleAccelerate() const override { return angleAccelerate; }
    void SetAngleAccelerate(engine::Vector3 acceleration) override;
    float AngleSpeed() const override { return angleVelocity.Magnitude(); }
    void SetAngleSpeed(float speed) override;
    float MaxAngleSpeed() const override { return maxAngleSpeed; }
    void SetMaxAngleSpeed(float max) override;
    engine::Vector3 AngleVelocity() const override { return angleVelocity; }
    void SetAngleVelocity(engine::Vector3 v) override;
    engine::Quaternion Rotation() const override { return rotation; }
    void SetRotation(engine::Quaternion r) override;
    engine::Vector3 EulerAngle() const override { return rotation.EulerAngles(); }
    void SetEulerAngle(engine::Vector3 degrees) override;

    // Turning and moving
    // A direction of zero length keeps the rotation.
    void LookAt(engine::Vector3 direction, engine::Vector3 up) override;
    // Position and angles advance by v t + a t² / 2, then the velocities by a t, held to their
    // maxima. A time that is negative or not finite moves nothing.
    void Update(float time) override;

private:
    engine::Vector3 accelerate;
    engine::Vector3 velocity;
    float maxSpeed = 0;
    engine::Vector3 position;
    engine::Vector3 angleAccelerate;  // degrees per second²
    engine::Vector3 angleVelocity;    // degrees per second
    float maxAngleSpeed = 0;
    engine::Quaternion rotation;
};
