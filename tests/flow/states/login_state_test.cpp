// The login state: its screen and actions, the camera stack, the sea loop, and the road to the
// lobby with or without the real-name registration.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "platform/KVConfig.h"
#include "engine/scene/Camera.h"
#include "framework/SoundManager.h"
#include "flow/fsm/FSM_System.h"
#include "flow/states/State_System.h"
#include "tests/flow/states/FlowFixture.h"
#include "trip/Factory.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

// Checks the login screen itself, then the way from it to the lobby. The tests of this class start
// the game through Booted. The parameterised ones below start it themselves, because they need
// their own Android settings in place before the start scene loads. Whether the registration was
// asked for is read from the system machine's named action, either by its log line or by a counter
// put in its place.
class LoginStateTest : public test::FlowTest {};

TEST_F(LoginStateTest, TheLoginScreenOpensWithItsLoopAndEffectsAndRefusesALoginWithoutConsent) {
    State_Login* state = Booted();
    ASSERT_NE(state, nullptr);
    View_Login* view = state->view_Login.Get();
    ASSERT_NE(view, nullptr) << "the state keeps the screen it opened";
    EXPECT_EQ(view->gameObject().ParentObject(), Views().GroupRoot(ViewGroup::Default));
    // The sound and the effects are not tied to the screen being open, so they get a few frames to
    // arrive.
    E().RunFrames(10);
    EXPECT_EQ(SoundManager::Instance()->source1播放index(), 6) << "the sea ambience loops";
    EXPECT_EQ(Factory::Instance()->Templates().size(), 7u) << "the water effects are loaded";
    EXPECT_TRUE(log_.Contains("下载一些东西："));

    view->OpenAgreementLink("View_Popup_PrivacyPolicy");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_PrivacyPolicy"); }, 5));
    Tap("View_Popup_PrivacyPolicy/Pad/button_Middle");
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_PrivacyPolicy"); }, 5));

    view->Login();  // no consent yet
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) << log_.Dump();
    // Compares the state object itself, so leaving the login state would show.
    EXPECT_EQ(Main().CurrentState(), state) << "nothing else changes";
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(LoginStateTest, EnteringAgainKeepsOneScreenAndOneUiCameraInTheStack) {
    State_Login* state = Booted();
    ASSERT_NE(state, nullptr);
    // Kept to compare after the second entry: a newly built screen would have another address.
    View_Login* view = state->view_Login.Get();
    Main().Change<State_Login>();  // the developer action "state login"
    E().RunFrames(10);
    EXPECT_EQ(state->view_Login.Get(), view) << "the same screen, opened again";
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    // A second entry that stacked the camera again would make this 2.
    EXPECT_EQ(main->CameraStack().size(), 1u) << "the UI camera is stacked once";
    EXPECT_TRUE(main->StackContains(UICamera::Instance()->uicamera.Get()));
    // The login must still work after the second entry, which needs the screen's actions to be
    // bound again.
    LogIn(*state);
    EXPECT_TRUE(LobbyShown()) << "registered again by the new entry\n" << log_.Dump();
}

// Each row changes one condition of the registration from the case where all hold.
struct FinishCase {
    // Also becomes the test's name, with the characters that are not allowed replaced.
    const char* name;
    BuildProfile profile;
    bool verified;
    bool antiAddictionSwitch;
    SystemLanguage language;
    const char* packType;  // the Android channel's answer; "011" asks no real name
    bool registers;
};

class LoginFinishTest : public test::FlowTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LoginFinishTest, ReachesTheLobbyAndRegistersOnlyWhenEverythingAsks) {
    const FinishCase& c = GetParam();
    E().GetDevice().SetSystemLanguage(c.language);
    E().GetDevice().SetProfile(c.profile);
    // Installed for every profile, so that each row sets the channel's answer the same way. Booted
    // would install the default settings, and only for Android.
    AndroidNativeStandIn::Settings android;
    android.packType = c.packType;
    AndroidNativeStandIn::Install(E(), android);
    // This is the configured switch. The setter of the same name on UserData further down marks
    // the player as already verified.
    KVConfig::Instance().SetAntiAddiction(c.antiAddictionSwitch);
    ASSERT_TRUE(W().LoadScene("Start"));
    ASSERT_TRUE(E().RunUntil([] {
        auto* views = wrn::Assets::Scripts::View::ViewManager::Instance();
        return GlobalData::fSM_Main() && views && views->IsOpenedView("View_Login");
    }, 30)) << log_.Dump();
    // Set once the login screen is up and before the login, which is where the registration is
    // decided.
    UserData::Instance().SetAntiAddiction(c.verified);

    // The system state's registration action, when the start-up has registered it, logs each
    // run; otherwise a stand-in counts.
    int asked = 0;
    FSM_System* system = GlobalData::fSM_System();
    ASSERT_NE(system, nullptr);
    // An action that start-up registered must stay in place, since replacing it would lose the log
    // line counted below.
    if (!system->HasFSMAction("AntiAddiction"))
        system->SetFSMAction<std::function<void()>>("AntiAddiction", [&](std::function<void()>) { ++asked; });
    // Null when start-up left the system machine without this state, as in the editor.
    State_System* startedByStartUp = dynamic_cast<State_System*>(system->CurrentState());

    auto* state = dynamic_cast<State_Login*>(Main().CurrentState());
    ASSERT_NE(state, nullptr);
    LogIn(*state);
    ASSERT_TRUE(LobbyShown()) << c.name << "\n" << log_.Dump();
    // Each matching line adds 1. The counter and the log line exclude each other, because the
    // counter is installed only when no real action exists, so one registration gives 1 either
    // way.
    for (const LogLine& line : log_.Lines()) asked += line.text.starts_with("注册防沉迷方法");
    EXPECT_EQ(asked, c.registers ? 1 : 0) << c.name << "\n" << log_.Dump();
    if (c.registers) {
        EXPECT_NE(dynamic_cast<State_System*>(system->CurrentState()), nullptr) << "the system machine runs";
        if (startedByStartUp) {
            // A machine that has changed state would have a last state, so null proves that the
            // login left the running one alone.
            EXPECT_EQ(system->LastState(), nullptr) << "the running system state is not entered again";
        }
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

// The first row is the case where everything holds, and the iOS row registers too. Each of the
// other seven changes one thing and must reach the lobby unregistered.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginFinishTest,
    ::testing::Values(
        FinishCase{"all hold", BuildProfile::Android, false, true, SystemLanguage::ChineseSimplified, "111", true},
        FinishCase{"ios needs no flag", BuildProfile::IOS, false, true, SystemLanguage::ChineseSimplified, "111", true},
        FinishCase{"web", BuildProfile::WebGL, false, true, SystemLanguage::ChineseSimplified, "111", false},
        FinishCase{"editor", BuildProfile::Editor, false, true, SystemLanguage::ChineseSimplified, "111", false},
        FinishCase{"verified", BuildProfile::Android, true, true, SystemLanguage::ChineseSimplified, "111", false},
        FinishCase{"switch off", BuildProfile::Android, false, false, SystemLanguage::ChineseSimplified, "111", false},
        FinishCase{"english", BuildProfile::Android, false, true, SystemLanguage::English, "111", false},
        FinishCase{"traditional", BuildProfile::Android, false, true, SystemLanguage::ChineseTraditional, "111", false},
        FinishCase{"no real name asked", BuildProfile::Android, false, true, SystemLanguage::ChineseSimplified, "011",
                   false}),
    [](const ::testing::TestParamInfo<FinishCase>& info) {
        std::string n = info.param.name;
        // GoogleTest takes only letters, digits and underscores here, so "ios needs no flag"
        // becomes "ios_needs_no_flag". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
