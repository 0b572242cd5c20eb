/*
 * Puts checks, maxima and unit conversion between the movement contract and a physics body. A
 * setter first tests its input with Usable, then fetches the body through Live, then writes. The
 * speed, maximum and angle setters go through the velocity and rotation setters, so clamping and
 * conversion are done in one place.
 */
#include "trip/RigidBodyMovement.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
constexpr const char* kWho = "RigidBodyMovement";
}

Rigidbody* RigidBodyMovement::Live() {
    Rigidbody* body = rigidbody.Get();
    // Only writes and steps come through here; the getters ask the reference directly and stay
    // silent about a lost body.
    if (!body && !warnedGone_) {
        Log::Warning(Str(kWho, ": its body is gone; the movement does nothing"));
        warnedGone_ = true;
    }
    return body;
}

void RigidBodyMovement::SetAccelerate(Vector3 acceleration) {
    if (Usable(kWho, "acceleration", acceleration)) accelerate = acceleration;
}

void RigidBodyMovement::SetSpeed(float speed) {
    // Rescales the present velocity and hands it to SetVelocity, so the maximum applies to a set
    // speed too.
    if (Usable(kWho, "speed", speed)) SetVelocity(WithLength(Velocity(), speed));
}

void RigidBodyMovement::SetMaxSpeed(float max) {
    if (!Usable(kWho, "max speed", max)) return;
    maxSpeed = max;
    // Puts the present velocity through the new maximum at once. The test comes first so that
    // setting a maximum on a lost body does not use up the warning.
    if (rigidbody.Get()) SetVelocity(Velocity());
}

Vector3 RigidBodyMovement::Velocity() const {
    const Rigidbody* body = rigidbody.Get();
    return body ? body->Velocity() : Vector3::zero();
}

void RigidBodyMovement::SetVelocity(Vector3 v) {
    if (!Usable(kWho, "velocity", v)) return;
    if (Rigidbody* body = Live()) body->SetVelocity(ClampLength(v, maxSpeed));
}

Vector3 RigidBodyMovement::Position() const {
    const Rigidbody* body = rigidbody.Get();
    return body ? body->Position() : Vector3::zero();
}

void RigidBodyMovement::SetPosition(Vector3 p) {
    if (!Usable(kWho, "position", p)) return;
    Rigidbody* body = Live();
    if (!body) return;
    if (body->IsKinematic())
        body->transform().SetPosition(p);
    else
        body->MovePosition(p);
}

void RigidBodyMovement::SetAngleAccelerate(Vector3 acceleration) {
    if (Usable(kWho, "angular acceleration", acceleration)) angleAccelerate = acceleration;
}

void RigidBodyMovement::SetAngleSpeed(float speed) {
    if (Usable(kWho, "angular speed", speed)) SetAngleVelocity(WithLength(AngleVelocity(), speed));
}

void RigidBodyMovement::SetMaxAngleSpeed(float max) {
    if (!Usable(kWho, "max angular speed", max)) return;
    maxAngleSpeed = max;
    if (rigidbody.Get()) SetAngleVelocity(AngleVelocity());
}

Vector3 RigidBodyMovement::AngleVelocity() const {
    const Rigidbody* body = rigidbody.Get();
    // The body answers in radians per second: a half turn per second, about 3.14, is returned as
    // 180.
    return body ? body->AngularVelocity() * Mathf::Rad2Deg : Vector3::zero();
}

void RigidBodyMovement::SetAngleVelocity(Vector3 v) {
    if (!Usable(kWho, "angular velocity", v)) return;
    // The clamp must come before the conversion, because `maxAngleSpeed` is in degrees: 90 degrees
    // per second reaches the body as about 1.57.
    if (Rigidbody* body = Live()) body->SetAngularVelocity(ClampLength(v, maxAngleSpeed) * Mathf::Deg2Rad);
}

Quaternion RigidBodyMovement::Rotation() const {
    const Rigidbody* body = rigidbody.Get();
    return body ? body->Rotation() : Quaternion::identity();
}

void RigidBodyMovement::SetRotation(Quaternion r) {
    // Normalizing cannot repair a NaN or an infinity, so such a rotation is refused and the body
    // keeps the one it has.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.w)) {
        Log::Warning(Str(kWho, ": rotation ", r, " is not finite; ignored"));
        return;
    }
    Rigidbody* body = Live();
    if (!body) return;
    if (body->IsKinematic())
        body->transform().SetRotation(r.Normalized());
    else
        body->MoveRotation(r.Normalized());
}

void RigidBodyMovement::SetEulerAngle(Vector3 degrees) {
    if (Usable(kWho, "angles", degrees)) SetRotation(Quaternion::Euler(degrees));
}

void RigidBodyMovement::LookAt(Vector3 direction, Vector3 up) {
    if (!Usable(kWho, "look direction", direction) || !Usable(kWho, "up", up)) return;
    // A direction this short has no dependable heading to build a rotation from.
    if (direction.Magnitude() <= 1e-5f) {
        Log::Warning(Str(kWho, ": no direction to look along; the rotation stays"));
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, up));
}

void RigidBodyMovement::Update(float time) {
    // A step of 0 passes and adds nothing; a negative or non-finite one would push the body
    // backwards or spoil its velocity.
    if (!std::isfinite(time) || time < 0) {
        Log::Warning(Str(kWho, ": a step of ", time, " s is not usable; nothing moves"));
        return;
    }
    Rigidbody* body = Live();
    if (!body) return;
    // As a velocity change this does not depend on the body's mass: an acceleration of -10 over
    // 0.02 s adds -0.2.
    body->AddForce(accelerate * time, ForceMode::VelocityChange);
    // Converted to radians here: 180 degrees per second² over 0.02 s adds 3.6 degrees per second,
    // about 0.063 for the body.
    body->AddTorque(angleAccelerate * (time * Mathf::Deg2Rad), ForceMode::VelocityChange);
}
