// The fishing state: its subscriptions over visits, the no-energy popup, pause and its ways
// out, the continue popup, the way back to the lobby with its requests, the minors' play-time
// popup, the save when it is left and the developer actions.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/RectTransform.h"
#include "fishing/MinorsPlayLimit.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "platform/KVConfig.h"
#include "tests/common/SaveWatch.h"
#include "tests/fishing/StateGameFixture.h"
#include "trip/InGameInfo.h"
#include "trip/TripScope.h"
#include "trip/View_Continue.h"

using namespace engine;

namespace {

// These tests begin with fishing already entered by the shared base fixture. They act through the
// state, the trip controller or a tapped button, then run frames until views open or close and
// read the outcome from the views, the time scale and the current state. A trip is told apart by
// its generation number, and tests that go to the lobby and want to fish again have to call
// GoFishing themselves.
class StateGameTest : public test::StateGameTest {
protected:
    // Zero stands for no trip. A changed number shows that a new trip has begun even though the
    // controller is the same object.
    uint64_t TripNumber() { return TheGame().Trip() ? TheGame().Trip()->Generation() : 0; }
    bool BackInLobby() { return dynamic_cast<State_Lobby*>(Main().CurrentState()) != nullptr; }
    // A failed assertion here ends this helper and not the test that called it, so the caller goes
    // on to its next line.
    void Leave() {
        Main().Change<State_Lobby>();
        ASSERT_TRUE(LobbyShown()) << log_.Dump();
    }
};

TEST_F(StateGameTest, EnteringLeavingAndEnteringAgainLeavesOneSubscriptionEach) {
    Leave();
    GoFishing();
    // The state has been entered twice by now. A count of 1 means that leaving removed the first
    // visit's listener; had it stayed, the count would be 2 and one event would be handled twice.
    EXPECT_EQ(GlobalData::Instance()->goRateEvent.ListenerCount(), 1);
    EXPECT_EQ(TheGame().energyEnoughEvent.ListenerCount(), 1);
    EXPECT_EQ(TheGame().energyNotEnoughEvent.ListenerCount(), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

// The hook count is the energy a cast draws on, and 4 is too little for one. LackHook follows the
// popup: it is set while the popup shows and cleared by its close, which is what lets a later lack
// open it again.
TEST_F(StateGameTest, ACastAtFourEnergyOpensTheNoHookPopupOnceAndItsCloseLetsItOpenAgain) {
    const std::string key = "View_Popup_NoHook";
    UserData::Instance().SetHook(4);
    TheGame().开始游戏();
    ASSERT_TRUE(RunUntilOpen(key)) << log_.Dump();
    EXPECT_TRUE(State()->LackHook);
    EXPECT_EQ(TextAt(key, "Pad/text_Title"), T(43102));
    EXPECT_EQ(TextAt(key, "Pad/text_Word"), T(43161));
    EXPECT_EQ(TextAt(key, "Pad/button_Left"), "领取体力");
    EXPECT_EQ(At(key, "Pad/button_Left")->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{0, -101}));
    EXPECT_FALSE(At(key, "Pad/button_Right")->ActiveSelf());
    EXPECT_EQ(UserData::Instance().Hook(), 4) << "nothing is spent";

    // A second lack while it shows does not fill it again.
    At(key, "Pad/text_Title")->GetComponent<Text>()->SetText("marked");
    // The title was overwritten by hand just before, so "marked" survives only if this second lack
    // leaves the open popup alone. The five frames give a refill time to show.
    TheGame().开始游戏();
    E().RunFrames(5);
    EXPECT_EQ(TextAt(key, "Pad/text_Title"), "marked");

    Tap(key + "/Pad/button_Close");
    ASSERT_TRUE(RunUntilClosed(key));
    EXPECT_FALSE(State()->LackHook);
    TheGame().开始游戏();
    ASSERT_TRUE(RunUntilOpen(key)) << "the next lack opens it again";
    // The real title is back in place of "marked", so reopening fills the popup anew.
    EXPECT_EQ(TextAt(key, "Pad/text_Title"), T(43102));
}

TEST_F(StateGameTest, TheNoHookLeftButtonLeavesForTheLobbyToOpenTheDailyWelfare) {
    UserData::Instance().SetHook(0);
    TheGame().开始游戏();
    ASSERT_TRUE(RunUntilOpen("View_Popup_NoHook")) << log_.Dump();
    // Cleared before the tap, so that finding it true in the lobby shows that the button set it.
    RunFlags::Instance().Lobby开启每日福利 = false;
    Tap("View_Popup_NoHook/Pad/button_Left");
    EXPECT_TRUE(BackInLobby());
    EXPECT_TRUE(RunFlags::Instance().Lobby开启每日福利);
    EXPECT_TRUE(RunUntilClosed("View_Popup_NoHook"));
    EXPECT_TRUE(RunUntilClosed("View_Game"));
    EXPECT_EQ(TheGame().Trip(), nullptr) << "the trip was dropped";
}

TEST_F(StateGameTest, RestartFromThePauseReopensTheScreenWithANewTripAtTimeScaleOne) {
    Screen().Pause();  // the pause button's action
    ASSERT_TRUE(RunUntilOpen("View_Pause")) << log_.Dump();
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(InGameInfo::m_bGamePause());
    const uint64_t before = TripNumber();
    // The address is kept to show that closing and reopening the view leaves the same screen
    // object in place, so pointers to it stay good over a restart.
    const View_Game* screen = &Screen();

    Tap("View_Pause/Panel/button_Restart");
    ASSERT_TRUE(RunUntilClosed("View_Pause"));
    // The wait ends at exactly two trips more: a trip numbered 5 before the tap has to become 7.
    // Staying at 6 would mean that the reload began no trip, and the 5 seconds would run out.
    ASSERT_TRUE(E().RunUntil([&] { return TripNumber() == before + 2; }, 5))
        << "restarted, then again by the screen's reload: " << TripNumber() - before;
    EXPECT_TRUE(Views().IsOpenedView("View_Game"));
    EXPECT_EQ(&Screen(), screen) << "the manager reuses the screen";
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(InGameInfo::m_bGamePause());
    EXPECT_EQ(TheGame().GetFightState(), FightState::Idel);
}

// Both ways out have to undo the freeze themselves. The time scale and the pause flag are static
// and outlive the popup and the state, so a scale left at 0 would freeze the lobby as well.
TEST_F(StateGameTest, ContinueAndReturnLeaveThePauseRunning) {
    Screen().Pause();
    ASSERT_TRUE(RunUntilOpen("View_Pause"));
    const uint64_t trip = TripNumber();
    Tap("View_Pause/Panel/button_Continue");
    ASSERT_TRUE(RunUntilClosed("View_Pause"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(InGameInfo::m_bGamePause());
    EXPECT_EQ(TripNumber(), trip) << "the same trip goes on";

    Screen().Pause();
    ASSERT_TRUE(RunUntilOpen("View_Pause"));
    Tap("View_Pause/Panel/buttonReturn");
    EXPECT_TRUE(BackInLobby());
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(InGameInfo::m_bGamePause());
    EXPECT_TRUE(RunUntilClosed("View_Pause"));
}

TEST_F(StateGameTest, TheScreensGroundAndAquariumButtonsLeaveWithTheirRequestForTheLobby) {
    struct Row {
        const char* action;
        // A pointer to member lets one loop clear, check and reset a different flag for each
        // button.
        bool RunFlags::*request;
    };
    for (const Row& r : {Row{"View_Game打开渔场", &RunFlags::Lobby开启渔场}, Row{"View_Game打开水族馆", &RunFlags::Lobby开启水族馆}}) {
        RunFlags::Instance().*r.request = false;
        Screen().RunAction(r.action);
        EXPECT_TRUE(BackInLobby()) << r.action;
        EXPECT_TRUE(RunFlags::Instance().*r.request) << r.action;
        RunFlags::Instance().*r.request = false;  // the aquarium would be entered otherwise
        ASSERT_TRUE(LobbyShown());
        // The action has left for the lobby, so fishing is entered again to give the next row a
        // screen to act on.
        GoFishing();
    }
}

TEST_F(StateGameTest, TheContinuePopupFreezesTimeOnceAndShowsThePlainHintOutsideTheGuide) {
    EquipInfo::Instance().TensionQuantity = 100;
    // 95 of 100 is a tension of 0.95, above the 0.9 at which the hint 43160 is chosen.
    EquipInfo::Instance().CurrTensionGage = 95;
    TheGame().onContinue.Invoke();
    ASSERT_TRUE(RunUntilOpen("View_Continue")) << log_.Dump();
    TheGame().PauseTur(false);
    TheGame().onContinue.Invoke();  // not a second popup, only the freeze
    EXPECT_EQ(Time::TimeScale(), 0.f);
    auto* popup = dynamic_cast<View_Continue*>(Views().FindVisableView("View_Continue"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->guide->ActiveSelf());
    EXPECT_FALSE(popup->guideNew->ActiveSelf());
    // The text sits under guideNew, which is inactive here; it is filled all the same and can be
    // read.
    EXPECT_EQ(TextAt("View_Continue", "guideNew/text"), T(43160)) << "a tension above 0.9";

    // A result closes it and fishing goes on.
    TheGame().onResult.Invoke(false);
    EXPECT_TRUE(RunUntilClosed("View_Continue"));
}

// --- the minors' play-time popup ------------------------------------------------------------

class PlayTimeTest : public StateGameTest {
protected:
    // The limit needs four things at once: a profile other than the editor, a player under 18, the
    // anti-addiction switch on, and a Simplified Chinese system. They are set after the base has
    // entered fishing, and a test spares the player by turning one of them round.
    void SetUp() override {
        StateGameTest::SetUp();
        // The editor never limits play time.
        E().GetDevice().SetProfile(BuildProfile::IOS);
        UserData::Instance().SetIs18Plus(false);
        KVConfig::Instance().SetAntiAddiction(true);
        E().GetDevice().SetSystemLanguage(SystemLanguage::ChineseSimplified);
    }
    // The profile goes back first, so the base tears down under the editor profile it was set up
    // with.
    void TearDown() override {
        E().GetDevice().SetProfile(BuildProfile::Editor);
        StateGameTest::TearDown();
    }
    WallClock& Clock() { return E().GetWallClock(); }
    // View_Popup_Single also carries other messages, so the title tells whether it is this one.
    // The open check comes first and keeps the title from being looked up in a closed view.
    bool PopupShown() { return Views().IsOpenedView("View_Popup_Single") && TextAt("View_Popup_Single", "Pad/text_Title") == T(43120); }
};

TEST_F(PlayTimeTest, NoPopupWithTheSwitchOffForAnAdultOrInAnotherSystemLanguage) {
    UserData& user = UserData::Instance();
    user.Set今日首次登录时间(Clock().UtcNow());
    user.Set上次离线的时间(Clock().UtcNow());
    // Both times now lie 61 minutes back, past the limit, so whatever keeps the popup away in a
    // row below is that row's reason alone.
    Clock().Advance(TimeSpan::FromMinutes(61));
    struct Row {
        const char* why;
        std::function<void(bool)> spare;  // true: spare the player; false: undo
    };
    const Row rows[] = {
        {"switch off", [](bool on) { KVConfig::Instance().SetAntiAddiction(!on); }},
        {"adult", [&](bool on) { user.SetIs18Plus(on); }},
        {"English system", [&](bool on) {
             E().GetDevice().SetSystemLanguage(on ? SystemLanguage::English : SystemLanguage::ChineseSimplified);
         }},
    };
    // A reason is undone and the next one applied with no frame in between, so the limit gets no
    // tick in which the player is unspared until the loop ends.
    for (const Row& r : rows) {
        r.spare(true);
        E().RunFor(1);
        EXPECT_FALSE(PopupShown()) << r.why;
        EXPECT_FALSE(MinorsPlayLimit::HoldTrip()) << r.why;
        r.spare(false);
    }
    // This is the counter-check: with the same times and the last reason undone the popup does
    // open, so the silence above came from the reasons.
    E().RunFor(0.5);
    EXPECT_TRUE(RunUntilOpen("View_Popup_Single")) << "the same minor without a reason to spare";
    EXPECT_TRUE(PopupShown());
}

// The offline time is looked at on every tick until it too is past the limit: a first look that
// found it too recent does not spare the player for the rest of the run.
TEST_F(PlayTimeTest, AMinorPastTheLimitGetsThePopupOnceTheOfflineTimeIsPastItToo) {
    UserData& user = UserData::Instance();
    user.Set今日首次登录时间(Clock().UtcNow());
    Clock().Advance(TimeSpan::FromMinutes(30));
    user.Set上次离线的时间(Clock().UtcNow());
    Clock().Advance(TimeSpan::FromMinutes(31));  // 61 since the login, 31 since offline
    E().RunFor(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_NE(TheGame().Trip(), nullptr);

    // Now 91 minutes since the login and 61 since the offline time, so both are past the limit.
    Clock().Advance(TimeSpan::FromMinutes(30));
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single")) << log_.Dump();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(TextAt("View_Popup_Single", "Pad/text_Word"), T(43121));
    EXPECT_TRUE(MinorsPlayLimit::HoldTrip());
    Tap("View_Popup_Single/Pad/button_Middle");
    EXPECT_TRUE(E().QuitRequested());
}

// --- leaving --------------------------------------------------------------------------------

TEST_F(StateGameTest, LeavingClosesItsViewsAndSavesThePlayerOnce) {
    Screen().Pause();
    ASSERT_TRUE(RunUntilOpen("View_Pause"));
    // Taken while the fishing state is current; its actions are looked at after the state has
    // gone.
    View_Game& screen = Screen();
    // Watching starts once the pause popup is open, so a save made on the way here is not counted.
    test::SaveWatch watch(E().GetDevice().DataDir());
    ASSERT_TRUE(watch.Ok());
    ASSERT_EQ(watch.Saves(), 0);
    Main().Change<State_Lobby>();
    // No frame has run since the change, so the save has to be made inside the change itself and
    // not on a later tick.
    EXPECT_EQ(watch.Saves(), 1);
    EXPECT_FALSE(screen.HasAction("Open_View_Pause")) << "the views' actions are cleared";
    EXPECT_TRUE(RunUntilClosed("View_Pause"));
    EXPECT_TRUE(RunUntilClosed("View_Game"));
}

// --- developer actions ----------------------------------------------------------------------

TEST_F(StateGameTest, TheTimeAndLogicActionsAreOfferedOnlyWhereDeveloperActionsAreOn) {
    // The listener writes into this map by reference. It is declared before the scope and the
    // connection, so it is destroyed after them.
    std::map<std::string, std::function<void()>> offered;
    TaskScope menu;
    Connection listening = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& name, std::function<void()> action) { offered[name] = std::move(action); });
    const char* names[] = {"slow", "recover", "pauseLogic", "ResumeLogic"};

    // The base entered fishing before the listener existed. The actions are offered on entry, so
    // the state has to be entered once more to collect them.
    Leave();
    GoFishing();
    for (const char* n : names) EXPECT_TRUE(offered.count(n)) << n;
    offered.at("slow")();
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    offered.at("recover")();
    EXPECT_EQ(Time::TimeScale(), 1.f);

    Leave();
    // The names from the first entry would otherwise still be here and hide what the second entry
    // offers.
    offered.clear();
    E().GetDevice().SetProfile(BuildProfile::IOS);
    RunFlags::SetDevelopmentBuild(false);
    GoFishing();
    for (const char* n : names) EXPECT_FALSE(offered.count(n)) << n << " in a release build";
    E().GetDevice().SetProfile(BuildProfile::Editor);
}

}  // namespace
