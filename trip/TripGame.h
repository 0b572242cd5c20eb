#pragma once
// What the trip's scene objects (the hooked fish, the reel control, the camera) ask of the trip
// controller. The controller sits above them (fishing/Game) and implements this; tests stand
// in for it.
#include <functional>

#include "data/TableTypes.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/math/Vector.h"
#include "trip/FightTypes.h"

class TripScope;

// The landing screen reaches the controller's water overlay through this.
class IScreenWaterEvent {
public:
    virtual ~IScreenWaterEvent() = default;
    virtual const std::function<void(bool, bool)>& GetScreenWaterEvent() const = 0;
    virtual void SetScreenWaterEvent(std::function<void(bool, bool)> event) = 0;
};

class TripGame : public IScreenWaterEvent {
public:
    // The running trip: what an object of the trip starts (delays, routines, tweens,
    // listeners) goes through it. nullptr between trips.
    virtual TripScope* Trip() const = 0;

    // Phase.
    virtual FightState GetFightState() const = 0;
    virtual void SetFightState(FightState state) = 0;

    // From the hooked fish.
    virtual void CaptureFish() = 0;
    virtual void DistanceFail() = 0;
    virtual void DistanceDanger(bool danger) = 0;
    virtual void SetFishState(FishAnalysisStateType state) = 0;
    virtual void ShowDamageBox(int damage) = 0;
    virtual void 显示技能提示(鱼标签 tag) = 0;
    virtual void 显示绝对逃逸光柱() = 0;
    virtual void 鱼技能清空能量条() = 0;
    virtual void 鱼被提起到最高点时() = 0;
    virtual void ShowCanDrag() = 0;
    virtual void HideCanDrag() = 0;
    virtual void StraightLine() = 0;
    virtual engine::Task<> RelaxLine() = 0;
    virtual void GameFailShakeByFish() = 0;
    virtual float 渔具力量() const = 0;   // the tackle's force this tick; 0 while not reeling
    virtual bool 力竭过了() const = 0;    // the fish's exhaustion has been shown once
    // The tension does not grow while a hold is set. A fish's jump and the energy release
    // hold it apart, so ending one never lifts the other; a new trip and a return clear both.
    virtual void SetJumpTensionHold(bool hold) = 0;

    // From the reel control.
    virtual void OnReelClick() = 0;
    virtual bool EnergyEnough() const = 0;
    virtual void RelaceEnergy() = 0;
    virtual void DoDrag(engine::Vector3 direction) = 0;
    virtual void PauseTur(bool pause) = 0;

    // The newcomer guide is running (the flow knows; below it the objects ask here).
    virtual bool IsInGuide() const = 0;
};
