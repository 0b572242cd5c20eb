#pragma once
// Turns the selection globe under the player's finger: each drag event that moved far enough
// nudges it about the screen's forward axis, and letting go flings it on by the last movement.
// A new touch stops the fling at once.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/anim/Tweening.h"

namespace engine {
class GameObject;
}

class 地图拖动 : public engine::WithFields<地图拖动, engine::Behaviour>,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float kMinSqrMove = 10;           // pixels²: slower movement is a finger's jitter
    static constexpr float kDegreesPerSecond = 20;     // per drag event, times the frame time
    static constexpr float kFlingSecondsPerDegree = 0.03f;

    地图拖动() { SetTypeName("地图拖动"); }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    bool Flinging() const { return _旋转tweener.IsPlaying(); }

    engine::Ref<engine::GameObject> 地图trs;  // the globe

    static void Declare(engine::FieldsOf<地图拖动>& f);

private:
    void StopFling();

    Tweening::Tween _旋转tweener;  // the running fling, or none
};
