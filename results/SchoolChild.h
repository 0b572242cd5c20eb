#pragma once
// One swimming fish of the aquarium school. It steers toward waypoints around the school's
// target point, eases its speed between the school's bounds, and turns back toward its
// waypoint whenever it reaches the edge of the school's area, so it never leaves it. Its
// draws are cosmetic: the UI stream. A touch sets "f_aqua_touch" on its model, plays its own
// touch effect and the touch sound.
#include <cstdint>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class SchoolController;

class SchoolChild : public engine::WithFields<SchoolChild, engine::Behaviour> {
public:
    static constexpr const char* kTouchTrigger = "f_aqua_touch";
    static constexpr int32_t kTouchSound = 38;  // "FX_UI_Touch"

    SchoolChild() { SetTypeName("SchoolChild"); }

    // The school calls it once per member step with the member's step time.
    void Step(float deltaTime);
    // The touch reaction.
    void 被触摸();

    engine::Vector3 WayPoint() const { return _wayPoint; }
    float Speed() const { return _speed; }

    engine::Ref<SchoolController> _spawner;
    int32_t fishID = 0;
    engine::Ref<engine::GameObject> _model;  // the object it animates (its own)
    engine::Ref<engine::ParticleSystem> m_FishTouchEffcet;  // its own copy of the school's effect

    static void Declare(engine::FieldsOf<SchoolChild>& f);

protected:
    void Start() override;

private:
    void NewWayPoint(SchoolController& school);
    void NewTargetSpeed(SchoolController& school);

    engine::Vector3 _wayPoint;
    float _speed = 0;
    float _targetSpeed = 0;
    float _scale = 1;
    bool _started = false;  // scale and first waypoint drawn
};
