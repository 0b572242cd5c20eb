#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AppleWatchSupport.h"
#include "flow/CheckExit.h"
#include "framework/DebugAction.h"
#include "flow/GlobalData.h"
#include "flow/Main.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/fsm/FSM_System.h"
#include "flow/states/State_Login.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"
#include "flow/realname/RealNameClient.h"
#include "tests/common/GameFixture.h"
#include "tests/common/FakeRealNameService.h"

using namespace engine;

namespace {

// Shared steps for the start-up tests. The parameterized fixtures below derive from it, so they
// boot and wait in the same way.
class StartupTest : public test::GameTest {
protected:
    // Loads the first scene under a build profile, with the stand-in channel answering.
    void Boot(BuildProfile profile, AndroidNativeStandIn::Settings native = {}) {
        // The profile and the native answers come before the scene, because the components may ask
        // for both as soon as they load. A fatal assertion in here ends Boot, not the test that
        // called it.
        E().GetDevice().SetProfile(profile);
        AndroidNativeStandIn::Install(E(), native);
        ASSERT_TRUE(W().LoadScene("Start")) << log_.Dump();
        main_ = W().FindObjectOfType<Main>();
        ASSERT_NE(main_.Get(), nullptr);
    }
    // Usable from the first frame: while there is no machine, or it has no current state, the
    // result is simply false.
    bool InLoginState() {
        FSM_Main* m = GlobalData::fSM_Main();
        return m && dynamic_cast<State_Login*>(m->CurrentState()) != nullptr;
    }
    bool RunToLogin(double seconds = 30) {
        return E().RunUntil([&] { return InLoginState(); }, seconds);
    }
    // Counts lines, not occurrences: a line that holds the fragment twice still adds one.
    int LinesWith(std::string_view fragment) {
        int n = 0;
        for (auto& l : log_.Lines()) n += l.text.find(fragment) != std::string::npos;
        return n;
    }
    // Compares the whole method name, unlike LinesWith, which accepts a fragment.
    int CallsOf(const std::string& method) {
        int n = 0;
        for (auto& c : E().GetDevice().Native().Calls()) n += c.method == method;
        return n;
    }
    // Filled by Boot, so a test can use it only after that call.
    Ref<Main> main_;
};

TEST_F(StartupTest, AndroidLoginRunsToTheLoginStateInOrderAndTicks) {
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin()) << log_.Dump();
    int login = log_.IndexOf("登录:True");
    int data = log_.IndexOf("数据加载完成！");
    int state = log_.IndexOf("lastState:   currentState:State_Login");
    EXPECT_GE(log_.IndexOf("loginSuccessde***"), 0) << log_.Dump();
    EXPECT_FALSE(log_.Contains("desktop-player")) << "the open id is logged masked: " << log_.Dump();
    EXPECT_LT(log_.IndexOf("RunLoadConfig done"), login);
    EXPECT_LT(login, data);
    EXPECT_LT(data, state) << log_.Dump();
    EXPECT_TRUE(log_.Has("状态:True_True"));
    EXPECT_EQ(UserData::Instance().OpenId(), "desktop-player");
    EXPECT_GE(main_->加载slider->Value(), 1.f) << "the bar is full before the login state";
    EXPECT_TRUE(main_->start);
    EXPECT_EQ(CallsOf("Login"), 1);

    // The machines tick at the fixed-step rate; one-second energy ticks follow.
    auto* st = dynamic_cast<State_Login*>(GlobalData::fSM_Main()->CurrentState());
    int hooks = 0;
    TaskScope listeners;
    Connection hooked = UserData::Instance().Hook_UpdateEvent.AddListener(listeners, [&] { ++hooks; });
    // The count is taken relative to this value because the state may have ticked already while it
    // was being reached.
    int before = st->ticks;
    E().RunFor(1.0);
    // Fifty ticks in one second mean a fixed step of 0.02 s. The margin of one allows for where in
    // a step the second begins.
    EXPECT_NEAR(st->ticks - before, 50, 1);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

// Ticks of the login state seen from a fixed update.
class TickWatcher : public Behaviour {
public:
    // One entry for each fixed update that found the login state active, compared by index with
    // the samples of the hook below.
    std::vector<int> seen;

protected:
    // Steps before the login state leave no entry, so the list does not line up with the step
    // count from boot.
    void FixedUpdate() override {
        FSM_Main* m = GlobalData::fSM_Main();
        auto* st = m ? dynamic_cast<State_Login*>(m->CurrentState()) : nullptr;
        if (st) seen.push_back(st->ticks);
    }
};

// Enabled before the global service existed, a behaviour's fixed update still comes after the
// machines' tick of the same step: the tick is a phase of the step, not a place in enable order.
TEST_F(StartupTest, FixedUpdatesMadeBeforeTheGlobalServiceRunAfterTheMachineTick) {
    GameObject* early = GameObject::Create("early");
    // Boot loads a scene afterwards, and the watcher has to survive that to stay the earlier of
    // the two.
    DontDestroyOnLoad(early);
    TickWatcher* watcher = early->AddComponent<TickWatcher>();
    std::vector<int> beforeTick;
    TaskScope hooks;
    // Samples the same counter earlier in the step than the watcher does. If the hook reads 7, the
    // machine's tick makes it 8 and the watcher must read 8.
    Connection physics = E().AddHook(FramePhase::FixedStep, hooks, [&] {
        FSM_Main* m = GlobalData::fSM_Main();
        auto* st = m ? dynamic_cast<State_Login*>(m->CurrentState()) : nullptr;
        if (st) beforeTick.push_back(st->ticks);
    });
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin()) << log_.Dump();
    // Both lists restart together. In the step that entered the login state the hook may have
    // found no state while the watcher did, and that one extra entry would shift every later pair.
    beforeTick.clear();
    watcher->seen.clear();
    E().RunFrames(10);
    // Guards the loop below: with empty lists it would compare nothing and still pass.
    ASSERT_GE(beforeTick.size(), 5u);
    ASSERT_EQ(watcher->seen.size(), beforeTick.size());
    for (size_t i = 0; i < beforeTick.size(); ++i)
        EXPECT_EQ(watcher->seen[i], beforeTick[i] + 1) << "step " << i << ": the machine ticked in between";
}

TEST_F(StartupTest, FailedLoginShowsTheRetryButtonAndTheRetryCompletesOnce) {
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::LoginAnswer::Fail;
    Boot(BuildProfile::Android, native);
    E().RunFor(10);
    EXPECT_TRUE(log_.Has("登录:False"));
    EXPECT_FALSE(InLoginState());
    ASSERT_TRUE(main_->loginBtn);
    EXPECT_TRUE(main_->loginBtn->gameObject().ActiveInHierarchy()) << "a failed login must not leave a dead screen";
    std::string why = LocalizationManager::Instance().GetStrByIdNew(Main::LoginFailedTextId);
    EXPECT_EQ(main_->加载text->GetText(), why) << "the player is told why";
    EXPECT_EQ(why, "登录失败，请点击按钮重试");

    // Installing again replaces the answer for the retry; the scene and its Main stay the same, so
    // this is a second attempt within one run.
    native.login = AndroidNativeStandIn::LoginAnswer::Success;
    AndroidNativeStandIn::Install(E(), native);
    PointerEventData click;
    main_->loginBtn->OnPointerClick(click);
    EXPECT_TRUE(log_.Has("登录:again"));
    EXPECT_FALSE(main_->loginBtn->gameObject().ActiveSelf());
    EXPECT_NE(main_->加载text->GetText(), why) << "the retry shows the progress again";
    ASSERT_TRUE(RunToLogin()) << log_.Dump();
    // A second success while the first completion runs must not start the machines again.
    main_->LoginSuccess(true);
    E().RunFor(3);
    // Entering the state logs this text, so the number of lines is the number of times the machine
    // was started. The three seconds before it give a second start time to show.
    int starts = 0;
    for (auto& l : log_.Lines()) starts += l.text.find("currentState:State_Login") != std::string::npos;
    EXPECT_EQ(starts, 1);
}

// The parameter says whether the player taps the retry button while the first answer is still
// outstanding.
class StartupLateLoginTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartupLateLoginTest, ALateLoginIsWaitedForAndHidesTheButtonWhenItSucceeds) {
    bool tap = GetParam();
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::LoginAnswer::Late;
    Boot(BuildProfile::Android, native);
    // Once the channel has been asked, the login is pending; showing the button earlier would test
    // a different situation.
    ASSERT_TRUE(E().RunUntil([&] { return CallsOf("Login") == 1; }, 30));
    main_->showLoginBtn();  // the native side may offer the retry before the answer
    if (tap) {
        PointerEventData click;
        main_->loginBtn->OnPointerClick(click);
        EXPECT_TRUE(log_.Has("登录:again"));
        EXPECT_FALSE(main_->loginBtn->gameObject().ActiveSelf());
        // A few frames let a wrongly reported failure reach the log before its absence is checked.
        E().RunFrames(3);
        EXPECT_FALSE(log_.Contains("登录:False")) << "the pending login is not failed: " << log_.Dump();
    }
    ASSERT_TRUE(RunToLogin()) << log_.Dump();
    // Holds for both parameters: a tap during the wait joins the login already under way and does
    // not send another request.
    EXPECT_EQ(CallsOf("Login"), 1) << "the channel is asked once";
    EXPECT_EQ(LinesWith("登录:True"), 1);
    EXPECT_FALSE(log_.Contains("登录:False"));
    EXPECT_FALSE(main_->loginBtn->gameObject().ActiveSelf()) << "hidden once the login succeeded";
    EXPECT_FALSE(log_.Contains("second login ignored")) << "one completion, not a refused second one";
}

INSTANTIATE_TEST_SUITE_P(Retry, StartupLateLoginTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Tapped" : "NotTapped"; });

TEST_F(StartupTest, RetryWhileTheFirstCompletionRunsIsRefused) {
    Boot(BuildProfile::Android);
    // Stops in the short window after the login succeeded and before the login state is entered,
    // which is where a second completion could overlap the first.
    E().RunUntil([&] { return log_.Contains("登录:True"); }, 30);
    main_->LoginSuccess(true);  // the first completion is still filling the bar
    ASSERT_TRUE(RunToLogin());
    // Runs on past the login state, so that a second start arriving late would still be counted.
    E().RunFor(2);
    EXPECT_TRUE(log_.Contains("second login ignored"));
    int starts = 0;
    for (auto& l : log_.Lines()) starts += l.text.find("currentState:State_Login") != std::string::npos;
    EXPECT_EQ(starts, 1);
}

TEST_F(StartupTest, ABridgeThatGoesAwayBeforeItAnswersIsAFailedLogin) {
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::LoginAnswer::Never;
    Boot(BuildProfile::Android, native);
    ASSERT_TRUE(E().RunUntil([&] { return CallsOf("Login") == 1; }, 30));
    Destroy(&AndroidSDKTool::Instance()->gameObject());
    E().RunFrames(3);
    EXPECT_TRUE(log_.Has("登录:False")) << log_.Dump();
    EXPECT_TRUE(main_->loginBtn->gameObject().ActiveSelf()) << "the player can retry";
    EXPECT_EQ(main_->加载text->GetText(), LocalizationManager::Instance().GetStrByIdNew(Main::LoginFailedTextId));
}

TEST_F(StartupTest, PauseOrQuitBeforeTheDocumentLoadedSavesNothing) {
    // Progress from an earlier run must survive a quit during a login that never answers.
    E().GetSettings().SetString(UserData::DocumentKey, R"({"Exp":500})");
    AndroidNativeStandIn::Settings native;
    // With no answer the start-up stops short of loading the document, which is the condition this
    // test needs.
    native.login = AndroidNativeStandIn::LoginAnswer::Never;
    Boot(BuildProfile::Android, native);
    E().RunFor(5);
    // Goes through both occasions for saving, the pause and the quit, while there is no loaded
    // document to save.
    E().SetPaused(true);
    E().SetPaused(false);
    E().Quit();
    EXPECT_FALSE(UserData::Instance().IsLoaded());
    // Compares the raw text, so even a rewrite with equal content but other formatting would be
    // noticed.
    EXPECT_EQ(E().GetSettings().GetString(UserData::DocumentKey), R"({"Exp":500})");
    EXPECT_TRUE(log_.Has("手动退")) << "the quit is still reported";
}

TEST_F(StartupTest, PauseAfterStartUpSavesTheLoadedDocument) {
    E().GetSettings().SetString(UserData::DocumentKey, R"({"Exp":500})");
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin());
    // With the stored text removed, whatever is found under the key afterwards must have been
    // written by the pause.
    E().GetSettings().DeleteKey(UserData::DocumentKey);
    E().SetPaused(true);
    // The default "null" parses to a JSON null, so a save that did not happen shows up as a failed
    // comparison and not as a parse error.
    Json saved = Json::parse(E().GetSettings().GetString(UserData::DocumentKey, "null"));
    EXPECT_EQ(saved, UserData::Instance().Document());
    EXPECT_EQ(saved["Exp"], 500);
}

// What a profile is expected to give: the top inset of the safe area, and whether the system
// machine has a current state once the login state is reached.
struct ProfileCase {
    BuildProfile profile;
    float top;
    bool systemMachine;
};

class StartupProfileTest : public StartupTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(StartupProfileTest, EveryProfileReachesTheLoginStateWithoutAndroidCallsOffAndroid) {
    ProfileCase c = GetParam();
    Boot(c.profile);
    ASSERT_TRUE(RunToLogin()) << BuildProfileName(c.profile) << "\n" << log_.Dump();
    EXPECT_EQ(CallsOf("Login"), 0);
    EXPECT_EQ(CallsOf("getNotchHeight"), 0);
    EXPECT_FALSE(log_.Contains("登录:")) << "no channel login off Android";
    EXPECT_FLOAT_EQ(GlobalData::Instance()->屏幕安全区.top, c.top);
    // The system machine object exists under each of these profiles; the difference lies in
    // whether it was put into a state, which here is the case for IOS only.
    EXPECT_EQ(GlobalData::fSM_System()->CurrentState() != nullptr, c.systemMachine);
}

// Android is not in the list, since the expectation of zero native login and notch calls holds
// only off it.
INSTANTIATE_TEST_SUITE_P(Profiles, StartupProfileTest,
                         ::testing::Values(ProfileCase{BuildProfile::Editor, 20, false},
                                           ProfileCase{BuildProfile::IOS, 0, true},
                                           ProfileCase{BuildProfile::WebGL, 0, false},
                                           ProfileCase{BuildProfile::MiniGame, 0, false}),
                         [](const ::testing::TestParamInfo<ProfileCase>& i) {
                             return std::string(BuildProfileName(i.param.profile));
                         });

struct NotchCase {
    const char* text;
    float top;
};

class StartupNotchTest : public StartupTest, public ::testing::WithParamInterface<NotchCase> {};

TEST_P(StartupNotchTest, AndroidNotchTextBecomesTheTopInsetOrZero) {
    AndroidNativeStandIn::Settings native;
    native.notchHeight = GetParam().text;
    Boot(BuildProfile::Android, native);
    // Global initialisation is enough here, so the test does not wait for the login. The instance
    // is checked first because it does not exist in the earliest frames.
    ASSERT_TRUE(E().RunUntil([] { return GlobalData::Instance() && GlobalData::Instance()->isInited; }, 30));
    EXPECT_FLOAT_EQ(GlobalData::Instance()->屏幕安全区.top, GetParam().top) << "notch text '" << GetParam().text << "'";
}

// Only a plain, finite, non-negative decimal that uses up the whole text counts; the rest gives 0.
// The C strtod family would be laxer: it reads 12 from "12px", skips the blank in " 12", and takes
// "+12", "0x20", "inf" and "nan". Cases are named by index because texts such as "-4" cannot be
// part of a test name.
INSTANTIATE_TEST_SUITE_P(Notch, StartupNotchTest,
                         ::testing::Values(NotchCase{"132", 132}, NotchCase{"88.5", 88.5f}, NotchCase{"0", 0},
                                           NotchCase{"abc", 0}, NotchCase{"-4", 0}, NotchCase{"12px", 0},
                                           NotchCase{"inf", 0}, NotchCase{"-inf", 0}, NotchCase{"nan", 0},
                                           NotchCase{"1e999", 0}, NotchCase{"0x20", 0}, NotchCase{" 12", 0},
                                           NotchCase{"+12", 0}),
                         [](const ::testing::TestParamInfo<NotchCase>& i) { return "case" + std::to_string(i.index); });

TEST_F(StartupTest, DeveloperActionsReachASubscribedMenu) {
    std::vector<std::string> names;
    std::map<std::string, std::function<void()>> actions;
    TaskScope menu;
    auto record = [&](const std::string& n, std::function<void()> a) {
        names.push_back(n);
        actions[n] = a;
    };
    // The actions are announced during start-up, so a menu that subscribed after Boot could miss
    // them.
    Connection subscribed = DebugAction::AddActionEvent().AddListener(menu, record);
    PlatformUtility::SetDevelopmentBuild(true);
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin());
    // Compares names and order together; a new, missing or moved action fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"simplified", "tarditional", "english", "根据任务钓鱼", "评价", "OpenAddcition", "state login", "实名", "重置引导", "重置等级",
                                               "重置所有", "重置金币", "清空体力", "体力加10"}));
    // A key the game itself does not use shows that the action empties the whole store and not
    // just a list of known keys.
    E().GetSettings().SetInt("something", 1);
    actions["重置所有"]();
    EXPECT_FALSE(E().GetSettings().HasKey("something"));
    // The listener writes into local containers by reference, so the subscription must not outlast
    // this body.
    subscribed.Disconnect();
}

// A profile, the development flag, and whether developer actions are expected from that pair.
struct DebugCase {
    BuildProfile profile;
    bool development;
    bool offered;
};

class StartupDebugTest : public StartupTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(StartupDebugTest, DeveloperActionsAreOfferedOnlyInTheEditorOrADevelopmentBuild) {
    DebugCase c = GetParam();
    // Set in both directions, so the result does not depend on what an earlier test left behind.
    PlatformUtility::SetDevelopmentBuild(c.development);
    std::vector<std::string> names;
    TaskScope menu;
    Connection subscribed = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& n, std::function<void()>) { names.push_back(n); });
    Boot(c.profile);
    ASSERT_TRUE(RunToLogin()) << log_.Dump();
    EXPECT_EQ(GlobalData::CanDebug(), c.offered);
    // Counting, not searching, also catches an action that is offered twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "state login"), c.offered ? 1 : 0);
    if (!c.offered) {
        // The message is built only when the expectation fails, that is when names has an entry,
        // so front() is not called on an empty list.
        EXPECT_TRUE(names.empty()) << names.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, StartupDebugTest,
                         ::testing::Values(DebugCase{BuildProfile::Android, false, false},
                                           DebugCase{BuildProfile::Android, true, true},
                                           DebugCase{BuildProfile::Editor, false, true},
                                           DebugCase{BuildProfile::IOS, false, false}),
                         [](const ::testing::TestParamInfo<DebugCase>& i) {
                             // Android appears twice in the list, and test names within a suite
                             // must be unique; the suffix keeps the two apart.
                             const char* kind = i.param.development ? "Development" : "Release";
                             return Str(BuildProfileName(i.param.profile), kind);
                         });

class StartupPreloadTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartupPreloadTest, TemplatesAlreadyLoadedAddNoFakeProgress) {
    bool preloaded = GetParam();
    if (preloaded) {
        // Asking for the templates before Boot has them loaded by the time start-up wants them,
        // which leaves no loading time for fake steps to fill.
        ASSERT_TRUE(E().GetAssets().GetTemplate("View_Login"));
        ASSERT_TRUE(E().GetAssets().GetTemplate("View_Loading"));
    }
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::LoginAnswer::Never;  // the bar stays where Init left it
    Boot(BuildProfile::Android, native);
    ASSERT_TRUE(E().RunUntil([] { return GlobalData::Instance() && GlobalData::Instance()->isInited; }, 30));
    E().RunFrames(2);
    // The data load reports seven steps of 0.03; fake steps come on top while a template loads.
    if (preloaded) {
        // Seven steps of 0.03 add up to 0.21; the tolerance covers only float rounding.
        EXPECT_NEAR(main_->加载slider->Value(), 0.21f, 1e-5f);
    } else {
        // The margin of 0.001 is far above rounding error, so at least one real extra step is
        // needed to pass.
        EXPECT_GT(main_->加载slider->Value(), 0.21f + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, StartupPreloadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Preloaded" : "Loading"; });

TEST_F(StartupTest, FocusChangesAreReportedWithTheStampOfTheLastGain) {
    test::FakeRealNameService server;
    // Start-up itself posts the first focus report, so the address has to point at the local
    // server before Boot.
    RealNameClient::SetBaseAddress(server.BaseUrl());
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin());
    E().RunFor(3);  // clock moves on: the next gain has a new stamp
    E().SetFocus(false);
    E().SetFocus(true);
    // The service answers in real time while frames run back to back: wait on the wall.
    auto answered = [&] { return E().GetWeb().PendingCount() == 0 && server.Reports().size() >= 3; };
    // Bounded at 2000 rounds with a 2 ms sleep each, so at least four seconds are allowed before
    // the assertion below reports a missing answer.
    for (int i = 0; i < 2000 && !answered(); ++i) {
        E().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    E().RunFrames(2);
    ASSERT_TRUE(answered()) << log_.Dump();
    auto requests = server.Reports();
    std::string ai = GlobalData::AntiAddiction_AI();
    ASSERT_EQ(ai.size(), 32u);
    // Rebuilds the exact text of a post, so the comparison at the end also fixes field order and
    // formatting, which parsed JSON would hide.
    auto body = [&](int bt, const std::string& si) {
        return R"({"list":[{"no":1,"si":")" + si + R"(","bt":)" + std::to_string(bt) +
               R"(,"ct":2,"di":")" + ai + R"(","pi":""}]})";
    };
    // The three posts travel on their own connections, so the server may see them in any order:
    // the loss (bt 0) names the stamp of the first gain, and the two gains carry two stamps.
    std::vector<std::string> gains;
    std::string loss;
    // The conditional yields a reference to the string to assign to. Only the chosen branch runs,
    // so a loss does not append an empty entry to gains.
    for (auto& r : requests) {
        Json report = Json::parse(r.body)["list"][0];
        (report["bt"] == 0 ? loss : gains.emplace_back()) = report["si"].get<std::string>();
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
    }
    ASSERT_EQ(gains.size(), 2u) << "the start counts as a focus gain, and so does the regain";
    ASSERT_FALSE(loss.empty());
    // Arrival order says nothing, so the gain that shares its stamp with the loss is taken as the
    // first. If neither matches, the comparison of first and loss fails.
    std::string first = gains[0] == loss ? gains[0] : gains[1];
    std::string last = gains[0] == loss ? gains[1] : gains[0];
    EXPECT_EQ(first, loss) << "a loss carries the stamp of the last gain";
    EXPECT_NE(first, last);
    auto has = [&](const std::string& b) {
        return std::any_of(requests.begin(), requests.end(), [&](auto& r) { return r.body == b; });
    };
    EXPECT_TRUE(has(body(1, first)) && has(body(0, first)) && has(body(1, last)));
    // Sent and answered, with nothing of the body or the answer besides its error code.
    EXPECT_TRUE(log_.Has("上下线行为: on-line report sent") && log_.Has("上下线行为: off-line report sent"));
    EXPECT_TRUE(log_.Has("上线success:errcode 0") && log_.Has("下线success:errcode 0")) << log_.Dump();
    EXPECT_FALSE(log_.Contains(ai) || log_.Contains("answer-pi")) << log_.Dump();
}

TEST_F(StartupTest, APairedWatchGetsLevelCoinsAndEnergyFromHalfASecondAfterTheLoadEveryFiveSeconds) {
    Boot(BuildProfile::Editor);
    NativeChannel& native = E().GetDevice().Native();
    bool paired = true;
    // The lambda reads paired by reference, so changing the variable later connects or removes the
    // watch in the middle of the run.
    native.SetNativeQuery([&](const NativeCall& call) {
        return call.method == AppleWatchSupport::SupportedMethod && paired ? "true" : "";
    });
    std::vector<double> pushes;  // game time of each signalled change
    std::vector<std::vector<std::string>> contexts;
    std::vector<std::string> hooks;  // the energy at each push
    // Records what reaches the native side. The energy is noted at the moment of each push because
    // it can change while time passes.
    native.SetNativeSide([&](const NativeCall& call) {
        if (call.method == "watchShowContextChange") {
            pushes.push_back(Time::TimeSinceStart());
            hooks.push_back(std::to_string(UserData::Instance().Hook()));
        }
        if (call.method == "watchUpdateContext") contexts.push_back(call.args);
    });
    ASSERT_TRUE(E().RunUntil([] { return UserData::Instance().IsLoaded(); }, 30)) << log_.Dump();
    const double loaded = Time::TimeSinceStart();
    // The first push is due half a second after the load, so values set now are the ones it must
    // carry.
    UserData::Instance().SetCoinCount(321);
    UserData::Instance().SetplayerLevel(4);
    // Pushes are due 0.5, 5.5 and 10.5 s after the load; 10.9 s includes the third and stays clear
    // of the next at 15.5.
    E().RunFor(10.9);
    ASSERT_EQ(pushes.size(), 3u) << log_.Dump();
    for (size_t i = 0; i < pushes.size(); ++i) EXPECT_NEAR(pushes[i] - loaded, 0.5 + 5.0 * i, 2.5 / 60) << i;
    EXPECT_EQ(CallsOf("watchInit"), 3);
    // Three pushes with three values each: level, coins and energy.
    ASSERT_EQ(contexts.size(), 9u);
    const std::vector<std::vector<std::string>> first(contexts.begin(), contexts.begin() + 3);
    EXPECT_EQ(first, (std::vector<std::vector<std::string>>{
                         {"Level", "4"}, {"CoinCount", "321"}, {"Hook", hooks[0]}}));

    paired = false;
    // Runs to about 15.9 s after the load, past the push due at 15.5.
    E().RunFor(5);
    EXPECT_EQ(pushes.size(), 3u) << "no watch, nothing sent";
    EXPECT_EQ(CallsOf("watchInit"), 3);

    // The watch is paired again so that the silence afterwards can only come from the quit. Eleven
    // seconds would hold two more pushes.
    paired = true;
    E().Quit();
    E().RunFor(11);
    EXPECT_EQ(pushes.size(), 3u) << "the pushes end with the application";
}

TEST_F(StartupTest, LoginLogsTheOpenIdMasked) {
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin());
    AndroidSDKTool* tool = AndroidSDKTool::Instance();
    ASSERT_NE(tool, nullptr);
    struct Case {
        std::string id;
        const char* logged;
    };
    const Case cases[] = {
        {"o7x9Kq2mZ", "loginSuccesso7***"},
        {"钓鱼人甲", "loginSuccess钓鱼***"},  // whole characters, not bytes
        {"ab", "loginSuccess***"},          // too short to show any of it
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, so a line from the previous id cannot satisfy the
        // check.
        log_.Clear();
        tool->Login().Forget();  // only an answer to a login that waits counts
        tool->LoginCallBack(Json{{"success", 1}, {"userId", c.id}}.dump());
        EXPECT_TRUE(log_.Has(c.logged)) << c.id << ": " << log_.Dump();
        EXPECT_EQ(UserData::Instance().OpenId(), c.id) << "stored whole";
    }
}

TEST_F(StartupTest, TrackerOfAReplacedSceneIsNeverTouched) {
    Boot(BuildProfile::Android);
    ASSERT_TRUE(RunToLogin());
    // Only Main's object is kept; destroy the tracker as a scene change would.
    Destroy(W().FindObjectOfType<CheckExit>());
    E().Step();
    // The test passes by getting through the pause and the quit; there is no value to compare
    // afterwards.
    E().SetPaused(true);  // would use a destroyed tracker
    E().Quit();
    SUCCEED();
}

TEST_F(StartupTest, DataTablesThatCannotBeReadTellThePlayerAndTheLogNamesWhere) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* logged;
    };
    // Two ways for the file to be unreadable: content that is no database, and a path that is no
    // regular file. A plain open of a FIFO for reading can wait for a writer, so it has to be
    // recognised beforehand.
    const Case cases[] = {
        {"damaged", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(4096, 'x'); },
         "table '渔具属性': file is not a database"},
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "game_tables.sqlite is a FIFO; not opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an engine that has not yet read any tables. The old one is destroyed
        // first so that two never exist together, and the new one knows no game components until
        // RegisterGame runs.
        engine_.reset();
        engine::EngineConfig config = test::TestConfig();
        config.dataDir = dataDir_;
        engine_ = std::make_unique<Engine>(config);
        RegisterGame(E());
        const std::filesystem::path db = dataDir_ / c.name / "game_tables.sqlite";
        std::filesystem::create_directories(db.parent_path());
        // An ASSERT inside make leaves only that lambda; the case carries on with the failure
        // recorded.
        c.make(db);
        // The path must be set before Boot, which starts the data load.
        Resources::Instance().SetDatabasePath(db);
        log_.Clear();
        Boot(BuildProfile::Android);
        // Runs for a fixed time because the login state is expected not to come, so there is
        // nothing to wait for.
        E().RunFor(5);
        EXPECT_FALSE(InLoginState());
        EXPECT_EQ(main_->加载text->GetText(), Main::DataFailedFallback) << "the texts are not there to say it";
        EXPECT_TRUE(log_.Contains("游戏数据 cannot be read: ")) << log_.Dump();
        EXPECT_TRUE(log_.Contains(c.logged)) << log_.Dump();
    }
}

TEST_F(StartupTest, TheDataFailedLineIsInEveryLanguageOfTheShippedTexts) {
    Json rows = Json::parse(std::ifstream(std::filesystem::path(FISHING_ASSET_DIR) / "data/lang.json"));
    int found = 0;
    // A missing column reads as an empty string and fails like an empty one.
    for (const Json& row : rows)
        if (row.value("langId", 0) == Main::DataFailedTextId) {
            ++found;
            for (const char* column : {"simplified", "traditional", "english"})
                EXPECT_FALSE(row.value(column, std::string()).empty()) << column;
        }
    // Exactly one row: with none the loop would have checked nothing, and with two the text would
    // be ambiguous.
    EXPECT_EQ(found, 1);
}

}  // namespace
