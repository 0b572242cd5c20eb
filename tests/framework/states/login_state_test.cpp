// The login state opens the login screen from the start-up and hears its three named actions.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "framework/GlobalData.h"
#include "framework/fsm/FSM_Main.h"
#include "framework/states/State_Login.h"
#include "platform/AndroidNativeStandIn.h"
#include "tests/common/GameFixture.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Login.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

class LoginStateTest : public test::GameTest {
protected:
    // Goes through the real start-up until the login screen is open. Answers null when it does not
    // open within the limit or when the current state is another one, so callers must check the
    // result first.
    State_Login* Booted() {
        E().GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Install(E(), {});
        EXPECT_TRUE(W().LoadScene("Start"));
        bool shown = E().RunUntil([] {
            // Asked anew on each poll and tested for null, because the manager may not exist yet
            // in the early frames.
            ViewManager* views = ViewManager::Instance();
            return GlobalData::fSM_Main() && views && views->IsOpenedView("View_Login");
        }, 30);
        EXPECT_TRUE(shown) << log_.Dump();
        return shown ? dynamic_cast<State_Login*>(GlobalData::fSM_Main()->CurrentState()) : nullptr;
    }
};

TEST_F(LoginStateTest, TheStartUpShowsTheLoginScreenAndTheStateHearsItsActions) {
    State_Login* state = Booted();
    ASSERT_NE(state, nullptr);
    View_Login* view = state->view_Login.Get();
    ASSERT_NE(view, nullptr) << "the state keeps the screen it opened";
    EXPECT_EQ(view->gameObject().ParentObject(), ViewManager::Instance()->GroupRoot(ViewGroup::Default));

    view->OpenAgreementLink("View_Popup_PrivacyPolicy");
    view->Login();  // no consent yet
    E().Step();
    // The same call now takes the other path: without consent it reported Login_Failed, with
    // consent it reports Login_Finish.
    UserData::Instance().SetIsAgree(true);
    view->Login();
    E().Step();
    EXPECT_TRUE(log_.Has("State_Login: received OpenAgreement View_Popup_PrivacyPolicy")) << log_.Dump();
    EXPECT_TRUE(log_.Has("State_Login: received Login_Failed"));
    EXPECT_TRUE(log_.Has("State_Login: received Login_Finish"));
    // A login refused for lack of consent is a normal outcome and must not be logged as an error.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(LoginStateTest, EnteringAgainKeepsOneScreenWithItsActions) {
    State_Login* state = Booted();
    ASSERT_NE(state, nullptr);
    View_Login* view = state->view_Login.Get();
    GlobalData::fSM_Main()->Change<State_Login>();  // the developer action "state login"
    E().RunFrames(10);
    EXPECT_EQ(state->view_Login.Get(), view) << "the same screen, opened again";
    EXPECT_TRUE(ViewManager::Instance()->IsOpenedView("View_Login"));
    UserData::Instance().SetIsAgree(true);
    // Emptied after the second entry, so the line checked below can only come from the login that
    // follows.
    log_.Clear();
    view->Login();
    E().Step();
    EXPECT_TRUE(log_.Has("State_Login: received Login_Finish")) << "registered again by the new entry\n" << log_.Dump();
}

}  // namespace
