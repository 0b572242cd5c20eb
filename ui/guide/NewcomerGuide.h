#pragma once
// The newcomer guide: a chain of steps 1 to 23 that the fishing, lobby, landing and shop code
// passes through. At each hook point they run TouristGameNew(step, continuation) and ask
// whether the guide runs, whether a step may start and which reward stage the player reached.
// Step 1 starts the guide, step 23 ends it; steps 11, 17 and 22 close reward stages 1 to 3.
//
// The guide keeps no state of its own: the step marks and "Skip" are the player's settings
// (UserData), the level is the player's. The shipped step test counts every step as complete,
// so in the game the guide never starts and every continuation runs at once.
//
// Two things belong to other parts and reach the guide through hooks set by their owners:
// the trip's guide pause (it holds the fight while a step shows) and the lobby's map button
// with its click guide (the reward popup points at it). Without them the guide keeps the pause
// in its own flag and the reward popup points at nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/singleton/Singleton.h"
#include "ui/view/ViewClickGuide.h"

namespace engine {
class RectTransform;
}

class NewcomerGuide : public Common::Singleton::Singleton<NewcomerGuide> {
public:
    static constexpr int32_t kFirstStep = 1;
    static constexpr int32_t kLastStep = 23;
    static constexpr int32_t kRewardCoins = 5000;
    // The prop behind "<sprite=3>" on the reward popup (11001, the coin prop), 5 at stage 2
    // and 10 at stage 3: what the popup shows is what it grants.
    static constexpr int32_t kRewardPropId = 11001;
    static constexpr int32_t kTimedCloseMs = 1000;  // steps 6 and 10 close by themselves

    // What the queries read: the step test, "Skip" and the level.
    struct Facts {
        std::function<bool(int32_t)> complete;
        int32_t skip = 0;
        int32_t level = 1;
    };
    // The rules, on given facts.
    static bool InGuide(const Facts& f);
    static bool NeedGuide(const Facts& f);
    static bool CanEntry(const Facts& f, int32_t id);
    static int32_t CurrID(const Facts& f);
    // The facts of the running game (UserData, and the step test below).
    Facts CurrentFacts() const;

    // Queries: no side effects.
    bool isInGuide() const { return InGuide(CurrentFacts()); }
    bool IsNeedGuide() const { return NeedGuide(CurrentFacts()); }
    bool CanEntryGuide(int32_t id) const { return CanEntry(CurrentFacts(), id); }
    int32_t GetGuideCurrID() const { return CurrID(CurrentFacts()); }
    bool CanTriggerMainTask() const { return !isInGuide(); }
    bool IsHaveTensionMin() const { return isInGuide(); }
    bool IsHaveTensionMax() const { return true; }
    bool IsJerkStop() const { return isInGuide(); }
    bool IsShowPlayerGuideRewardUI() const { return StepComplete(11); }

    // Actions
    // Runs one step: a complete step runs `operationOver` at once (before returning); any
    // other step shows "View_Popup_Guide" and runs it when the popup's button is pressed
    // (or, for steps 6 and 10, when the popup closes itself after 1 s of scaled time).
    void TouristGameNew(int32_t touristId, std::function<void()> operationOver);
    static void PauseTime(bool pause);
    // The reward popup of the guide's stages.
    void ShowPlayerGuideRewardUI();

    // Hooks of the parts that own what the guide touches
    // The step test; UserData::IsTouristInfoCompleteNew when empty.
    void SetStepTest(std::function<bool(int32_t)> complete) { stepTest_ = std::move(complete); }
    // Writes the trip's guide pause (InGameInfo.m_bGameGuidePause). Kept in GameGuidePause too.
    void SetGuidePauseHook(std::function<void(bool)> write) { pauseHook_ = std::move(write); }
    bool GameGuidePause() const { return guidePause_; }
    // The lobby view's map button (nullptr while the lobby has no view), and its
    // ShowGuideClick(targetRect, dir, arrowScale).
    void SetLobbyHooks(std::function<engine::RectTransform*()> mapButton,
                       std::function<void(engine::RectTransform&, Vector2Int, float)> showGuideClick) {
        lobbyMapButton_ = std::move(mapButton);
        lobbyShowGuideClick_ = std::move(showGuideClick);
    }

private:
    struct StepShow;

    bool StepComplete(int32_t id) const;
    void SetGuidePause(bool pause);
    void OpenStepPopup(std::shared_ptr<StepShow> show);
    // The step's click action; runs once per show, from the button or the timed close.
    void Click(StepShow& show);
    void GuideToMap();

    std::function<bool(int32_t)> stepTest_;
    std::function<void(bool)> pauseHook_;
    bool guidePause_ = false;  // the last pause written
    std::function<engine::RectTransform*()> lobbyMapButton_;
    std::function<void(engine::RectTransform&, Vector2Int, float)> lobbyShowGuideClick_;
};
