/*
 * Runs the login step of the main state machine: it opens the login view, connects the view's
 * actions to static handlers and moves on to the lobby when login finishes. The view is delivered
 * to OnLoadView through a callback, so the handlers look up the machines through GlobalData
 * instead of holding a state pointer. Leaving the state undoes the finish action and the looping
 * effect that entering set up. Two text tests at the end are independent of this flow.
 */
#include "flow/states/State_Login.h"

#include <functional>

#include "platform/KVConfig.h"
#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/fsm/FSM_System.h"
#include "flow/states/State_System.h"
#include "lobby/State_Lobby.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"
#include "trip/Factory.h"
#include "trip/UICamera.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Login.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {
// The state the screen talks to: the main machine's current one, if it is this state.
State_Login* Current() {
    // Gives nullptr when there is no machine or it is in another state, so a view that arrives
    // after the state was left is not stored in it.
    FSM_Main* machine = GlobalData::fSM_Main();
    return machine ? dynamic_cast<State_Login*>(machine->CurrentState()) : nullptr;
}

std::string Localized(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// A popup's middle button closes it.
void CloseOnMiddle(View_Popup* popup) {
    if (!popup) return;
    // The handler keeps a Ref and checks it at the click, so a popup that is already gone is
    // skipped.
    Ref<View_Popup> self = popup;
    popup->SetButtonAction("button_Middle", [self] {
        if (View_Popup* p = self.Get()) p->Close();
    });
}
}  // namespace

void State_Login::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    // Each entry would stack the UI camera again: it is added only while absent.
    if (GameObject* cameraObject = GameObject::FindByName("Main Camera"))
        if (Camera* main = cameraObject->GetComponent<Camera>())
            if (UICamera* ui = UICamera::Instance(); ui && ui->uicamera && !main->StackContains(ui->uicamera.Get()))
                main->CameraStack().push_back(ui->uicamera);
    if (ViewManager* views = ViewManager::Instance())
        views->OpenView<View_Login>("View_Login", &State_Login::OnLoadView, ViewGroup::Default);
    // ExitState stops the loop by the same number; change both together.
    GlobalData::OnLoopFXPlay(6);
    if (Factory* factory = Factory::Instance()) factory->加载特效();
}

void State_Login::OnLoadView(View_Login* view) {
    // Done before the null check, so the object is removed even when no view was delivered.
    if (GameObject* download = GameObject::FindByName("WebglDownload")) Destroy(download);
    if (!view) return;
    if (State_Login* state = Current()) state->view_Login = view;
    view->SetAction<std::string>("OpenAgreement", [](const std::string& key) { OnOpenAgreement(key); });
    view->SetAction("Login_Failed", [] { Login_Failed(); });
    view->SetAction("Login_Finish", [] { Login_Finish(); });
}

void State_Login::OnOpenAgreement(const std::string& key) {
    // The key sent by the screen is used directly as the name of the view to open.
    if (ViewManager* views = ViewManager::Instance()) views->OpenView<View_Popup>(key, &CloseOnMiddle, ViewGroup::Default);
}

void State_Login::Login_Failed() {
    View_Popup::OpenMessage(Localized(43102), Localized(43175), Localized(43032));
}

// Each test can only rule registration out, and the first that does decides. The stored flag is
// the one RealNameClient sets for an adult result; a minor or unverified result does not set it
// there, so such a player can be asked again.
bool State_Login::NeedsRegistration() {
    if (PlatformUtility::IsWebGL() || PlatformUtility::IsEditor()) return false;
    if (UserData::Instance().AntiAddiction()) return false;
    if (!KVConfig::Instance().AntiAddiction()) return false;
    if (LocalizationManager::GetLangTypeBySystem() != LangType::simplified) return false;
    if (PlatformUtility::IsAndroid()) {
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        // On Android the bridge has the last word, and without a bridge nothing is asked.
        return bridge && bridge->showRealName;
    }
    return true;
}

void State_Login::Login_Finish() {
    FSM_Main* main = GlobalData::fSM_Main();
    if (!main) return;
    if (NeedsRegistration()) {
        // Registration runs in the system machine beside the main one, so the change to the lobby
        // below happens whether or not it is needed.
        main->RunFSMAction<std::function<void()>>("AntiAddiction", std::function<void()>());
        // The start-up may have started it already; a second entry would register its
        // action twice, which the machine refuses, and leave the player at login.
        FSM_System* system = GlobalData::fSM_System();
        if (system && !dynamic_cast<State_System*>(system->CurrentState())) system->Start<State_System>();
    }
    main->Change<State_Lobby>();
}

void State_Login::ExitState() {
    // The view may be gone or never have loaded, and the action may be absent, so both are
    // checked. Once it is removed, a late finish from the screen cannot trigger another change to
    // the lobby.
    if (View_Login* view = view_Login.Get())
        if (view->HasAction("Login_Finish")) view->RemoveAction("Login_Finish");
    GlobalData::OnLoopFXStop(6);
}

// Accepts only the digits '0' to '9': "007" passes, while an empty string, "-1" and "1.5" do not.
bool State_Login::IsNumeric(const std::string& str) {
    if (str.empty()) return false;
    for (unsigned char c : str)
        if (c < '0' || c > '9') return false;  // a byte outside ASCII is no digit either
    return true;
}

bool State_Login::IsChinese(const std::string& str) {
    if (str.empty()) return false;
    // True when no byte is ASCII, so one Latin letter, digit or space fails the whole text; which
    // script the other bytes belong to is not examined. The unsigned type matters: as signed char,
    // bytes from 0x80 up would be negative and fail this test.
    for (unsigned char c : str)
        if (c < 0x80) return false;
    return true;
}
