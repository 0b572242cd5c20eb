#pragma once
// The game started from its start scene up to the login screen, and the steps from there to
// the lobby, which the game-flow tests share.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/states/State_Login.h"
#include "lobby/State_Lobby.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidNativeStandIn.h"
#include "tests/common/GameFixture.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Login.h"

namespace test {

class FlowTest : public GameTest {
protected:
    using ViewManager = wrn::Assets::Scripts::View::ViewManager;

    // Frames until the login screen shows; nullptr (with the log) when it does not.
    State_Login* Booted(engine::BuildProfile profile = engine::BuildProfile::Editor) {
        E().GetDevice().SetProfile(profile);
        if (profile == engine::BuildProfile::Android) AndroidNativeStandIn::Install(E(), {});
        EXPECT_TRUE(W().LoadScene("Start"));
        bool shown = E().RunUntil([] {
            ViewManager* views = ViewManager::Instance();
            return GlobalData::fSM_Main() && views && views->IsOpenedView("View_Login");
        }, 30);
        EXPECT_TRUE(shown) << log_.Dump();
        return shown ? dynamic_cast<State_Login*>(GlobalData::fSM_Main()->CurrentState()) : nullptr;
    }
    // Agrees and logs in from the shown login screen.
    void LogIn(State_Login& state) {
        View_Login* view = state.view_Login.Get();
        ASSERT_NE(view, nullptr);
        UserData::Instance().SetIsAgree(true);
        view->Login();
        E().Step();
    }
    // Frames until the lobby screen is open, loading screen closed.
    bool LobbyShown(double seconds = 10) {
        return E().RunUntil([] {
            ViewManager* views = ViewManager::Instance();
            return views && views->IsOpenedView("View_Lobby") && !views->IsOpenedView("View_Loading");
        }, seconds);
    }
    // Booted, logged in and in the lobby.
    bool InLobby(engine::BuildProfile profile = engine::BuildProfile::Editor) {
        State_Login* login = Booted(profile);
        if (!login) return false;
        LogIn(*login);
        bool shown = LobbyShown();
        EXPECT_TRUE(shown) << log_.Dump();
        return shown && dynamic_cast<State_Lobby*>(Main().CurrentState());
    }
    // A finger's tap on the object at the path, delivered in the next frame.
    void Tap(const std::string& path) {
        engine::UiPressResult pressed = engine::UiInput::Current()->Press(path);
        ASSERT_TRUE(pressed.ok) << path << ": " << pressed.reason;
        E().Step();
    }
    // How many analytics events of that name and properties this run reported.
    static int Reported(const std::string& name, const AnalyzeManager::Properties& properties) {
        int n = 0;
        for (const AnalyzeManager::Report& r : AnalyzeManager::Reports())
            n += r.kind == AnalyzeManager::ReportKind::Event && r.eventName == name && r.properties == properties;
        return n;
    }
    FSM_Main& Main() { return *GlobalData::fSM_Main(); }
    ViewManager& Views() { return *ViewManager::Instance(); }
};

}  // namespace test
