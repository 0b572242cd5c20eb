/*
 * Integrates position and rotation under constant accelerations, with no physics body. The setters
 * reject unusable input and keep the old value, and every velocity change ends in SetVelocity or
 * SetAngleVelocity, which hold it to its maximum. Update goes through those same setters, so a
 * long step cannot leave a velocity above its maximum either.
 */
#include "trip/Movement.h"

#include <cmath>

#include "engine/base/Log.h"

using namespace engine;

namespace {
constexpr const char* kWho = "Movement";
}

void Movement::SetAccelerate(Vector3 acceleration) {
    if (Usable(kWho, "acceleration", acceleration)) accelerate = acceleration;
}

void Movement::SetSpeed(float speed) {
    if (Usable(kWho, "speed", speed)) SetVelocity(WithLength(velocity, speed));
}

void Movement::SetMaxSpeed(float max) {
    if (!Usable(kWho, "max speed", max)) return;
    maxSpeed = max;
    // Setting the velocity to itself clamps it again, so a lowered maximum takes effect at once.
    SetVelocity(velocity);
}

// With a maximum of 5, (6, 8, 0) has length 10 and is stored as (3, 4, 0).
void Movement::SetVelocity(Vector3 v) {
    if (Usable(kWho, "velocity", v)) velocity = ClampLength(v, maxSpeed);
}

void Movement::SetPosition(Vector3 p) {
    if (Usable(kWho, "position", p)) position = p;
}

void Movement::SetAngleAccelerate(Vector3 acceleration) {
    if (Usable(kWho, "angular acceleration", acceleration)) angleAccelerate = acceleration;
}

void Movement::SetAngleSpeed(float speed) {
    if (Usable(kWho, "angular speed", speed)) SetAngleVelocity(WithLength(angleVelocity, speed));
}

void Movement::SetMaxAngleSpeed(float max) {
    if (!Usable(kWho, "max angular speed", max)) return;
    maxAngleSpeed = max;
    SetAngleVelocity(angleVelocity);
}

void Movement::SetAngleVelocity(Vector3 v) {
    if (Usable(kWho, "angular velocity", v)) angleVelocity = ClampLength(v, maxAngleSpeed);
}

void Movement::SetRotation(Quaternion r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.w)) {
        Log::Warning(Str(kWho, ": rotation ", r, " is not finite; ignored"));
        return;
    }
    rotation = r.Normalized();
}

void Movement::SetEulerAngle(Vector3 degrees) {
    if (Usable(kWho, "angles", degrees)) rotation = Quaternion::Euler(degrees);
}

void Movement::LookAt(Vector3 direction, Vector3 up) {
    if (!Usable(kWho, "look direction", direction) || !Usable(kWho, "up", up)) return;
    if (direction.Magnitude() <= 1e-5f) {
        Log::Warning(Str(kWho, ": no direction to look along; the rotation stays"));
        return;
    }
    rotation = Quaternion::LookRotation(direction, up);
}

void Movement::Update(float time) {
    if (!std::isfinite(time) || time < 0) {
        Log::Warning(Str(kWho, ": a step of ", time, " s is not usable; nothing moves"));
        return;
    }
    const float half = time * time / 2;
    // Position and angles use the velocities from before this step, so these two lines must
    // precede the velocity setters below. From v = 2, a = 4 and 0.5 s: half is 0.125, the position
    // moves 1 + 0.5 = 1.5, and v becomes 4 if the maximum allows.
    position += velocity * time + accelerate * half;
    SetEulerAngle(EulerAngle() + angleVelocity * time + angleAccelerate * half);
    SetVelocity(velocity + accelerate * time);
    SetAngleVelocity(angleVelocity + angleAccelerate * time);
}
