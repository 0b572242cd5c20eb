/*
 * Moves one fish a step at a time, driven by its school. Start draws the size, speed and first
 * waypoint once the school is known; Step then adjusts speed, turns, moves and clamps, in that
 * order. Bounds, rates and the shared target point are read from the school at each use, so
 * changes there reach fish already swimming.
 */
#include "results/SchoolChild.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/SoundManager.h"
#include "results/SchoolController.h"

using namespace engine;

void SchoolChild::Declare(FieldsOf<SchoolChild>& f) { (void)f; }

void SchoolChild::Start() {
    // The draw multiplies the present scale, so running it twice would compound it: a model at 2
    // with a draw of 0.7 becomes 1.4. Without a school nothing is marked as done, and Step tries
    // again.
    if (_started) return;
    if (SchoolController* school = _spawner.Get()) {
        const float low = std::max(0.01f, school->_minScale);
        _scale = Random::UI().Range(low, std::max(low, school->_maxScale));
        Transform& t = transform();
        t.SetLocalScale(t.LocalScale() * _scale);
        NewTargetSpeed(*school);
        _speed = _targetSpeed;
        NewWayPoint(*school);
        _started = true;
    }
}

void SchoolChild::NewWayPoint(SchoolController& school) {
    // Around the school's target point, never outside the area.
    RandomSource& random = Random::UI();
    // Half the extents on either side of the target: an extent of 3 gives offsets from -1.5 to
    // 1.5. The sum can still pass a wall, hence the clamp.
    const Vector3 e = school.AreaExtents() * 0.5f;
    const Vector3 offset{random.Range(-e.x, e.x), random.Range(-e.y, e.y), random.Range(-e.z, e.z)};
    _wayPoint = school.ClampToArea(school._posBuffer + offset);
}

void SchoolChild::NewTargetSpeed(SchoolController& school) {
    // Bounds given in the wrong order are swapped. With 0.5 to 1.1 and a school speed of 2, the
    // target lies between 1 and 2.2.
    const float low = std::min(school._minSpeed, school._maxSpeed);
    const float high = std::max(school._minSpeed, school._maxSpeed);
    _targetSpeed = Random::UI().Range(low, high) * school._schoolSpeed;
}

void SchoolChild::Step(float deltaTime) {
    SchoolController* school = _spawner.Get();
    if (!school || !std::isfinite(deltaTime) || deltaTime <= 0) return;
    if (!_started) Start();
    Transform& t = transform();

    // Speeds change a little per step: up by the acceleration, down by the brake.
    if (_speed < _targetSpeed)
        _speed = std::min(_targetSpeed, _speed + school->_acceleration);
    else
        _speed = std::max(_targetSpeed, _speed - school->_brake);

    Vector3 toWayPoint = _wayPoint - t.Position();
    // On arrival a new waypoint and speed are drawn, and the direction is measured again so that
    // this step already turns toward the new point.
    if (toWayPoint.Magnitude() < school->_waypointDistance) {
        NewWayPoint(*school);
        NewTargetSpeed(*school);
        toWayPoint = _wayPoint - t.Position();
    }
    // Compares a squared length, so it stands for a distance of 0.0001. Below that there is no
    // usable direction to normalize.
    if (toWayPoint.SqrMagnitude() > 1e-8f) {
        const Quaternion towards = Quaternion::LookRotation(toWayPoint.Normalized());
        t.SetRotation(Quaternion::RotateTowards(t.Rotation(), towards, school->_turnSpeed * deltaTime));
    }

    // Moves along the fish's own heading, not straight at the waypoint, so the limited turn gives
    // a curved path.
    const Vector3 next = t.Position() + t.Forward() * (_speed * deltaTime);
    const Vector3 kept = school->ClampToArea(next);
    t.SetPosition(kept);
    // At a wall: turn back toward the waypoint at once, as a ray test against the glass would.
    if (Vector3::Distance(kept, next) > 1e-5f && toWayPoint.SqrMagnitude() > 1e-8f)
        t.SetRotation(Quaternion::LookRotation(toWayPoint.Normalized()));

    // The swimming animation follows the speed.
    if (GameObject* model = _model.Get())
        if (Animator* animator = model->GetComponent<Animator>())
            animator->SetSpeed(std::clamp(_speed, 0.5f, 2.f));
}

// Leaves the movement alone. A missing model, animator or effect is skipped and the sound still
// plays.
void SchoolChild::被触摸() {
    if (GameObject* model = _model.Get())
        if (Animator* animator = model->GetComponentInChildren<Animator>()) animator->SetTrigger(kTouchTrigger);
    if (ParticleSystem* effect = m_FishTouchEffcet.Get()) effect->Play();
    SoundManager::OnFXSoundPlay(kTouchSound);
}
