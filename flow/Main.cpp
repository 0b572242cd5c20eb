/*
 * Drives the start of the run as a chain of tasks: set up the global services while the loading
 * bar moves, log in through the Android channel where there is one, load the player's data, fill
 * the bar and start the main state machine. LoginSuccess is the gate between the two halves: the
 * first login and a retry both end there, and completing_ lets a single success through. A failed
 * login leaves the flow waiting on the retry button, while unreadable game data ends it.
 */
#include "flow/Main.h"

#include <cstdio>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/CheckExit.h"
#include "framework/DebugAction.h"
#include "flow/GlobalData.h"
#include "framework/SoundManager.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/fsm/FSM_System.h"
#include "fishing/MinorsPlayLimit.h"
#include "flow/states/State_Login.h"
#include "flow/states/State_System.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// "{0:P1}": percentage with one decimal, as "70.0%".
std::string Percent1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(v) * 100.0);
    return buf;
}
}  // namespace

void Main::Declare(FieldsOf<Main>& f) {
    f.Field("加载slider", &Main::加载slider);
    f.Field("加载text", &Main::加载text);
    f.Field("loginBtn", &Main::loginBtn);
}

float Main::BarValue() const {
    Slider* s = 加载slider.Get();
    return s ? s->Value() : 0.f;
}

// f is a step added to the bar, not a position: from an empty bar, 0.3 and then 0.2 show 50.0%.
void Main::进度有变化(float f) {
    Slider* s = 加载slider.Get();
    if (!s) return;
    s->SetValue(s->Value() + f);
    ShowProgressText();
}

void Main::ShowProgressText() {
    if (Text* t = 加载text.Get()) t->SetText(Percent1(BarValue()));
}

void Main::Start() { Tasks().Run([this]() { return StartTask(); }).Forget(); }

Task<> Main::StartTask() {
    _checkExit = World::Current()->FindObjectOfType<CheckExit>();
    if (Slider* s = 加载slider.Get()) s->SetValue(0);
    if (Button* b = loginBtn.Get()) b->gameObject().SetActive(false);

    GlobalData* global = GlobalData::Instance();
    try {
        co_await global->Init([this](float f) { 进度有变化(f); });
    } catch (const DataLoadError& e) {
        ShowDataFailed(e.what());
        co_return;
    }

    Time::SetTargetFrameRate(60);
    Time::SetTimeScale(1);
    // Connected before the first login is awaited, so the button already works if showLoginBtn
    // reveals it during the wait.
    if (Button* b = loginBtn.Get())
        retryClicked_ = b->OnClick().AddListener(*this, [this] { Tasks().Run([this]() { return Retry(); }).Forget(); });

    bool result = true;
    if (!PlatformUtility::IsEditor() && PlatformUtility::IsAndroid()) {
        result = co_await ChannelLogin();
        Log::Info(Str("登录:", TrueFalse(result)));
    }
    // iOS, web and mini-game builds have no channel login of their own here: they go on.
    LoginSuccess(result);
}

// Turns each outcome into a bool: a missing bridge or a cancelled answer counts as a failed login,
// so the caller can offer a retry instead of ending with an exception.
Task<bool> Main::ChannelLogin() {
    AndroidSDKTool* bridge = AndroidSDKTool::Instance();
    if (!bridge) co_return false;
    Task<bool> answer = bridge->Login();
    loginPending_ = true;
    bool result = false;
    try {
        result = co_await answer;
    } catch (const TaskCanceled&) {
        Log::Warning("登录: the channel bridge went away before it answered");
    }
    // Cleared after an answer and after a cancellation alike; left set, it would make every later
    // Retry return without asking.
    loginPending_ = false;
    co_return result;
}

// While an earlier login is still unanswered, this just hides the button and puts the percentage
// back in place of the failure line.
Task<> Main::Retry() {
    Log::Info("登录:again");
    if (Button* b = loginBtn.Get()) b->gameObject().SetActive(false);
    ShowProgressText();
    // Asking again would only fail the login still waiting; its awaiter goes on with its answer.
    if (loginPending_) co_return;
    bool result = co_await ChannelLogin();
    LoginSuccess(result);
}

void Main::ShowDataFailed(const std::string& why) {
    Log::Error(Str("游戏数据 cannot be read: ", why, "; the start stops here"));
    const auto& texts = Resources::Instance().tableLangDic();
    std::string line = texts.count(DataFailedTextId) ? LocalizationManager::Instance().GetStrByIdNew(DataFailedTextId)
                                                     : std::string(DataFailedFallback);
    if (Text* t = 加载text.Get()) t->SetText(line);
}

void Main::showLoginBtn() {
    Log::Info("登录:show");
    if (Button* b = loginBtn.Get()) b->gameObject().SetActive(true);
}

void Main::OnAndroidLogin() {
    Log::Info("登录:again1");
    if (AndroidSDKTool* bridge = AndroidSDKTool::Instance()) bridge->Login().Forget();
}

// May be called more than once: after a success has been accepted, a failure is ignored and a
// further success does no more than hide the button and refresh the text.
void Main::LoginSuccess(bool success) {
    if (!success) {
        if (completing_) return;  // the start-up went on after an earlier success
        // Without the button and a word why, the player would be stuck on the loading screen.
        showLoginBtn();
        if (Text* t = 加载text.Get())
            t->SetText(LocalizationManager::Instance().GetStrByIdNew(LoginFailedTextId));
        return;
    }
    // A success may come late, after the button was shown for a retry.
    if (Button* b = loginBtn.Get()) b->gameObject().SetActive(false);
    ShowProgressText();
    if (completing_) {
        Log::Warning("LoginSuccess: the start-up is already completing; second login ignored");
        return;
    }
    // Set before the task starts, so that a second answer arriving while the player's data loads
    // is already refused.
    completing_ = true;
    Tasks().Run([this]() { return LoginSuccessTask(); }).Forget();
}

Task<> Main::LoginSuccessTask() {
    co_await UserData::Instance().加载玩家数据();
    // Started after the data has loaded, because each push reads it.
    watchPush_ = StartRoutine([this] { return PushToWatch(); });
    // Grounds are loaded in Single mode, which unloads the first scene; this object must survive
    // that to keep its tick, its watch push and its saving on pause.
    DontDestroyOnLoad(&gameObject());
    FSM_Main* main = GlobalData::fSM_Main();
    FSM_System* system = GlobalData::fSM_System();
    // Lets code that knows the main machine reach the real-name action of the system machine,
    // which is looked up afresh on each call.
    main->SetFSMAction<std::function<void()>>("AntiAddiction", [](std::function<void()> onclose) {
        if (FSM_System* s = GlobalData::fSM_System()) s->RunFSMAction("AntiAddiction", onclose);
    });

    // Fills whatever Init left of the bar at a random 0.1 to 0.4 per second: from 70%, the last
    // 0.3 takes about 1.2 seconds at the average of 0.25.
    while (BarValue() < 1.f) {
        进度有变化(Random::UI().Range(0.1f, 0.4f) * Time::DeltaTime());
        co_await NextFrame();
    }
    co_await Delay(500);
    SoundManager::初始Mute();
    main->Start<State_Login>();

    AndroidSDKTool* bridge = PlatformUtility::IsAndroid() ? AndroidSDKTool::Instance() : nullptr;
    bool showRealName = bridge && bridge->showRealName;
    Log::Info(Str("状态:", TrueFalse(PlatformUtility::IsAndroid()), "_", TrueFalse(showRealName)));
    // iOS starts the system machine unconditionally, Android only when the bridge asks for the
    // real-name step; on other platforms it is not started here.
    if (PlatformUtility::IsIOS() || (PlatformUtility::IsAndroid() && showRealName)) system->Start<State_System>();

    RegisterDeveloperActions();
    Tasks().Run([this]() { return UpdateHook(); }).Forget();
    AnalyzeManager::TryInitAnalyze();
    // From here on OnApplicationPause takes effect; pauses during the start-up are ignored.
    start = true;
    if (bridge) loggedOut_ = bridge->onLogOutEvent.AddListener(*this, [] { Engine::Current()->Quit(); });
}

Task<> Main::UpdateHook() {
    for (;;) {
        co_await Delay(1000);
        UserData::Instance().UpdateHook();
    }
}

Task<> Main::PushToWatch() {
    // With the present constants the pushes come about 0.5, 5.5 and 10.5 seconds after the data
    // has loaded, and so on.
    co_await Delay(WatchFirstPushMs);
    for (;;) {
        UserData::Instance().ShowInfoToWatch();
        co_await Delay(WatchPushEveryMs);
    }
}

void Main::RegisterDeveloperActions() {
    DebugAction::AddAction("state login", [] {
        if (FSM_Main* m = GlobalData::fSM_Main()) m->Change<State_Login>();
    });
    DebugAction::AddAction("实名", [] { MinorsPlayLimit::OpenQuitPopup(); });
    DebugAction::AddAction("重置引导", [] {
        UserData::ResetPlayerGuid();
        UserData::Instance().SetExp(1);
        UserData::Instance().SetIsChangeMap(0);
    });
    DebugAction::AddAction("重置等级", [] { UserData::Instance().SetExp(1); });
    DebugAction::AddAction("重置所有", [] { Engine::Current()->GetSettings().DeleteAll(); });
    DebugAction::AddAction("重置金币", [] { UserData::Instance().SetCoinCount(0); });
    DebugAction::AddAction("清空体力", [] { UserData::Instance().SetHook(0); });
    DebugAction::AddAction("体力加10", [] { UserData::Instance().SetHook(UserData::Instance().Hook() + 10); });
}

// Saves on the way into the background, since a mobile system may end a paused application without
// a quit call.
void Main::OnApplicationPause(bool paused) {
    if (!start) return;
    if (CheckExit* c = _checkExit.Get()) c->ApplicationFocus(!paused);
    if (paused) UserData::Instance().保存玩家远程数据();
}

void Main::OnApplicationQuit() {
    // Ends the endless push loop before the last save.
    StopRoutine(watchPush_);
    if (CheckExit* c = _checkExit.Get()) c->ApplicationQuit();
    // Guarded inside: nothing is saved before the player's document has loaded.
    UserData::Instance().保存玩家远程数据();
}
