// The system state: the registration popup, its results and reward, the switch, and the
// minors' daily limit of a trip with the wall clock moved by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/KVConfig.h"
#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/net/WebClient.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/DebugAction.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_System.h"
#include "fishing/MinorsPlayLimit.h"
#include "flow/realname/RealNameClient.h"
#include "flow/states/State_System.h"
#include "tests/common/GameFixture.h"
#include "tests/common/FakeRealNameService.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"
#include "framework/RunFlags.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Each key serves twice: as the view's name in the manager and as the root of the paths that Tap
// presses.
constexpr const char* Registration = "View_Popup_14+";
constexpr const char* Message = "View_Popup_Single";

// Ticks a system machine on the fixed step, as the global service object does.
class SystemTicker : public Behaviour {
public:
    // Not owned. While it is null a step does nothing.
    FSM_System* machine = nullptr;

protected:
    void FixedUpdate() override {
        if (machine) machine->Update(Time::DeltaTime());
    }
};

// Runs the system state on a machine of its own, without the login flow, against a fake
// verification service. Start hangs a ticker in the world and starts the machine; Submit fills in
// the popup and waits for the answer; Opens and Shown read back what the player saw. A test sets
// the player data, the switch and the server's answer before the step that reads them. The daily
// limit tests at the end need no machine and call MinorsPlayLimit directly.
class SystemStateTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Android);
        // The service comes first, because its address is known only once it exists. The client
        // must have that address before anything is submitted.
        server_ = std::make_unique<test::FakeRealNameService>();
        RealNameClient::SetBaseAddress(server_->BaseUrl());
        // The tests overwrite player data right after SetUp, so the load has to be finished by
        // then. The task is a local and must live until it is done.
        Task<> load = UserData::Instance().加载玩家数据();
        ASSERT_TRUE(RunUntilWall([&] { return load.IsDone(); })) << log_.Dump();
        ASSERT_NE(GlobalData::Instance(), nullptr);
        views_ = ViewManager::Instance();
        ASSERT_NE(views_, nullptr);
    }
    void TearDown() override {
        // The ticker still holds a plain pointer to the machine, so no frame may run between this
        // reset and the engine's.
        machine_.reset();
        engine_.reset();  // idle connections would hold the server's shutdown
        server_.reset();
        test::GameTest::TearDown();
    }
    void Start() {
        GameObject* g = GameObject::Create("SystemTicker");
        // The pointer is set before the machine starts, so the first fixed step already updates
        // it. Call Start once in a test: a second call would add a second ticker and update the
        // machine twice a step.
        g->AddComponent<SystemTicker>()->machine = machine_.get();
        machine_->Start<State_System>();
    }
    void Answer(int status, const char* id) {
        (void)id;
        server_->AnswerStatus(status);
    }
    // Sends a raw body, for answers that are not a well-formed status.
    void AnswerText(std::string text) { server_->Answer(std::move(text)); }
    bool Opened(const char* key) { return views_->IsOpenedView(key); }
    bool RunUntilOpen(const char* key) {
        // The result is taken before the extra half second, which runs even if the view never
        // opened. Buttons can be pressed once this returns true.
        bool open = E().RunUntil([&] { return Opened(key); }, 5);
        E().RunFor(0.5);  // the pop-in
        return open;
    }
    // The view must be visible: the cast's result is dereferenced without a check, so make sure it
    // is open first.
    View_Popup& Popup(const char* key) { return *dynamic_cast<View_Popup*>(views_->FindVisableView(key)); }
    InputField& Field(const char* name) {
        return *Popup(Registration).gameObject().Find(Str("Pad/", name))->GetComponent<InputField>();
    }
    void Tap(const std::string& path) {
        UiPressResult pressed = UiInput::Current()->Press(path);
        ASSERT_TRUE(pressed.ok) << path << ": " << pressed.reason;
        // The press is delivered by the next frame, so without this step the caller would see no
        // effect yet.
        E().Step();
    }
    // Types an entry and submits it; waits for the answer when one is asked for.
    void Submit(const std::string& name, const std::string& number, bool awaitAnswer = true) {
        Field("IdentityCardName").SetText(name);
        Field("IdentityCardNumber").SetText(number);
        int before = log_.Count(LogLevel::Info);
        (void)before;
        // Looked up before the tap, so the wait below reads the flag of the state that took the
        // entry.
        auto* state = dynamic_cast<State_System*>(machine_->CurrentState());
        Tap(Str(Registration, "/Pad/button_Middle"));
        // Pass false when nothing will be sent, or when the test wants the request still pending
        // on return.
        if (awaitAnswer) {
            ASSERT_TRUE(RunUntilWall([&] { return !state->verifying; })) << log_.Dump();
            // Leaves time for the popup that follows the answer to open or close.
            E().RunFor(0.5);
        }
    }
    // Counts openings of the registration popup over the whole run by its log line. Tests compare
    // the count before and after a step, since it never goes back.
    int Opens() {
        int n = 0;
        for (auto& l : log_.Lines()) n += l.text == "oooooo1";
        return n;
    }
    std::string Shown(const char* key, const char* path) {
        // Searches below the named object, so the path may name a button or an image that merely
        // contains the text.
        return Popup(key).gameObject().Find(Str("Pad/", path))->GetComponentInChildren<Text>(true)->GetText();
    }
    static std::string T(int id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

    std::unique_ptr<test::FakeRealNameService> server_;
    ViewManager* views_ = nullptr;
    std::unique_ptr<FSM_System> machine_ = std::make_unique<FSM_System>();
};

// The service answers status 0 for this number and for the minor's alike, so the client has to
// tell the two apart by the number itself.
constexpr const char* AdultId = "110101199001010015";
constexpr const char* MinorId = "110101201001010015";

TEST_F(SystemStateTest, AnUnregisteredPlayerMeetsThePopupOnceAndEachCloseReopensIt) {
    RunFlags::SetDevelopmentBuild(true);  // its developer action is offered in development builds only
    Start();
    ASSERT_TRUE(RunUntilOpen(Registration)) << log_.Dump();
    // Two more seconds of ticks with the popup already open; a state that opened it on every tick
    // would raise the count.
    E().RunFor(2);
    EXPECT_EQ(Opens(), 1) << "the tick opens it once";
    EXPECT_TRUE(machine_->HasFSMAction("AntiAddiction"));
    for (const char* panel : {"button_rewardImage", "button_instructionsImage", "button_ensureImage"})
        EXPECT_FALSE(Popup(Registration).gameObject().Find(Str("Pad/", panel))->ActiveSelf()) << panel;
    // The button shows its panel, and a tap on the panel itself hides it again.
    Tap(Str(Registration, "/Pad/button_reward"));
    EXPECT_TRUE(Popup(Registration).gameObject().Find("Pad/button_rewardImage")->ActiveSelf());
    Tap(Str(Registration, "/Pad/button_rewardImage"));
    EXPECT_FALSE(Popup(Registration).gameObject().Find("Pad/button_rewardImage")->ActiveSelf());

    for (int close = 1; close <= 2; ++close) {
        Tap(Str(Registration, "/Pad/close"));
        ASSERT_TRUE(RunUntilOpen(Registration));
        // One opening at the start plus one for each close: 2 after the first, 3 after the second.
        EXPECT_EQ(Opens(), 1 + close);
    }
    // The developer action opens it with no close action: a close just closes it.
    std::function<void()> action;
    TaskScope menu;
    // The listener has to be in place before the state is entered again below, because it is the
    // entry that offers the action.
    Connection c = DebugAction::AddActionEvent().AddListener(menu, [&](const std::string& n, std::function<void()> a) {
        if (n == "OpenAddcition") action = a;
    });
    machine_->Change<State_System>();
    ASSERT_TRUE(action);
    action();
    E().RunFor(1);
    Tap(Str(Registration, "/Pad/close"));
    // Long enough for a reopening to show, as in the loop above it came by itself after each
    // close.
    E().RunFor(2);
    EXPECT_FALSE(Opened(Registration));
}

TEST_F(SystemStateTest, BlankEntriesSendNothingAndEntriesAreSentWithoutSpacesInUpperCase) {
    Start();
    ASSERT_TRUE(RunUntilOpen(Registration));
    // One entry has only spaces for the name, the next only spaces for the number. Neither sends
    // anything, so there is no answer to wait for.
    Submit("   ", AdultId, false);
    Submit("张三", "  ", false);
    E().RunFor(1);
    EXPECT_EQ(server_->VerificationCount(), 0);
    Answer(2, AdultId);
    // The spaces around and inside the name go, and the final x becomes X. The number has exactly
    // 18 characters, so the field cuts nothing off.
    Submit(" 张 三 ", "11010119900101008x");  // the field takes 18 characters
    // An ASSERT, because the next line reads the first request.
    ASSERT_EQ(server_->VerificationCount(), 1);
    std::string body = server_->Verifications()[0].body;
    EXPECT_NE(body.find("&idNum=11010119900101008X"), std::string::npos) << body;
    // The name without its spaces, as UTF-8 in percent encoding: three bytes for each of the two
    // characters.
    EXPECT_NE(body.find("name=%E5%BC%A0%E4%B8%89&"), std::string::npos) << body;
    EXPECT_EQ(Shown(Registration, "image_log"), T(43176)) << "status 2: the inline message";
    EXPECT_TRUE(Opened(Registration));
}

TEST_F(SystemStateTest, TheRewardIsGrantedOnceAcrossTwoSuccesses) {
    Start();
    ASSERT_TRUE(RunUntilOpen(Registration));
    UserData& u = UserData::Instance();
    // The reward is checked as a difference from these values, so the new player's starting
    // amounts do not matter.
    int64_t coins = u.CoinCount();
    int32_t hook = u.Hook(), big = u.BigFishPropCount(), exp = u.EXPPropCount(), coinProp = u.CoinPropCount();
    Answer(0, AdultId);
    Submit("张三", AdultId);
    EXPECT_FALSE(Opened(Registration));
    ASSERT_TRUE(Opened(Message));
    EXPECT_EQ(Shown(Message, "text_Word"), T(43219));
    EXPECT_EQ(u.CoinCount(), coins + 888);
    EXPECT_EQ(u.Hook(), hook + 20);
    EXPECT_EQ(u.BigFishPropCount(), big + 10);
    EXPECT_EQ(u.EXPPropCount(), exp + 10);
    EXPECT_EQ(u.CoinPropCount(), coinProp + 10);
    // The mark that the reward has been given, which keeps the second success below from paying
    // again.
    EXPECT_EQ(u.CertificationAward(), 1);
    EXPECT_TRUE(u.AntiAddiction() && u.Is18Plus());
    Tap(Str(Message, "/Pad/button_Middle"));
    E().RunFor(1);
    EXPECT_FALSE(Opened(Message));
    EXPECT_FALSE(Opened(Registration)) << "a success does not run the close action";

    // The player is registered by now, yet the named action still opens the popup. The empty
    // function means there is no close action.
    machine_->RunFSMAction("AntiAddiction", std::function<void()>());
    ASSERT_TRUE(RunUntilOpen(Registration));
    Submit("张三", AdultId);
    // The same totals as after the first success, not twice the reward.
    EXPECT_EQ(u.CoinCount(), coins + 888) << "once per installation";
    EXPECT_EQ(u.Hook(), hook + 20);
}

TEST_F(SystemStateTest, AMinorGetsClearedFieldsAndANetworkFailureComesBackToThePopup) {
    Start();
    ASSERT_TRUE(RunUntilOpen(Registration));
    // Status 0 means the service accepted the entry, so the refusal here comes from the age.
    Answer(0, MinorId);
    Submit("李四", MinorId);
    EXPECT_TRUE(Opened(Registration));
    EXPECT_EQ(Field("IdentityCardName").GetText(), "");
    EXPECT_EQ(Field("IdentityCardNumber").GetText(), "");
    EXPECT_EQ(Shown(Registration, "image_log"), T(43220));
    // A minor's accepted entry is not stored as a registration.
    EXPECT_FALSE(UserData::Instance().AntiAddiction());

    // An answer that cannot be parsed is treated like a failed connection: the popup gives way to
    // a message, whose button leads back.
    AnswerText("not json");
    Submit("李四", AdultId);
    EXPECT_FALSE(Opened(Registration));
    ASSERT_TRUE(Opened(Message));
    EXPECT_EQ(Shown(Message, "text_Word"), T(43216));
    // Taken before the tap, so the checks below count only the openings that follow it.
    int opens = Opens();
    Tap(Str(Message, "/Pad/button_Middle"));
    ASSERT_TRUE(RunUntilOpen(Registration));
    EXPECT_FALSE(Opened(Message));
    EXPECT_EQ(Opens(), opens + 1);
    // The reopened popup keeps its close action: closing brings it back once more.
    Tap(Str(Registration, "/Pad/close"));
    ASSERT_TRUE(RunUntilOpen(Registration));
    EXPECT_EQ(Opens(), opens + 2);
}

TEST_F(SystemStateTest, ASecondSubmitWhileOneIsPendingIsRefused) {
    Start();
    ASSERT_TRUE(RunUntilOpen(Registration));
    Answer(1, AdultId);
    // Does not wait, so the request is still pending when the button is pressed again.
    Submit("张三", "110101199001010016", false);
    Tap(Str(Registration, "/Pad/button_Middle"));
    auto* state = dynamic_cast<State_System*>(machine_->CurrentState());
    ASSERT_TRUE(RunUntilWall([&] { return !state->verifying; }));
    E().RunFor(1);
    // The second tap sent nothing, and the first request still finished and showed its message.
    EXPECT_EQ(server_->VerificationCount(), 1);
    EXPECT_TRUE(log_.Has("实名认证: the last entry is still being verified")) << log_.Dump();
    EXPECT_EQ(Shown(Registration, "image_log"), T(43176));
}

TEST_F(SystemStateTest, TheSwitchOffOpensNothingAndRegistersNoAction) {
    // Set before the start, because the state reads the switch when it begins.
    KVConfig::Instance().SetAntiAddiction(false);
    Start();
    E().RunFor(2);
    EXPECT_FALSE(Opened(Registration));
    EXPECT_EQ(Opens(), 0);
    EXPECT_FALSE(machine_->HasFSMAction("AntiAddiction"));
    machine_->RunFSMAction("AntiAddiction", std::function<void()>());  // nothing
    E().RunFor(1);
    EXPECT_FALSE(Opened(Registration));
}

TEST_F(SystemStateTest, AStoredAdultIsNeverAskedAndAStoredMinorMeetsTheQuitPopup) {
    // Two separate facts: this one says the player is registered, the next that the player is an
    // adult. Both are needed for the state to stay silent.
    UserData::Instance().SetAntiAddiction(true);
    UserData::Instance().SetIs18Plus(true);
    Start();
    E().RunFor(2);
    EXPECT_FALSE(Opened(Registration));
    EXPECT_FALSE(Opened(Message));

    machine_->Stop();
    UserData::Instance().SetIs18Plus(false);
    // Starts the machine directly instead of through Start, as the ticker from the first run is
    // still in the world. The changed age is looked at when the state begins, hence the stop and
    // the new start.
    machine_->Start<State_System>();
    ASSERT_TRUE(RunUntilOpen(Message));
    EXPECT_EQ(Shown(Message, "text_Title"), T(43120));
    EXPECT_EQ(Shown(Message, "text_Word"), T(43121));
    Tap(Str(Message, "/Pad/button_Middle"));
    EXPECT_TRUE(E().QuitRequested());
}

TEST_F(SystemStateTest, TheFirstLoginRollsOverAtMidnight) {
    UserData& u = UserData::Instance();
    WallClock& clock = E().GetWallClock();
    u.Set今日首次登录时间(clock.UtcNow());
    UserData::Instance().SetIs18Plus(true);  // no popup in the way
    Start();
    // Lets the tick see the first day before the clock jumps.
    E().RunFor(0.5);
    DateTime first = u.今日首次登录时间();
    clock.Advance(TimeSpan::FromHours(30));  // local 12:00 → 18:00 the next day
    E().RunFor(0.5);
    DateTime rolled = u.今日首次登录时间();
    EXPECT_NE(rolled, first);
    // The stored time is in UTC, while the day changes at local midnight, so both sides are
    // compared as local dates.
    EXPECT_EQ(clock.ToLocal(rolled).Date(), clock.Now().Date());
}

// Within one day the tick rereads the document once something writes it.
TEST_F(SystemStateTest, AFirstLoginWrittenFromAnEarlierDayRollsOverAtTheNextTick) {
    UserData& u = UserData::Instance();
    WallClock& clock = E().GetWallClock();
    u.Set今日首次登录时间(clock.UtcNow());
    u.SetIs18Plus(true);
    Start();
    E().RunFor(0.5);
    // The clock does not move here, so a tick that looked only for a change of day would miss this
    // write.
    u.Set今日首次登录时间(clock.UtcNow().AddDays(-2));
    E().RunFor(0.1);
    EXPECT_EQ(clock.ToLocal(u.今日首次登录时间()).Date(), clock.Now().Date());
}

// --- the minors' daily limit -----------------------------------------------------------------

TEST_F(SystemStateTest, TheDailyLimitOpensTheQuitPopupOnceAndHoldsTheTrip) {
    UserData& u = UserData::Instance();
    WallClock& clock = E().GetWallClock();
    u.Set今日首次登录时间(clock.UtcNow());
    // Both times start at the present moment, so the play time is simply what the clock is
    // advanced by.
    u.Set上次离线的时间(clock.UtcNow());
    // One minute below the limit of an hour: the trip goes on and no popup appears.
    clock.Advance(TimeSpan::FromMinutes(59));
    EXPECT_FALSE(MinorsPlayLimit::HoldTrip());
    E().RunFor(1);
    EXPECT_FALSE(Opened(Message));

    clock.Advance(TimeSpan::FromMinutes(2));
    // The clock is now at 61 minutes. The calls stand for the steps of a trip: each must hold it,
    // though only the first may open the popup.
    for (int step = 0; step < 50; ++step) EXPECT_TRUE(MinorsPlayLimit::HoldTrip()) << "held on every step";
    ASSERT_TRUE(RunUntilOpen(Message));
    EXPECT_EQ(Shown(Message, "text_Title"), T(43120));
    EXPECT_EQ(Shown(Message, "text_Word"), T(43121));
    EXPECT_EQ(Shown(Message, "button_Middle"), T(43032));
    int shown = 0;
    for (auto& l : log_.Lines()) shown += l.text == "防沉迷: the daily play time is used up";
    // The log line is written along with the opening, so one line for fifty calls means one popup.
    EXPECT_EQ(shown, 1) << "opened once";
    Tap(Str(Message, "/Pad/button_Middle"));
    EXPECT_TRUE(E().QuitRequested());
}

TEST_F(SystemStateTest, TheDailyLimitSparesOtherLanguagesAndAdults) {
    UserData& u = UserData::Instance();
    WallClock& clock = E().GetWallClock();
    u.Set今日首次登录时间(clock.UtcNow());
    u.Set上次离线的时间(clock.UtcNow());
    // Over the limit from here on, so each false below is due to the one condition changed just
    // before it.
    clock.Advance(TimeSpan::FromMinutes(61));
    E().GetDevice().SetSystemLanguage(SystemLanguage::English);
    EXPECT_FALSE(MinorsPlayLimit::HoldTrip());
    E().GetDevice().SetSystemLanguage(SystemLanguage::ChineseSimplified);
    u.SetIs18Plus(true);
    EXPECT_FALSE(MinorsPlayLimit::HoldTrip());
    u.SetIs18Plus(false);
    KVConfig::Instance().SetAntiAddiction(false);
    EXPECT_FALSE(MinorsPlayLimit::HoldTrip());
    KVConfig::Instance().SetAntiAddiction(true);
    // With every condition back in place the trip is held, which proves that the exemptions above
    // made the difference.
    EXPECT_TRUE(MinorsPlayLimit::HoldTrip());
    // The limit itself is still allowed: one hour and one second is over, exactly one hour is not.
    EXPECT_TRUE(MinorsPlayLimit::OverLimit(DateTime(2026, 1, 1, 0, 0, 0), DateTime(2026, 1, 1, 1, 0, 1)));
    EXPECT_FALSE(MinorsPlayLimit::OverLimit(DateTime(2026, 1, 1, 0, 0, 0), DateTime(2026, 1, 1, 1, 0, 0)));
    // The hold above asks for the quit popup, so these frames let it run before the fixture is
    // torn down.
    E().RunFor(1);
}

}  // namespace
