#pragma once
// The trip controller of a fishing trip: one per run, created with the main machine and kept
// for the run. For now it holds the trip's scene objects, spends energy and props at a cast
// and raises the lack-of-energy event; the fight model grows here.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

class CameraController;
class RodObject;

class Game {
public:
    Game();

    // The scene camera of the loaded ground, set after its scene has loaded.
    CameraController* GetCameraController() const;
    void SetCameraController(CameraController* controller);
    // Takes the trip's rod and listens for its lure landing in the water.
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
    int lurePlops = 0;    // lure landings heard from the rod

    engine::Event<> lackedHook;
    engine::Event<> canShow;
    engine::Event<> energyEnoughEvent;
    engine::Event<float> energyNotEnoughEvent;

private:
    void OnLurePlop();

    engine::Ref<CameraController> cameraController_;
    engine::Ref<RodObject> rodObject_;
};
