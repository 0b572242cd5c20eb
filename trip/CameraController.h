#pragma once
// The camera of a fishing ground's scene. Its moves (the cast, the strike, the reeling and
// loose-line views, shakes, the drag zoom, the landing) are clips of the camera's animator,
// chosen by trigger; the trip controller names the move. At the landing it waits for the
// camera to arrive ("LandingOver" from its clip) and photographs the landed fish into a render
// texture for the result screens.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "trip/TripParts.h"

namespace engine {
class Animator;
class Camera;
class RenderTexture;
}  // namespace engine

class AnimationEventTrigger;

class CameraController : public engine::WithFields<CameraController, engine::Behaviour>, public ISceneCamera {
public:
    using CameraSmothType = ISceneCamera::CameraSmothType;
    static constexpr int kPhotoSound = 46;  // "BGM_Award"
    static constexpr std::string_view kPhotoLayer = "WatchFish";

    CameraController() { SetTypeName("CameraController"); }

    // The animator trigger of a move; empty for a value outside the table.
    static std::string_view TriggerOf(CameraSmothType move);

    // Plays a move at speed 1. The landing re-arms the wait for the camera's arrival.
    void ChangeAnimation(CameraSmothType casting) override;
    // The fish to follow (the rig reads `target`); nullptr none.
    void SetTarget(engine::Transform* follow) override;
    void SetSpeed(float speed);
    // The fish photo: waits for the landing position (at most a timer of 1 grown by the fixed
    // step each frame), renders only "WatchFish" into 鱼照片rt for one frame, plays sound 46
    // and renders to the screen again. Tied to this object: it ends (cancelled) with it.
    engine::Task<> 鱼被提起跳到最高时图片处理() override;

    bool Arrived() const { return _摄像机已到达机位; }

    CameraSmothType type = CameraSmothType::Start;  // the last move
    engine::Ref<engine::Animator> animator;                 // this object's when not set
    engine::Ref<engine::GameObject> target;                 // the fish to follow; the rig reads it
    engine::Ref<AnimationEventTrigger> animationEventTrigger;  // this object's when not set
    std::shared_ptr<engine::RenderTexture> 鱼照片rt;

    static void Declare(engine::FieldsOf<CameraController>& f);

protected:
    void Start() override;

private:
    bool _摄像机已到达机位 = false;  // the landing move has arrived
    engine::Connection relay_;      // to the relay's clip events
};
