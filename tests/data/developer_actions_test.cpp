// The developer actions of the start-up that change the player's values.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "framework/DebugAction.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/states/State_Login.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/PlatformUtility.h"
#include "tests/common/GameFixture.h"
#include "tests/data/PlayerFixture.h"

using namespace engine;

namespace {

// Starts the game up to the login state, collects the developer actions as they are announced, and
// calls them by name to see what they leave in UserData and the settings. The listener and the
// development-build flag must be in place before the Start scene loads, or the actions are missed
// or never offered.
class DeveloperActionsTest : public test::GameTest {};

TEST_F(DeveloperActionsTest, ResetTheGuideLevelCoinsAndEnergy) {
    std::map<std::string, std::function<void()>> actions;
    playertest::Listening<const std::string&, std::function<void()>> listening(
        DebugAction::AddActionEvent(),
        [&](const std::string& name, std::function<void()> action) { actions[name] = std::move(action); });
    PlatformUtility::SetDevelopmentBuild(true);  // the actions are offered in development builds only
    E().GetDevice().SetProfile(BuildProfile::Android);
    AndroidNativeStandIn::Install(E(), {});
    ASSERT_TRUE(W().LoadScene("Start")) << log_.Dump();
    ASSERT_TRUE(E().RunUntil(
        [] {
            // The state machine may not exist yet in the first frames, so null means "keep
            // waiting".
            FSM_Main* m = GlobalData::fSM_Main();
            return m && dynamic_cast<State_Login*>(m->CurrentState()) != nullptr;
        },
        30))
        << log_.Dump();

    UserData& u = UserData::Instance();
    // Each value starts away from what its action leaves, so an action that does nothing fails.
    u.SetExp(5000);
    u.SetCoinCount(800);
    u.SetHook(42);
    u.SetIsChangeMap(1);
    u.CompleteTouristInfoNew(3, true);
    u.SetSkip(1);

    actions.at("体力加10")();
    EXPECT_EQ(u.Hook(), 52);
    actions.at("清空体力")();
    EXPECT_EQ(u.Hook(), 0);
    actions.at("重置金币")();
    EXPECT_EQ(u.CoinCount(), 0);
    actions.at("重置引导")();
    // The default of -1 tells an entry written as 0 from one that is missing.
    EXPECT_EQ(E().GetSettings().GetInt("NewTouristInfo_3", -1), 0);
    EXPECT_EQ(u.Skip(), 0);
    EXPECT_EQ(u.Exp(), 1);
    EXPECT_EQ(u.IsChangeMap(), 0);
    // The guide reset has already brought the experience to 1, so it is raised again to give the
    // level reset something to change.
    u.SetExp(5000);
    actions.at("重置等级")();
    EXPECT_EQ(u.Exp(), 1);
    EXPECT_FALSE(log_.Contains("not built yet")) << log_.Dump();
}

}  // namespace
