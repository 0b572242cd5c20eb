/*
 * Runs a school of fish: loads their models, places them in a box around the school, moves their
 * shared target point and steps them each frame. FHAddFish starts a load that ends in a
 * SchoolChild listed in both children and _roamers, and FHAllRemoveFish empties both. 初始化鱼模型的位置
 * sets the area, speeds and first target, then starts the loop that moves the target. Update ties
 * these together: it counts active members for that loop, passes presses to 触摸 and steps the
 * members.
 */
#include "results/SchoolController.h"

#include <algorithm>
#include <cmath>

#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/UiInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Physics.h"
#include "framework/assets/AA.h"
#include "results/SchoolChild.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

// Table rows name models with their file's ending; addresses have none.
std::string ModelAddress(std::string key) {
    constexpr std::string_view suffix = ".prefab";
    // "fish.prefab" becomes "fish". A key that is nothing but the suffix is kept, since the size
    // must be greater.
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        key.resize(key.size() - suffix.size());
    return key;
}

// NaN would pass straight through std::clamp, because its comparisons are false, and then spread
// into positions.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void SchoolController::Declare(FieldsOf<SchoolController>& f) {
    widgets::NameListField(f, "水族馆bgs", &SchoolController::水族馆bgs);
    f.Field("_groupChildToNewTransform", &SchoolController::_groupChildToNewTransform);
    f.Field("_spawnSphere", &SchoolController::_spawnSphere);
    f.Field("_spawnSphereDepth", &SchoolController::_spawnSphereDepth);
    f.Field("_spawnSphereHeight", &SchoolController::_spawnSphereHeight);
    f.Field("_childSpeedMultipler", &SchoolController::_childSpeedMultipler);
    f.Field("_minSpeed", &SchoolController::_minSpeed);
    f.Field("_maxSpeed", &SchoolController::_maxSpeed);
    f.Field("_acceleration", &SchoolController::_acceleration);
    f.Field("_brake", &SchoolController::_brake);
    f.Field("_minScale", &SchoolController::_minScale);
    f.Field("_maxScale", &SchoolController::_maxScale);
    f.Field("_turnSpeed", &SchoolController::_turnSpeed);
    f.Field("_waypointDistance", &SchoolController::_waypointDistance);
    f.Field("_randomPositionTimerMin", &SchoolController::_randomPositionTimerMin);
    f.Field("_randomPositionTimerMax", &SchoolController::_randomPositionTimerMax);
    f.Field("_autoRandomPosition", &SchoolController::_autoRandomPosition);
    f.Field("_updateDivisor", &SchoolController::_updateDivisor);
    f.Field("_posOffset", &SchoolController::_posOffset);
    f.Field("m_FishTouchEffcet", &SchoolController::m_FishTouchEffcet);
}

// --- the area ------------------------------------------------------------------------------

Vector3 SchoolController::AreaCentre() const { return transform().Position(); }

// Half sizes in x, y, z order, whereas 设置区域 takes depth before height: 设置区域(3, 5, 3) gives {3, 3,
// 5}. Negative or non-finite sizes become 0, which keeps the lower bound of ClampToArea from
// exceeding the upper one, as std::clamp requires.
Vector3 SchoolController::AreaExtents() const {
    return {std::max(0.f, Finite(_spawnSphere, 0)), std::max(0.f, Finite(_spawnSphereHeight, 0)),
            std::max(0.f, Finite(_spawnSphereDepth, 0))};
}

// A coordinate that is not finite falls back to the centre on that axis.
Vector3 SchoolController::ClampToArea(Vector3 p) const {
    const Vector3 c = AreaCentre(), e = AreaExtents();
    return {std::clamp(Finite(p.x, c.x), c.x - e.x, c.x + e.x), std::clamp(Finite(p.y, c.y), c.y - e.y, c.y + e.y),
            std::clamp(Finite(p.z, c.z), c.z - e.z, c.z + e.z)};
}

// The axes are drawn independently, so points fill a box, despite the field names.
Vector3 SchoolController::RandomInArea() const {
    RandomSource& random = Random::UI();
    const Vector3 c = AreaCentre(), e = AreaExtents();
    const float x = random.Range(-e.x, e.x);
    const float y = random.Range(-e.y, e.y);
    const float z = random.Range(-e.z, e.z);
    return c + Vector3{x, y, z};
}

void SchoolController::设置区域(float across, float depth, float height) {
    _spawnSphere = across;
    _spawnSphereDepth = depth;
    _spawnSphereHeight = height;
}

// --- members -------------------------------------------------------------------------------

void SchoolController::FHAllRemoveFish() {
    // Marks loads still under way as outdated. They are not in the lists yet, so the loop below
    // cannot reach them.
    ++rebuild_;
    for (const Ref<SchoolChild>& member : _roamers)
        if (SchoolChild* c = member.Get()) Destroy(&c->gameObject());
    children.clear();
    _roamers.clear();
    _childAmount = 0;
    _activeChildren = 0;
}

void SchoolController::FHAddFish(int32_t fishId, Ref<Component> cell) {
    // Taken at the call, before any wait. If it is 4 here and the school is emptied during the
    // load, rebuild_ is 5 and AddFish destroys the model it receives.
    const uint64_t rebuild = rebuild_;
    Tasks().Run([this, fishId, cell, rebuild]() -> Task<> { return AddFish(fishId, cell, rebuild); }).Forget();
}

// The parameters are values, so they last across the wait. The cell is a Ref because it may be
// gone when the model arrives.
Task<> SchoolController::AddFish(int32_t fishId, Ref<Component> cell, uint64_t rebuild) {
    if (_groupChildToNewTransform) InstantiateGroup();
    const Table_鱼* row = Resources::Instance().GetFishTableFromFishId(fishId);
    if (!row) {
        Log::Warning(Str("SchoolController: kept fish ", fishId, " has no fish row; it does not swim"));
        co_return;
    }
    const std::string address = ModelAddress(row->模型);
    InstantiateHandle handle = AA::InstantiateAsync(address);
    co_await handle->GetTask();
    GameObject* model = handle->Succeeded() ? handle->Result() : nullptr;
    if (!model) {
        Log::Warning(Str("SchoolController: model '", address, "' of fish ", fishId, " did not load"));
        co_return;
    }
    if (rebuild != rebuild_) {
        Destroy(model);  // the school was emptied while it loaded
        co_return;
    }

    // Should Start run before _spawner is set below, it does nothing, and the first Step completes
    // it.
    SchoolChild* member = model->AddComponent<SchoolChild>();
    model->SetName(Str(kModelPrefix, fishId));
    member->_spawner = this;
    member->fishID = fishId;
    member->_model = model;
    if (ParticleSystem* effect = m_FishTouchEffcet.Get()) {
        // Each fish has its own copy under its model, so the effect follows that fish and touches
        // on different fish do not share one.
        GameObject* own = Instantiate(effect->gameObject(), &model->GetTransform());
        own->GetTransform().SetLocalPosition(Vector3::zero());
        member->m_FishTouchEffcet = own->GetComponent<ParticleSystem>();
    }
    // A ratio that is zero, negative or not finite counts as 1, so the fish does not vanish or
    // flip.
    const float scale = Finite(row->模型比例, 0) > 0 ? row->模型比例 : 1.f;
    model->GetTransform().SetLocalScale(Vector3{scale, scale, scale});

    children.emplace_back(member, row->ID);
    _roamers.emplace_back(member);
    ++_childAmount;
    AddChildToParent(*model);
    // Set after the parent and in the same space as the area, so the parent's own offset does not
    // move the fish out of it.
    model->GetTransform().SetPosition(RandomInArea());

    // The cast gives null for a cell that is gone or of another kind, and the fish then swims
    // without being linked to one.
    if (I水族馆鱼Cell* c = dynamic_cast<I水族馆鱼Cell*>(cell.Get())) c->鱼模型obj = model;
}

void SchoolController::InstantiateGroup() {
    // Several adds can ask for the container; the first creates it and later ones share it.
    if (_groupTransform) return;
    _groupTransform = GameObject::Create(Str(gameObject().Name(), " Fish Container"), &transform());
}

// Prefers the container, then the school's parent, which makes the members siblings of the school.
Transform* SchoolController::MembersParent() {
    if (GameObject* group = _groupTransform.Get()) return &group->GetTransform();
    // Under the school itself when it has no parent, so the members go with it.
    Transform* parent = transform().Parent();
    return parent ? parent : &transform();
}

void SchoolController::AddChildToParent(GameObject& member) { member.GetTransform().SetParent(MembersParent()); }

// --- placing -------------------------------------------------------------------------------

void SchoolController::初始化鱼模型的位置(int32_t area) {
    // All backgrounds go off first, so the one shown before does not remain behind the new one.
    for (const std::string& path : 水族馆bgs)
        if (GameObject* bg = gameObject().Find(path)) bg->SetActive(false);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (area >= 0 && area < static_cast<int32_t>(水族馆bgs.size())) {
        if (GameObject* bg = gameObject().Find(水族馆bgs[static_cast<size_t>(area)]))
            bg->SetActive(true);
        else
            Log::Warning(Str("SchoolController: no background '", 水族馆bgs[static_cast<size_t>(area)], "'"));
    } else {
        Log::Warning(Str("SchoolController: area ", area, " has no background"));
    }

    // These values replace the ones read from the declared fields, so from this call on those
    // fields have no effect.
    设置区域(3, 5, 3);
    _childSpeedMultipler = 2;
    _minSpeed = 0.5f;
    _maxSpeed = 1.1f;
    _acceleration = 0.01f;
    _brake = 0.002f;

    _posBuffer = transform().Position() + _posOffset;
    // One draw for the whole school, between 1 and 2 here, multiplied into the members' target
    // speeds. Fish already swimming take it up at their next waypoint.
    _schoolSpeed = Random::UI().Range(1.f, _childSpeedMultipler);

    // Without the stop, a second call would leave two loops moving the same target.
    StopRoutine(waypoints_);
    waypoints_ = StartRoutine([this] { return ChooseWayPoints(); });
}

Task<> SchoolController::ChooseWayPoints() {
    for (;;) {
        // Puts the bounds in order: a minimum of 5 with a maximum of 3 waits 5 seconds.
        const float low = std::max(0.f, Finite(_randomPositionTimerMin, 0));
        const float high = std::max(low, Finite(_randomPositionTimerMax, low));
        // Never a wait of nothing, which would spin within one frame.
        co_await DelaySeconds(std::max(0.05f, Random::UI().Range(low, high)));
        // With no active members the target stays where it is, but the loop goes on waiting and
        // tries again.
        if (_autoRandomPosition && _activeChildren > 0) _posBuffer = RandomInArea();
    }
}

// --- each frame ----------------------------------------------------------------------------

void SchoolController::Update() {
    const float dt = Time::DeltaTime();
    // With a divisor of 3 a member steps every third frame and gets three frames' time: at 0.02 s
    // per frame, 0.06 s. Its distance over time stays about the same.
    if (_updateDivisor > 1) {
        _updateCounter = (_updateCounter + 1) % _updateDivisor;
        _newDelta = dt * static_cast<float>(_updateDivisor);
    } else {
        _updateCounter = 0;
        _newDelta = dt;
    }
    if (clickFishCoolDown > 0) clickFishCoolDown -= dt;
    if (clickWallCoolDown > 0) {
        clickWallCoolDown -= dt;
        // Reached once per countdown, on the frame the timer runs out, since the outer test fails
        // afterwards.
        if (clickWallCoolDown <= 0) {
            设置区域(3, 5, 3);
            _posBuffer = Vector3::zero();
        }
    }

    if (UiInput* input = UiInput::Current(); input && input->PointerWentDown()) {
        const Vector2 at = input->PointerPosition();
        // A press on the interface does not also touch the fish behind it.
        if (!input->IsPointerOverUi(at)) 触摸(at);
    }

    // Members step in turns when the divisor spreads them over frames.
    int32_t active = 0;
    // A divisor of zero or less counts as 1, which avoids a remainder by zero; the counter is then
    // 0 and every active member steps.
    const int32_t divisor = std::max<int32_t>(1, _updateDivisor);
    for (size_t i = 0; i < _roamers.size(); ++i) {
        SchoolChild* member = _roamers[i].Get();
        if (!member || !member->gameObject().ActiveInHierarchy()) continue;
        ++active;
        // The turn depends on the place in the list, so hiding one fish does not shift the turns
        // of the others.
        if (static_cast<int32_t>(i % static_cast<size_t>(divisor)) == _updateCounter) member->Step(_newDelta);
    }
    // Counted before the turn test, so it covers the active members that did not step this frame.
    // ChooseWayPoints reads it.
    _activeChildren = active;
}

// Returns true only when a fish of this school reacts; no camera, no hit or another school's fish
// gives false.
bool SchoolController::触摸(Vector2 screenPoint) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::Raycast(*camera, Vector3{screenPoint.x, screenPoint.y, 0}, hit)) return false;
    GameObject* g = hit.gameObject.Get();
    // Searching upward lets a hit on a part of the model find the fish it belongs to.
    SchoolChild* member = g ? g->GetComponentInParent<SchoolChild>() : nullptr;
    if (!member || member->_spawner.Get() != this) return false;
    // The wait is shared by the school, so touching a second fish too soon is ignored as well.
    if (clickFishCoolDown > 0) return false;
    clickFishCoolDown = kFishTouchCoolDown;
    member->被触摸();
    return true;
}
