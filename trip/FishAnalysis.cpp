/*
 * Decides on each call whether the hooked fish jumps or settles into a calm phase. AnalizeState
 * tests the fish and draws from the trip's stream; EnterState then either passes a jump to the
 * fish or reports the state and times it with the trip's Delay. While Shared::duringState is set,
 * AnalizeState decides nothing; the delay clears it, and so does StateOver when a jump ends.
 */
#include "trip/FishAnalysis.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/singleton/RunServices.h"
#include "trip/InGameInfo.h"
#include "trip/TripGame.h"
#include "trip/TripScope.h"

using namespace engine;

namespace {

// The run's "jump" action: added once, aimed at whichever chooser is current.
struct JumpAction {
    bool added = false;
    std::weak_ptr<void> current;
    std::function<void()> jump;  // of the current chooser
};

}  // namespace

FishAnalysis::FishAnalysis(IHookedFish& fish, std::function<void(FishAnalysisStateType)> action, TripGame* game)
    : m_pFish(dynamic_cast<Component*>(&fish)),
      action_FishIconState(std::move(action)),
      game_(game),
      shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    JumpAction& run = Common::Singleton::InRun<JumpAction>();
    run.current = shared_;
    std::weak_ptr<Shared> weak = shared_;
    // Each new chooser replaces this, so the action added once below reaches the latest fish. It
    // goes straight to EnterState and skips the tests of AnalizeState.
    run.jump = [weak] {
        if (auto s = weak.lock(); s && s->owner) s->owner->EnterState(kJumpPhase, FishAnalysisStateType::Jerk);
    };
    // It makes the fish jump on demand: only where developer actions are on, and once a run
    // (a bite must not add it again).
    if (!run.added && RunFlags::CanDebug()) {
        run.added = true;
        DebugAction::AddAction("jump", [] {
            JumpAction* now = Common::Singleton::FindInRun<JumpAction>();
            if (now && !now->current.expired() && now->jump) now->jump();
        });
    }
}

// While one callback holds Shared locked, another can still lock it after this point; the empty
// owner tells it that the chooser is gone.
FishAnalysis::~FishAnalysis() { shared_->owner = nullptr; }

FishAnalysisMaker FishAnalysis::Maker(TripGame* game) {
    return [game](IHookedFish& fish, std::function<void(FishAnalysisStateType)> setState) {
        return std::make_unique<FishAnalysis>(fish, std::move(setState), game);
    };
}

// Null when the fish is gone, or when it was no Component to begin with, so callers must test the
// result.
IHookedFish* FishAnalysis::Fish() const { return dynamic_cast<IHookedFish*>(m_pFish.Get()); }

bool FishAnalysis::DuringState() const { return shared_->duringState; }

void FishAnalysis::AnalizeState() {
    IHookedFish* fish = Fish();
    if (!fish || shared_->duringState || fish->力竭了() || InGameInfo::m_bGameGuidePause() ||
        InGameInfo::isRelaceEnergyPerform())
        return;
    TripScope* trip = game_ ? game_->Trip() : nullptr;
    RandomSource& draws = trip ? trip->Random() : Random::Play();
    const int r = draws.Range(0, 100);

    const float hp = fish->GetFishCurrHp(), maxHp = fish->GetHp();
    const FishAnalysisStateType state = fish->Get鱼状态();
    // Both ends of the stamina window are exclusive: with a maximum of 100 the fish may jump above
    // 20 and below 80. With a 逃逸距离 of 50 it must also be more than 10 away.
    const bool mayJump = hp > 0.2f * maxHp && hp < 0.8f * maxHp &&
                         fish->GetFishVirtualDist() > 0.2f * fish->Get逃逸距离() && fish->Get逃离状态时长() > 3 &&
                         !fish->GetBjump() && state == FishAnalysisStateType::Normal && fish->CanJump();
    if (mayJump) {
        const Table_鱼* row = fish->GetTable();
        // With a 跳跃概率 of 30, draws 0 to 29 jump and 30 or more do not. Without a table row there
        // is no jump.
        if (row && row->跳跃概率 > static_cast<float>(r)) EnterState(kJumpPhase, FishAnalysisStateType::Jerk);
    } else if (state == FishAnalysisStateType::Fight || state == FishAnalysisStateType::Jerk) {
        return;
    }
    // The jump may have ended the fish's trip: read it afresh.
    fish = Fish();
    if (!fish || fish->Get技能预备中() || fish->Get技能状态剩余时长() > 0) return;
    EnterState(draws.Range(1.f, 5.f), FishAnalysisStateType::Normal);
}

void FishAnalysis::EnterState(float timer, FishAnalysisStateType state) {
    if (state == FishAnalysisStateType::Jerk) {
        IHookedFish* fish = Fish();
        if (!fish) return;
        std::weak_ptr<Shared> weak = shared_;
        fish->FishEventJump([weak] {
            if (auto s = weak.lock(); s && s->owner) s->owner->StateOver();
        });
        return;
    }
    if (action_FishIconState) action_FishIconState(state);
    TripScope* trip = game_ ? game_->Trip() : nullptr;
    // The state is already reported here, but duringState stays false, so the next AnalizeState
    // may choose again.
    if (!trip) {
        Log::Warning("FishAnalysis: no running trip; the phase has no length");
        return;
    }
    shared_->duringState = true;
    std::weak_ptr<Shared> weak = shared_;
    trip->Delay(timer, [weak] {
        if (auto s = weak.lock()) s->duringState = false;
    });
}

void FishAnalysis::StateOver() { shared_->duringState = false; }
