/*
 * Runs the newcomer guide: decides from the player's progress which step may start, shows its
 * popup and records its completion. The rules at the top work on a Facts value alone, and
 * CurrentFacts fills one from the user data. TouristGameNew starts a step, OpenStepPopup shows it,
 * and Click ends it and runs the caller's callback, which may start another step. The reward popup
 * grants the stage's award and leads on to the lobby map button.
 */
#include "ui/guide/NewcomerGuide.h"

#include <memory>
#include <string>

#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/AnalyzeManager.h"
#include "platform/IOS_SDK.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {
constexpr const char* kStepPopup = "View_Popup_Guide";
constexpr const char* kRewardPopup = "View_Popup_Reward";
constexpr Vector2Int kDown{0, -1};

bool MarkedAtOnce(int32_t id) { return id == 6 || id == 10 || id == 11 || id == 17 || id == 22; }
bool ClosesByItself(int32_t id) { return id == 6 || id == 10; }

void ReportGuide(const char* property, int value) {
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::new_gamer_guide, {{property, value}});
}
}  // namespace

// One showing of a step's popup. The button and the timed close share it, so whichever comes
// first runs the click action and the other finds it done.
struct NewcomerGuide::StepShow {
    int32_t id = 0;
    std::function<void()> operationOver;
    bool done = false;
};

// --- the rules ------------------------------------------------------------------------------

bool NewcomerGuide::InGuide(const Facts& f) {
    // Above level 7 only a player who has completed the first step is still in the guide: level 8
    // with it done counts, level 8 without it does not. Completing the last step or any nonzero
    // skip ends the guide.
    return !f.complete(kLastStep) && f.skip == 0 && (f.level <= 7 || f.complete(kFirstStep));
}

bool NewcomerGuide::NeedGuide(const Facts& f) { return f.level > 7 ? f.complete(kFirstStep) : true; }

// Steps open in order: step 12 can start only once 11 is complete and 12 is not.
bool NewcomerGuide::CanEntry(const Facts& f, int32_t id) {
    return InGuide(f) && f.complete(id - 1) && !f.complete(id);
}

// Gives the guide's stage, 0 to 3, not a step id. With skip 0 it is 0 while the guide is on and
// its first step is open, and 3 otherwise. The tests on steps 22, 17 and 11 decide for skip 1,
// latest first: with 17 complete but not 22, the stage is 2. Other skip values give 0.
int32_t NewcomerGuide::CurrID(const Facts& f) {
    const bool inGuide = InGuide(f);
    if (inGuide && f.complete(kFirstStep)) return 3;
    if (!inGuide && f.skip == 0) return 3;
    if (inGuide) {
        if (!f.complete(kFirstStep) && NeedGuide(f)) return 0;
    } else if (f.skip != 1) {
        return 0;
    }
    if (f.complete(22)) return 3;
    if (f.complete(17)) return 2;
    if (f.complete(11)) return 1;
    return 0;
}

NewcomerGuide::Facts NewcomerGuide::CurrentFacts() const {
    UserData& user = UserData::Instance();
    // Skip and level are copied now, but complete asks this guide at each call, so the Facts must
    // not outlive it.
    return Facts{[this](int32_t id) { return StepComplete(id); }, user.Skip(), user.Level()};
}

bool NewcomerGuide::StepComplete(int32_t id) const {
    return stepTest_ ? stepTest_(id) : UserData::Instance().IsTouristInfoCompleteNew(id);
}

// --- actions --------------------------------------------------------------------------------

void NewcomerGuide::PauseTime(bool pause) { Time::SetTimeScale(pause ? 0.f : 1.f); }

// Sets the guide's own flag and tells the hook; the time scale is changed only by PauseTime.
void NewcomerGuide::SetGuidePause(bool pause) {
    guidePause_ = pause;
    if (pauseHook_) pauseHook_(pause);
}

void NewcomerGuide::TouristGameNew(int32_t touristId, std::function<void()> operationOver) {
    Log::Info(Str("touristId:", touristId));
    // A finished step shows no popup, but its callback still runs, so a chain of steps carries on.
    if (StepComplete(touristId)) {
        Log::Info(Str("touristId complete:", touristId));
        if (operationOver) operationOver();
        return;
    }
    // These steps count as complete even if their popup is never pressed. Others, such as 12, are
    // recorded only in Click.
    if (MarkedAtOnce(touristId)) UserData::Instance().CompleteTouristInfoNew(touristId, true);
    if (touristId != 10) SetGuidePause(true);
    if (touristId == 1) ReportGuide(AnalyzeManager::Property::guide_phase, 1);
    if (touristId == 12) ReportGuide(AnalyzeManager::Property::guide_phase, 2);
    if (touristId == 18) ReportGuide(AnalyzeManager::Property::guide_phase, 3);

    auto show = std::make_shared<StepShow>();
    show->id = touristId;
    show->operationOver = std::move(operationOver);
    OpenStepPopup(std::move(show));
}

void NewcomerGuide::OpenStepPopup(std::shared_ptr<StepShow> show) {
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        // Shutting down: no popup can show, so the step is taken as pressed at once.
        Log::Warning(Str("guide: no view manager for step ", show->id, "; the step goes on without its popup"));
        Click(*show);
        return;
    }
    if (views->IsOpenedView(kStepPopup)) return;
    views->OpenView<View_Popup>(
        kStepPopup,
        [show](View_Popup* popup) {
            if (!popup) return;
            popup->SetText("text_Word", "ooo");
            Ref<View_Popup> self(popup);
            popup->SetButtonAction("btn_Close", [show, self] {
                if (show->done) return;
                // Closed before Click, because the callback run there may start another step, and
                // OpenStepPopup opens nothing while this popup counts as open.
                if (View_Popup* p = self.Get()) p->Close();
                NewcomerGuide::Instance().Click(*show);
                IOS_SDK::Event("xiayibu");
            });
            if (!ClosesByItself(show->id)) return;
            popup->Tasks()
                .Run([show, self]() -> Task<> {
                    co_await Delay(kTimedCloseMs, DelayType::Scaled);
                    if (show->done) co_return;  // pressed already: the popup may show another step by now
                    if (View_Popup* p = self.Get()) p->Close();
                    NewcomerGuide::Instance().Click(*show);
                })
                .Forget();
        },
        ViewGroup::Top);
}

void NewcomerGuide::Click(StepShow& show) {
    if (show.done) return;
    // Set before the callback runs, so a second call for this showing does nothing.
    show.done = true;
    PauseTime(false);
    UserData::Instance().CompleteTouristInfoNew(show.id, true);
    SetGuidePause(false);
    Log::Info(Str("touristId_Click:", show.id));
    if (show.operationOver) {
        // Runs last, after the pause is lifted: a callback that starts the next step sets the
        // pause again, and lifting it afterwards would undo that.
        std::function<void()> next = std::move(show.operationOver);
        next();
    }
}

// --- the reward popup -----------------------------------------------------------------------

void NewcomerGuide::ShowPlayerGuideRewardUI() {
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        Log::Warning("guide: no view manager for the reward popup");
        return;
    }
    views->OpenView<View_Popup>(
        kRewardPopup,
        [](View_Popup* popup) {
            if (!popup) return;
            NewcomerGuide& guide = NewcomerGuide::Instance();
            const int32_t stage = guide.GetGuideCurrID();
            ReportGuide(AnalyzeManager::Property::guide_reward, 1);
            // Stage 1 gives coins only, stage 2 adds 5 props, stage 3 adds 10, and stage 0 gives
            // nothing.
            const int32_t props = stage == 2 ? 5 : stage == 3 ? 10 : 0;
            popup->SetGameObjectActive("Award/text_Coin", stage != 0);
            popup->SetGameObjectActive("Award/text_Exp", false);
            popup->SetGameObjectActive("Award/text_Icon", props != 0);
            if (stage != 0) popup->SetText("Award/text_Coin", Str("<sprite=1>x", kRewardCoins));
            if (props != 0) popup->SetText("Award/text_Icon", Str("<sprite=3>x", props));

            // Shared by pointer, so copies of the button action see the same flag.
            auto granted = std::make_shared<bool>(false);
            Ref<View_Popup> self(popup);
            popup->SetButtonAction("button_Middle", [self, stage, props, granted] {
                if (*granted) return;  // a second press before the close lands grants nothing
                *granted = true;
                if (View_Popup* p = self.Get()) p->Close();
                NewcomerGuide& g = NewcomerGuide::Instance();
                // When the last step can still be entered it is shown first, and the map follows
                // from its callback; otherwise the map comes at once.
                if (!g.CanEntryGuide(kLastStep) || UserData::Instance().Skip() != 0) {
                    g.GuideToMap();
                } else {
                    g.TouristGameNew(kLastStep, [] {
                        NewcomerGuide::Instance().GuideToMap();
                        ReportGuide(AnalyzeManager::Property::guide_fishing_ground, 1);
                    });
                }
                // The award follows the stage captured when the popup was filled, so it matches
                // the amounts shown even if the last step has been completed since.
                if (stage == 0) return;
                UserData& user = UserData::Instance();
                user.ReceiveAwardByRewardId(10000, kRewardCoins);
                if (props != 0) user.ReceiveAwardByRewardId(kRewardPropId, props);
            });
        },
        ViewGroup::Default);
}

void NewcomerGuide::GuideToMap() {
    RectTransform* map = lobbyMapButton_ ? lobbyMapButton_() : nullptr;
    if (!map || !lobbyShowGuideClick_) {
        Log::Warning("guide: no lobby map button to point at");
        return;
    }
    // The map button draws, and takes presses, above the overlay.
    Canvas* own = map->gameObject().GetComponent<Canvas>();
    // Only a canvas added here gets the raised order; one already on the button keeps its own, and
    // both have override sorting turned on.
    if (!own) {
        own = map->gameObject().AddComponent<Canvas>();
        own->SetSortingOrder(ViewManager::kSortingOrder + 1);
    }
    own->SetOverrideSorting(true);
    lobbyShowGuideClick_(*map, kDown, 1);
}
