#pragma once
// The aquarium scene's fish school: one swimming model per kept fish of the area shown. The
// aquarium state empties it, adds one model per kept fish and then places it for the area,
// on every rebuild the screen asks for. Models load on their own and join in the order their
// loads complete; a load that completes after the school was emptied again belongs to an
// earlier rebuild, and its model is thrown away.
//
// The area is a box around the controller: ±_spawnSphere across, ±_spawnSphereHeight up and
// down, ±_spawnSphereDepth in depth. Members spawn, pick waypoints and stay inside it. All the
// school's draws are cosmetic (the UI stream).
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class SchoolChild;

// A cell of the aquarium screen that shows a kept fish and keeps its swimming model.
class I水族馆鱼Cell {
public:
    virtual ~I水族馆鱼Cell() = default;
    engine::Ref<engine::GameObject> 鱼模型obj;
};

class SchoolController : public engine::WithFields<SchoolController, engine::Behaviour> {
public:
    static constexpr const char* kModelPrefix = "Model-";
    static constexpr float kFishTouchCoolDown = 0.3f;  // seconds between two touch reactions

    SchoolController() { SetTypeName("SchoolController"); }

    // Destroys every member's model and forgets them; loads still running are dropped.
    void FHAllRemoveFish();
    // Starts loading the model of one fish; it joins the school when loaded. `cell` (a
    // component that is an I水族馆鱼Cell, or nothing) gets the model, if it still exists then.
    void FHAddFish(int32_t fishId, engine::Ref<engine::Component> cell = {});
    // Shows the area's background, resets the movement values and starts choosing waypoints.
    void 初始化鱼模型的位置(int32_t area);

    // A touch at a screen point: the member under it reacts (once per cool-down).
    bool 触摸(engine::Vector2 screenPoint);

    // The school's area in world space.
    engine::Vector3 AreaCentre() const;
    engine::Vector3 AreaExtents() const;
    engine::Vector3 ClampToArea(engine::Vector3 p) const;
    engine::Vector3 RandomInArea() const;
    const std::vector<engine::Ref<SchoolChild>>& Roamers() const { return _roamers; }
    int32_t ChildAmount() const { return _childAmount; }
    engine::Transform* MembersParent();

    // Template fields
    std::vector<std::string> 水族馆bgs;  // one background per area, by path below the school
    bool _groupChildToNewTransform = false;
    float _spawnSphere = 3, _spawnSphereDepth = 5, _spawnSphereHeight = 3;
    float _childSpeedMultipler = 2;
    float _minSpeed = 0.5f, _maxSpeed = 1.1f;
    float _acceleration = 0.01f, _brake = 0.002f;
    float _minScale = 0.8f, _maxScale = 1.f;
    float _turnSpeed = 120;       // degrees per second toward the waypoint
    float _waypointDistance = 0.5f;  // a member this close takes a new waypoint
    float _randomPositionTimerMin = 4, _randomPositionTimerMax = 10;
    bool _autoRandomPosition = true;
    int32_t _updateDivisor = 1;
    engine::Vector3 _posOffset;
    engine::Ref<engine::ParticleSystem> m_FishTouchEffcet;

    // State
    float _schoolSpeed = 1;
    engine::Vector3 _posBuffer;  // the school's target point
    int32_t _activeChildren = 0;
    std::vector<std::pair<engine::Ref<SchoolChild>, int32_t>> children;  // member → its fish id, in joining order
    float clickFishCoolDown = 0, clickWallCoolDown = 0;
    float _newDelta = 0;  // the members' step time of this frame

    static void Declare(engine::FieldsOf<SchoolController>& f);

protected:
    void Update() override;

private:
    engine::Task<> AddFish(int32_t fishId, engine::Ref<engine::Component> cell, uint64_t rebuild);
    engine::Task<> ChooseWayPoints();
    void InstantiateGroup();
    void AddChildToParent(engine::GameObject& member);
    void 设置区域(float across, float depth, float height);

    std::vector<engine::Ref<SchoolChild>> _roamers;
    int32_t _childAmount = 0;
    int32_t _updateCounter = 0;
    engine::Ref<engine::GameObject> _groupTransform;
    engine::RoutineHandle waypoints_;
    uint64_t rebuild_ = 0;  // a load of an emptied school's rebuild drops its model
};
