#pragma once
// Physics body stand-in without collision response: while enabled it integrates its own
// velocity and its object's transform in every physics step (engine/scene/PhysicsScene.h), before
// contacts are found and before FixedUpdate (semi-implicit Euler: velocity first, then position
// from the new velocity). Forces added between steps apply at the next step, as in a real
// engine. A kinematic body ignores forces and gravity and moves only where it is told to.
// Colliders on its object or below it move with it and meet other colliders.
#include <optional>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ForceMode {
    Force,           // mass-scaled, over the step
    Acceleration,    // over the step, mass ignored
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, mass ignored
};

struct AppliedForce {
    Vector3 value;
    ForceMode mode = ForceMode::Force;
    bool torque = false;
};

class Rigidbody : public WithFields<Rigidbody, Behaviour> {
public:
    // Motion
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    Vector3 AngularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }

    // Body settings
    float Mass() const { return mass_; }
    void SetMass(float mass);  // must be positive; other values log and are ignored
    float Drag() const { return drag_; }
    void SetDrag(float d) { drag_ = Mathf::Max(d, 0.0f); }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d) { angularDrag_ = Mathf::Max(d, 0.0f); }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on) { useGravity_ = on; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on) { isKinematic_ = on; }

    // Placement. Set* teleport at once; Move* take effect at the next fixed step.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    void MovePosition(Vector3 world) { pendingPosition_ = world; }
    void MoveRotation(Quaternion world) { pendingRotation_ = world; }

    // Forces (torques use the mass as a uniform inertia). Ignored by a kinematic body, but
    // recorded either way.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    const std::vector<AppliedForce>& ForceHistory() const { return forces_; }

    // One integration step of `dt` seconds; the physics step runs it with the fixed step.
    void Step(float dt);
    int StepCount() const { return steps_; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<Rigidbody>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 velocity_;
    Vector3 angularVelocity_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 accel_;          // Force and Acceleration waiting for the next step, as acceleration
    Vector3 deltaV_;         // Impulse and VelocityChange waiting for the next step
    Vector3 angularAccel_;
    Vector3 angularDeltaV_;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    std::vector<AppliedForce> forces_;
    int steps_ = 0;
};

}  // namespace engine
