#pragma once
// The one touch control of a trip, on the fishing screen: the cast image before the cast, the
// strike button after it, the spinning reel once the fish is on. Every accepted press goes to
// the trip controller through onClickReelBtn. During the fight a drag up releases the stored
// energy and a drag towards the prompted side fires the drag skill. Pointer events come through
// ReelConrllerEvent on the touch area.
//
// Holding the reel during the fight is `isdrag`: a press on the reel while the trip is in
// `Fight` sets it, and the per-frame step clears it once no pointer is held (a held primary
// mouse button counts as a touch) or the primary pointer went up in this frame.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "trip/FightTypes.h"
#include "trip/TripParts.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class TripGame;

class ReelController : public engine::WithFields<ReelController, engine::Behaviour>, public IReel {
public:
    static constexpr float kDragLimit = 1000;        // sideways travel in the parent's space
    static constexpr float kShakeAmplitude = 60;     // units at the start of a shake
    static constexpr float kShakeSeconds = 1;

    ReelController() { SetTypeName("ReelController"); }

    // Handle step in degrees per frame for a spin state (Struggle rocks by fightRange instead).
    static float SpinStep(ReelState state);

    // The trip controller
    void SetGame(TripGame* trip) override { game = trip; }
    engine::Sink<> OnClickReelBtn() override { return onClickReelBtn.GetSink(); }

    // Looks of the phases
    void Reset();                 // before the cast: the cast image only
    void 甩竿后显示起竿() override;    // after the cast: the strike image dimmed
    void 恢复起竿按钮显示() override;  // at the bite: the strike image at full strength
    void 起竿后显示渔轮() override;    // after the strike: the reel, its guide image and button
    void TensionHeigh() override;      // flashes the high-tension mark for 0.3 s
    void SetState(ReelState s) override { state = s; }
    void ReelDrag(bool drag) { isdrag = drag; }
    bool GetOrder() const override { return isdrag; }

    // Pointer events, from ReelConrllerEvent
    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);

    engine::RectTransform& Rect() const;

    bool isdrag = false;             // the player holds the reel during the fight
    engine::Ref<engine::GameObject> button;  // the reel button, shown after the strike
    engine::Ref<engine::GameObject> reel;    // the handle image that spins
    ReelState state = ReelState::Idel;       // written by the trip controller every tick
    float fightRange = 4;            // degrees per frame while struggling
    float fightTimeLength = 0.1f;    // seconds between flips while struggling
    float fightTime = 0;
    float angle = 0;                 // this frame's step, in degrees
    TripGame* game = nullptr;        // lives for the run
    engine::Ref<engine::Image> 起竿img;
    engine::Ref<engine::Image> 甩竿img;
    engine::Ref<engine::Image> guaidImage;
    engine::Ref<engine::Image> reelImage;
    engine::Ref<engine::Image> tensionHeighMark;
    engine::Ref<engine::Image> pointDownMark;
    engine::Ref<engine::Image> innerGlow;
    engine::Ref<engine::GameObject> relaceEnergyEffect;
    engine::Vector2 originPosi;      // anchored position at creation; drags and shakes are relative to it
    engine::Event<> onClickReelBtn;  // every accepted press
    std::shared_ptr<engine::CancellationTokenSource> scaleCts;  // the running scale fade's
    bool isDown = false;             // a pointer is down on the control

    static void Declare(engine::FieldsOf<ReelController>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    void GuideStep();
    void Shake(bool isUpDown);
    engine::Task<> ScaleFade(float scale, float duration, std::shared_ptr<engine::CancellationTokenSource> cts);
    engine::Task<> ToBig();
    static void Show(engine::Image* image, bool on);
};
