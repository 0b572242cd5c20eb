/*
 * Runs the first screen from consent through login to the closing bar. Start wires the buttons and
 * the agreement links, while OnOpen decides whether the consent form shows and puts a short-lived
 * mask over the screen. A login press runs LoginTask, which checks consent, performs the channel
 * login on Android, raises "Login_Finish" and then starts the bar. OnClose adds the rest of the
 * bar and hides the object a little later; the open counter tells that late hide whether the
 * screen was opened again meanwhile.
 */
#include "ui/view/View_Login.h"

#include <algorithm>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"
#include "ui/view/ProgressText.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/HyperLinkRichText.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

// One list serves both the label's popupKeys and the check in OpenAgreementLink, so the two accept
// the same ids.
const std::vector<std::string>& View_Login::AgreementKeys() {
    static const std::vector<std::string> keys{"View_Popup_UserAgreement", "View_Popup_PrivacyPolicy"};
    return keys;
}

// Without a bridge the answer is false, so both the consent form and the consent check in
// LoginTask stay in force.
bool View_Login::ShowsNoPrivacyForm() {
    AndroidSDKTool* bridge = AndroidSDKTool::Instance();
    return bridge && bridge->isAndroidAndNoPrivacy();
}

// --- start, open, close ----------------------------------------------------------------------

void View_Login::Start() {
    if (Button* b = btn_Login.Get()) loginClicked_ = b->OnClick().AddListener(*this, [this] { Login(); });
    if (Button* b = btn_RightAge.Get()) rightAgeShown_ = b->OnClick().AddListener(*this, [this] { RightAge(true); });
    if (Button* b = btn_CloseRightAge.Get())
        rightAgeClosed_ = b->OnClick().AddListener(*this, [this] { RightAge(false); });
    if (Button* b = btn_SureRightAge.Get()) rightAgeSure_ = b->OnClick().AddListener(*this, [this] { RightAge(false); });
    if (::HyperLinkRichText* links = HyperLinkRichText.Get()) {
        links->popupKeys = AgreementKeys();
        linkAction_ = links->SetAction(*this, [this](const std::string& linkId) { OpenAgreementLink(linkId); });
    }
}

void View_Login::OnOpen() {
    // A HoldFullBar still waiting from the last close compares against this count and leaves the
    // new open visible.
    ++opens_;
    DebugAction::AddAction("dis agreement", [] { UserData::Instance().SetIsAgree(false); });
    UserData& user = UserData::Instance();
    // On WX consent is recorded without asking, and agreeBtn gets no handler.
    if (PlatformUtility::isWX()) {
        if (GameObject* form = formAgreement.Get()) form->SetActive(false);
        user.SetIsAgree(true);
    } else {
        // The form needs both conditions: a package that shows a privacy form and a player who has
        // not agreed. LoginTask tests the same pair, so a hidden form does not block the login.
        if (GameObject* form = formAgreement.Get()) form->SetActive(!ShowsNoPrivacyForm() && !user.IsAgree());
        // One handler however often the screen opens.
        if (MyBtn* b = agreeBtn.Get()) agreed_ = b->onClick().AddListener(*this, [this] { Agree(); });
    }
    if (MyBtn* b = disagreeBtn.Get())
        disagreed_ = b->onClick().AddListener(*this, [] {
            if (Engine* e = Engine::Current()) e->Quit();
        });
    // Started and not awaited, so OnOpen returns while the mask is still up.
    Tasks().Run([this] { return BlockTouches(); }).Forget();
}

Task<> View_Login::BlockTouches() {
    // Tied to the object, not to its activation: the mask closes even when the screen closes
    // within the 400 ms.
    if (ViewManager* views = ViewManager::Instance())
        co_await views->OpenViewAsync<View_GlobalMask>("View_GlobalMask", ViewGroup::Top);
    co_await Delay(kBlockMilliseconds);
    // The manager is looked up again because it may have gone during the wait.
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_GlobalMask");
}

void View_Login::OnClose() {
    // The full bar stays for a moment after the game flow has closed the screen.
    gameObject().SetActive(true);
    // A step of 1 is as long as the whole bar, so it fills from wherever FakeProgress got to, be
    // it 0 or 0.5.
    进度有变化(1);
    // Copied now, since the routine must compare with the count at the time of this close, not at
    // the time it wakes.
    const int opened = opens_;
    StartRoutine([this, opened] { return HoldFullBar(opened); });
}

Task<> View_Login::HoldFullBar(int openedAt) {
    co_await Delay(kFullBarMilliseconds);
    // Closing after the first open passes 1. If the screen opens again within the 200 ms, opens_
    // is 2 and the view stays shown; otherwise it is still 1 and the object is hidden.
    if (opens_ == openedAt) gameObject().SetActive(false);
}

void View_Login::Agree() {
    UserData::Instance().SetIsAgree(true);
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::user_agreement, {{AnalyzeManager::Property::agreement_check, 1}});
    if (GameObject* form = formAgreement.Get()) form->SetActive(false);
}

void View_Login::RightAge(bool isShow) {
    if (GameObject* panel = obj_RightAgePanel.Get()) panel->SetActive(isShow);
}

// The link id comes from the label's text, so it is checked against the list before it is handed
// to the login state as a popup key.
void View_Login::OpenAgreementLink(const std::string& linkId) {
    const auto& keys = AgreementKeys();
    if (std::find(keys.begin(), keys.end(), linkId) == keys.end()) {
        Log::Warning(Str("View_Login: the link '", linkId, "' names no agreement popup; ignored"));
        return;
    }
    RunAction("OpenAgreement", linkId);
}

// --- login -----------------------------------------------------------------------------------

void View_Login::Login() { Tasks().Run([this] { return LoginTask(); }).Forget(); }

// Each early return leaves the screen usable: the login button is still there for another press.
// On WX the action is raised alone, with no report and no bar.
Task<> View_Login::LoginTask() {
    if (PlatformUtility::isWX()) {
        RunAction("Login_Finish");
        co_return;
    }
    if (!ShowsNoPrivacyForm() && !UserData::Instance().IsAgree()) {
        RunAction("Login_Failed");
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::user_agreement, {{AnalyzeManager::Property::agreement_prompt, 1}});
        co_return;
    }
    if (PlatformUtility::IsAndroid() && !PlatformUtility::IsEditor()) {
        // Locked while the channel login is pending, so a second press cannot start another one.
        // It is unlocked on either result, and the button is fetched anew because the wait may
        // outlive it.
        if (Button* b = btn_Login.Get()) b->SetInteractable(false);
        bool ok = co_await AndroidLogin();
        if (Button* b = btn_Login.Get()) b->SetInteractable(true);
        if (!ok) co_return;  // the player may press again
    }
    // The action goes out before the reports and the bar, so its handler runs while the login
    // button is still showing.
    RunAction("Login_Finish");
    AnalyzeManager::ReportUserLogin(Engine::Current()->GetDevice().DeviceUniqueId());
    if (RunFlags::Instance().isNewPlay) AnalyzeManager::ReportEvent(AnalyzeManager::EventName::Game_Start, {{AnalyzeManager::Property::button_start, 1}});
    显示进度();
}

// A stored open id counts as logged in and skips the bridge. With neither an id nor a bridge the
// login fails, and LoginTask ends without "Login_Finish".
Task<bool> View_Login::AndroidLogin() {
    if (!UserData::Instance().OpenId().empty()) co_return true;  // known from an earlier login
    Log::Info("渠道登录");
    AndroidSDKTool* bridge = AndroidSDKTool::Instance();
    if (!bridge) co_return false;
    co_return co_await bridge->Login();
}

// --- bar -------------------------------------------------------------------------------------

void View_Login::显示进度() {
    if (Button* b = btn_Login.Get()) b->gameObject().SetActive(false);
    if (Slider* bar = 加载slider.Get()) bar->gameObject().SetActive(true);
    StartRoutine([this] { return FakeProgress(); });
}

// Counts frames, not time: 100 steps of 0.005 give 0.5, which takes about 1.7 s at 60 frames per
// second and longer at a lower rate. The other half is left for OnClose, so the bar does not look
// finished while the game is still moving on.
Task<> View_Login::FakeProgress() {
    for (int i = 0; i < kFakeSteps; ++i) {
        co_await NextFrame();
        进度有变化(kFakeStep);
    }
}

void View_Login::进度有变化(float f) { ProgressText::Advance(加载slider.Get(), 加载text.Get(), f); }

void View_Login::Declare(FieldsOf<View_Login>& f) {
    f.Field("btn_Login", &View_Login::btn_Login);
    f.Field("HyperLinkRichText", &View_Login::HyperLinkRichText);
    f.Field("btn_RightAge", &View_Login::btn_RightAge);
    f.Field("btn_CloseRightAge", &View_Login::btn_CloseRightAge);
    f.Field("btn_SureRightAge", &View_Login::btn_SureRightAge);
    f.Field("obj_RightAgePanel", &View_Login::obj_RightAgePanel);
    f.Field("formAgreement", &View_Login::formAgreement);
    f.Field("agreeBtn", &View_Login::agreeBtn);
    f.Field("disagreeBtn", &View_Login::disagreeBtn);
    f.Field("加载slider", &View_Login::加载slider);
    f.Field("加载text", &View_Login::加载text);
}
