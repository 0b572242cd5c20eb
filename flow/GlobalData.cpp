/*
 * Starts the program up and holds state that several parts of it share. Init loads the
 * configuration and two view templates, creates the main and system machines and works out the
 * safe area; a fixed-tick hook then drives both machines. Guide questions are passed on to
 * NewcomerGuide, which reaches the trip's pause flag and the lobby through hooks set in OnInit.
 * The machines and the hashed device id live in a per-run RunState, so their accessors must cope
 * with its absence.
 */
#include "flow/GlobalData.h"

#include <charconv>
#include <cmath>

#include "platform/KVConfig.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "trip/InGameInfo.h"
#include "framework/SoundManager.h"
#include "framework/assets/AA.h"
#include "flow/fsm/FSM_Main.h"
#include "flow/fsm/FSM_System.h"
#include "ui/guide/NewcomerGuide.h"
#include "framework/realname/MD5Helper.h"
#include "flow/realname/RealNameClient.h"
#include "framework/singleton/RunServices.h"
#include "framework/util/Helper.h"
#include "lobby/View_Lobby.h"
#include "ui/widgets/MyBtn.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
// Shortest text that reads back as the same float ("20", "132.5").
std::string FloatText(float v) {
    // The shortest form of a float fits well within 32 characters, so the result's error code
    // needs no check.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The notch height the bridge reports: a finite, non-negative decimal number of pixels. Hex,
// "inf", "nan", a number too large for a float, a sign, blanks or units mean no notch.
float NotchHeight(const std::string& text) {
    float v = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, v);  // decimal whatever the locale
    // The whole text must be consumed: "132.5" gives 132.5, while "80px" stops at the "p" and
    // gives 0. An exponent is accepted, so "1e3" gives 1000.
    return error == std::errc() && stop == end && std::isfinite(v) && v > 0 ? v : 0.f;
}
}  // namespace

// Init fills this in two steps: the hash before its first wait, the machines after loading. In
// between, the state exists with both machine pointers null.
struct GlobalData::RunState {
    std::string antiAddictionAI;
    std::unique_ptr<FSM_Main> main;
    std::unique_ptr<FSM_System> system;
};

// Null before Init has built the machines, even if the run state already exists, so callers must
// check.
FSM_Main* GlobalData::fSM_Main() {
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->main.get() : nullptr;
}
FSM_System* GlobalData::fSM_System() {
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->system.get() : nullptr;
}
const std::string& GlobalData::AntiAddiction_AI() {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->antiAddictionAI : none;
}

GlobalData::GlobalData() : sensitivityWordHttpAddress(RealNameClient::TextCheckAddress()) {}
GlobalData::~GlobalData() = default;

void GlobalData::OnInit() {
    // The hook is in place before Init has finished; TickMachines ignores its calls until isInited
    // is set.
    machineTick_ = Loop::Current()->AddHook(FramePhase::FixedTick, *this, [this] { TickMachines(); });
    // The guide control lives in the framework; the pause flag and the lobby's map button
    // belong to the trip and the lobby, reached through hooks set once per run.
    NewcomerGuide& guide = NewcomerGuide::Instance();
    guide.SetGuidePauseHook([](bool pause) { InGameInfo::m_bGameGuidePause() = pause; });
    // Looks up the instance and its lobby on each call instead of capturing them, so the guide's
    // hooks find the current lobby, or null when there is none.
    auto lobby = [] {
        GlobalData* g = GlobalData::Instance();
        return g ? g->view_Lobby.Get() : nullptr;
    };
    guide.SetLobbyHooks(
        [lobby]() -> RectTransform* {
            View_Lobby* l = lobby();
            return l && l->btn_Map ? &RectTransform::Of(l->btn_Map->gameObject()) : nullptr;
        },
        [lobby](RectTransform& target, Vector2Int dir, float scale) {
            if (View_Lobby* l = lobby()) l->ShowGuideClick(target, dir, scale);
        });
}

// These answers come straight from the guide on each call; no copy is kept here that could go
// stale.
bool GlobalData::isInGuide() const { return NewcomerGuide::Instance().isInGuide(); }
bool GlobalData::IsNeedGuide() const { return NewcomerGuide::Instance().IsNeedGuide(); }
bool GlobalData::CanEntryGuide(int32_t id) const { return NewcomerGuide::Instance().CanEntryGuide(id); }
int32_t GlobalData::GetGuideCurrID() const { return NewcomerGuide::Instance().GetGuideCurrID(); }
bool GlobalData::CanTriggerMainTask() const { return NewcomerGuide::Instance().CanTriggerMainTask(); }
bool GlobalData::IsHaveTensionMin() const { return NewcomerGuide::Instance().IsHaveTensionMin(); }
bool GlobalData::IsHaveTensionMax() const { return NewcomerGuide::Instance().IsHaveTensionMax(); }
bool GlobalData::IsJerkStop() const { return NewcomerGuide::Instance().IsJerkStop(); }
bool GlobalData::IsShowPlayerGuideRewardUI() const { return NewcomerGuide::Instance().IsShowPlayerGuideRewardUI(); }
void GlobalData::TouristGameNew(int32_t id, std::function<void()> k) {
    NewcomerGuide::Instance().TouristGameNew(id, std::move(k));
}
void GlobalData::PauseTime(bool pause) { NewcomerGuide::PauseTime(pause); }
void GlobalData::ResetTaskComData() {
    fishId = 0;
    equipBuyId = -1;
    equipIntId = -1;
    skillId = 0;
    onEquipId = -1;
    isInten = false;
}
void GlobalData::ShowPlayerGuideRewardUI() { NewcomerGuide::Instance().ShowPlayerGuideRewardUI(); }

void GlobalData::OnDestroy() { MonoSingleton::OnDestroy(); }

void GlobalData::AppleDevice() { RunFlags::Instance().iOS = DeviceInfo::AppleDevice(); }

Task<> GlobalData::Init(std::function<void(float)> 进度callback) {
    AppleDevice();
    LoginTimeStamp = Helper::GetTimeStamp();
    const std::string& deviceId = Engine::Current()->GetDevice().DeviceUniqueId();
    // Stored before the first wait, so AntiAddiction_AI() already answers while the configuration
    // loads.
    Common::Singleton::InRun<RunState>().antiAddictionAI = MD5Helper::Md5Sum(deviceId);
    co_await Resources::Instance().RunLoadConfig(进度callback);

    auto login = AA::LoadAssetAsync<ObjectTemplate>("View_Login");
    auto loading = AA::LoadAssetAsync<ObjectTemplate>("View_Loading");
    float sum = 0;
    while (!login->IsDone() || !loading->IsDone()) {
        // Loading gives no real progress here, so the bar creeps by 0.1 to 0.3 per second until
        // about 0.5 has been added. At 0.2 per second that takes 2.5 s; afterwards the loop waits
        // on without moving it. The callback receives each increment, not the total.
        if (sum < 0.5f) {
            float step = Random::UI().Range(0.1f, 0.3f) * Time::DeltaTime();
            if (进度callback) 进度callback(step);
            sum += step;
        }
        co_await NextFrame();
    }

    RunState& run = Common::Singleton::InRun<RunState>();
    run.main = std::make_unique<FSM_Main>();
    run.system = std::make_unique<FSM_System>();
    SoundManager::SoundConfig();
    // Set only once both machines exist, because TickMachines takes this flag as leave to run
    // them.
    isInited = true;

    const ScreenProfile& screen = Engine::Current()->GetDevice().Screen();
    屏幕高 = static_cast<float>(screen.height);
    屏幕宽 = static_cast<float>(screen.width);
    屏幕安全区 = 屏幕安全区数据{0, 屏幕宽, 0, 屏幕高};
    float top = 0;
    // The editor is tested first and uses a fixed 20 pixels. A platform that is neither the editor
    // nor Android keeps 0.
    if (PlatformUtility::IsEditor()) {
        top = 20;
    } else if (PlatformUtility::IsAndroid()) {
        // Only the Android bridge knows the notch; a missing or garbled answer means none.
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        top = bridge ? NotchHeight(bridge->getTopOffset()) : 0.f;
    }
    Log::Info(Str("屏幕topOffset:", FloatText(top)));
    // Only the third value moves with the notch: a 1080 by 2400 screen with a 132.5 pixel notch
    // gives {0, 1080, 132.5, 2400}.
    屏幕安全区 = 屏幕安全区数据{0, 屏幕宽, top, 屏幕高};
    SetCurrentSafeArea(屏幕安全区);
}

void GlobalData::TickMachines() {
    // As a fixed update would: only while this component is on.
    if (!isInited || !IsActiveAndEnabled()) return;
    float dt = Time::DeltaTime();
    // The main machine goes first, so the system machine sees whatever it changed in the same
    // tick.
    if (FSM_Main* m = fSM_Main()) m->Update(dt);
    if (FSM_System* s = fSM_System()) s->Update(dt);
}

void GlobalData::OnApplicationFocus(bool focus) {
    // Only gaining focus renews the stamp. The report on losing focus carries the stamp from the
    // start of that stay, so the two can be paired.
    if (focus) LoginTimeStamp = Helper::GetTimeStamp();
    UserData& user = UserData::Instance();
    RealNameClient::LoginAndOut(1, LoginTimeStamp, focus ? 1 : 0, user.AntiAddiction() ? 0 : 2, AntiAddiction_AI(),
                                user.Anti_PI());
}

void GlobalData::TriggerGoRate() {
    if (goRateEvent.ListenerCount() > 0) goRateEvent.Invoke();
}

bool GlobalData::ShowGift_ShowShop() { return KVConfig::Instance().ShowGiftAndShop(); }
