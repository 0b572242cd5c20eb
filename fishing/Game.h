#pragma once
// The trip controller of a fishing trip: one per run, created with the main machine and kept
// for the run. It owns the running trip (TripScope): what a trip starts ends with it. For now
// it holds the trip's scene objects, spends energy and props at a cast and raises the
// lack-of-energy event; the fight model grows here.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class CameraController;
class RodObject;
class TripScope;

class Game {
public:
    Game();
    ~Game();

    // Trips. Restart ends the running trip, if any, and begins the next (numbered from 1 in
    // the run); Return ends the running trip, and the next Restart begins the one after it.
    // Ending a trip stops every timer, delay, tween, listener, routine and named action it owns.
    void Restart();
    void Return();
    // The running trip; nullptr before the first Restart and after Return.
    TripScope* Trip() const { return trip_.get(); }

    // The scene camera of the loaded ground, set after its scene has loaded.
    CameraController* GetCameraController() const;
    void SetCameraController(CameraController* controller);
    // Takes the trip's rod; the running trip listens for its lure landing in the water.
    void SetRod(RodObject* rodScript);
    RodObject* GetRodObject() const;

    // Start of a cast: with 4 energy or less raises lackedHook and stops; else takes 5 energy,
    // one of each prop in use and one premium-tackle trial.
    void 开始游戏();
    // One machine tick of the trip.
    void Update();

    bool isUsingCoinProp = false;
    bool isUsingBigFishProp = false;
    bool isUsingExpProp = false;
    int reel点击状态 = 0;  // 0 start a cast, 1 throw, 2 strike
    int lurePlops = 0;    // lure landings heard from the rod during trips

    engine::Event<> lackedHook;
    engine::Event<> canShow;
    engine::Event<> energyEnoughEvent;
    engine::Event<float> energyNotEnoughEvent;

private:
    void OnLurePlop();
    void ListenToRod();

    engine::Ref<CameraController> cameraController_;
    engine::Ref<RodObject> rodObject_;
    std::unique_ptr<TripScope> trip_;
    uint64_t lastTrip_ = 0;        // number of the last trip begun in this run
    engine::Connection lurePlop_;  // owned by the running trip
};
