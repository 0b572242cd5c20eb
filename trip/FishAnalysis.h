#pragma once
// Picks the hooked fish's behaviour every fight tick: now and then a calm phase, and in the
// middle of the fight a jump. Each new state goes to the trip controller, which stores it on
// the fish. One per hooked fish, made at the bite by the controller through Maker().
//
// Phases wait scaled game time on the running trip, and every draw comes from the trip's
// stream; a phase that outlives its chooser (a new cast, a new trip) ends without touching it.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "trip/FightWidgets.h"

namespace engine {
class Component;
}

class TripGame;

class FishAnalysis : public IFishAnalysis {
public:
    static constexpr float kJumpPhase = 12;  // seconds asked of a jump (the jump ends it itself)

    // Registers the developer action "jump" (once per run, where developer actions are on),
    // which starts a jump of the fish now being fought.
    FishAnalysis(IHookedFish& fish, std::function<void(FishAnalysisStateType)> action_FishIconState, TripGame* game);
    ~FishAnalysis() override;
    FishAnalysis(const FishAnalysis&) = delete;
    FishAnalysis& operator=(const FishAnalysis&) = delete;

    // What the trip controller is handed: makes the chooser of a bitten fish of `game`'s trips.
    static FishAnalysisMaker Maker(TripGame* game);

    void AnalizeState() override;
    // A jump asks the fish to jump and ends when it lands; any other state is reported and runs
    // `timer` seconds of game time.
    void EnterState(float timer, FishAnalysisStateType state);
    void StateOver();
    bool DuringState() const;

private:
    struct Shared {
        bool duringState = false;
        FishAnalysis* owner = nullptr;  // while the chooser lives
    };

    IHookedFish* Fish() const;

    engine::Ref<engine::Component> m_pFish;  // empty once the fish is gone
    std::function<void(FishAnalysisStateType)> action_FishIconState;
    TripGame* game_;                  // lives for the run
    std::shared_ptr<Shared> shared_;  // phases and the developer action hold it weakly
};
