/*
 * Gathers forces between physics steps and turns them into motion in Step. AddForce and AddTorque
 * sort requests through Accumulate into accelerations and velocity changes; Step consumes and
 * zeroes these sums, then writes the pose to the transform, the one place where it is kept.
 * Enabling and disabling add the body to the physics scene and remove it.
 */
#include "engine/scene/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/PhysicsScene.h"

namespace engine {

namespace {
// Splits a request into the part applied over the step and the part applied at once.
void Accumulate(Vector3 value, ForceMode mode, float mass, Vector3& accel, Vector3& deltaV) {
    // With mass 2, a Force of 10 adds 5 to the acceleration, which a 0.02 s step turns into 0.1 of
    // velocity; an Impulse of 10 adds 5 to the velocity whatever the step length.
    switch (mode) {
        case ForceMode::Force: accel += value / mass; break;
        case ForceMode::Acceleration: accel += value; break;
        case ForceMode::Impulse: deltaV += value / mass; break;
        case ForceMode::VelocityChange: deltaV += value; break;
    }
}
}  // namespace

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is rejected too; Accumulate divides by the mass.
    if (!(mass > 0)) {
        Log::Warning(Str("Rigidbody on '", gameObject().Name(), "': mass ", mass, " ignored; keeping ", mass_));
        return;
    }
    mass_ = mass;
}

Vector3 Rigidbody::Position() const { return transform().Position(); }
void Rigidbody::SetPosition(Vector3 world) { transform().SetPosition(world); }
Quaternion Rigidbody::Rotation() const { return transform().Rotation(); }
void Rigidbody::SetRotation(Quaternion world) { transform().SetRotation(world); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    forces_.push_back({force, mode, false});
    // Mass and kinematic state count as they are now; a later SetMass does not rescale what is
    // already summed.
    if (!isKinematic_) Accumulate(force, mode, mass_, accel_, deltaV_);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    forces_.push_back({torque, mode, true});
    if (!isKinematic_) Accumulate(torque, mode, mass_, angularAccel_, angularDeltaV_);
}

void Rigidbody::OnEnable() {
    if (PhysicsScene* scene = PhysicsScene::Ensure()) scene->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->Remove(*this);
}

void Rigidbody::Step(float dt) {
    ++steps_;
    Transform& t = transform();
    if (isKinematic_) {
        // Dropped, so forces gathered before the body turned kinematic do not act once it is
        // dynamic again.
        accel_ = deltaV_ = angularAccel_ = angularDeltaV_ = Vector3::zero();
    } else {
        const Vector3 gravity = useGravity_ ? Physics::Gravity() : Vector3::zero();
        velocity_ += deltaV_ + (accel_ + gravity) * dt;
        // Drag 2 with dt 0.02 keeps 0.96 of the velocity. The floor at 0 makes very strong drag
        // stop the body instead of reversing it.
        velocity_ *= Mathf::Max(0.0f, 1.0f - drag_ * dt);
        angularVelocity_ += angularDeltaV_ + angularAccel_ * dt;
        angularVelocity_ *= Mathf::Max(0.0f, 1.0f - angularDrag_ * dt);
        accel_ = deltaV_ = angularAccel_ = angularDeltaV_ = Vector3::zero();
    }

    // A pending move replaces integration for this step but leaves the velocity as it is.
    if (pendingPosition_) t.SetPosition(*pendingPosition_);
    else if (!isKinematic_) t.SetPosition(t.Position() + velocity_ * dt);
    pendingPosition_.reset();

    if (pendingRotation_) {
        t.SetRotation(*pendingRotation_);
    } else if (!isKinematic_) {
        const float speed = angularVelocity_.Magnitude();
        // Zero speed has no axis, and the division below would fail.
        if (speed > 0)
            t.SetRotation(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity_ / speed) * t.Rotation());
    }
    pendingRotation_.reset();
}

void Rigidbody::Declare(FieldsOf<Rigidbody>& f) {
    f.Field("mass", &Rigidbody::mass_).Set(&Rigidbody::SetMass);
    f.Field("drag", &Rigidbody::drag_).Set(&Rigidbody::SetDrag);
    f.Field("angularDrag", &Rigidbody::angularDrag_).Set(&Rigidbody::SetAngularDrag);
    f.Field("useGravity", &Rigidbody::useGravity_);
    f.Field("isKinematic", &Rigidbody::isKinematic_);
    f.Field("velocity", &Rigidbody::velocity_);
    f.Field("angularVelocity", &Rigidbody::angularVelocity_);
}

}  // namespace engine
