/*
 * Runs the iOS bridge from start-up to teardown: Start reads the keys, makes sure both helper
 * components exist, subscribes to the aggregator and only then starts it. Aggregator events carry
 * a zone name, and the handlers compare it with VideoZone so that other ads cannot touch the
 * rewarded-video state. That state is shared by ShowVideo, OnComplete, OnSkip and OnClose: the
 * first stores a callback, and the other three decide whether it is paid or dropped. Messages from
 * the maker's tools come back through callbacks set in Start and end in the rating, feedback and
 * online-parameter methods.
 */
#include "platform/IOS_SDK.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "framework/iOS_Popup.h"
#include "framework/singleton/RunServices.h"
#include "platform/KVConfig.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {

// Kept among the engine's services rather than in the component, so SetPlayerSide can be called
// before a bridge exists.
struct PlayerSideSlot {
    IOS_SDK::PlayerSide side;
};

std::string Setting(const char* key) {
    Engine* e = Engine::Current();
    // No running engine reads the same as an unset key: both give an empty text.
    return e ? e->GetSettings().GetString(key, "") : std::string();
}

// A whole number alone, nothing around it.
std::optional<int32_t> WholeNumber(const std::string& text) {
    // Takes the whole text or nothing. "12" gives 12 and "-3" gives -3, while "12x" stops before
    // the end, " 12" and "+12" do not parse, and "3000000000" is out of the int32_t range.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// An https address with a host, of printable characters and a bounded length.
bool IsHttpsAddress(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // Requiring more than the scheme's 8 bytes also keeps the read of url[scheme.size()] below
    // inside the text.
    if (url.size() > IOS_SDK::MaxPromoteUrlBytes || url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and fail the
    // comparison with 0x20. With it they pass, and only control characters, the space and 0x7f are
    // refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#' && first != ':' && first != '@';
}

// What a log may show of an outside text: its start, bounded.
std::string Bounded(const std::string& text, size_t bytes = 256) {
    // A text of 300 bytes becomes its first 256 followed by "... (300 bytes)". The cut counts
    // bytes, so it can fall inside a multi-byte character.
    return text.size() <= bytes ? text : Str(text.substr(0, bytes), "... (", text.size(), " bytes)");
}

}  // namespace

// A second call replaces the whole side, so a function left empty in it is gone even if the
// earlier side had one.
void IOS_SDK::SetPlayerSide(Engine& engine, PlayerSide side) {
    engine.Services().GetOrCreate<PlayerSideSlot>().side = std::move(side);
}

void IOS_SDK::Declare(FieldsOf<IOS_SDK>& f) {
    f.Field("kvAdAggregate", &IOS_SDK::kvAdAggregate);
    f.Field("kvTools", &IOS_SDK::kvTools);
}

std::string IOS_SDK::Text(int id) const {
    // The slot is looked up at each call, so a side set after Start is used from then on.
    if (PlayerSideSlot* slot = Common::Singleton::FindInRun<PlayerSideSlot>(); slot && slot->side.text)
        return slot->side.text(id);
    return std::to_string(id);
}

// --- configuration ---------------------------------------------------------------------------

bool IOS_SDK::Evaluated() {
    Engine* e = Engine::Current();
    // Without an engine the player counts as not having rated.
    return e && e->GetSettings().GetInt(EvaluatedKey, 0) > 0;
}

void IOS_SDK::SetEvaluated(bool evaluated) {
    Engine* e = Engine::Current();
    if (!e) return;
    e->GetSettings().SetInt(EvaluatedKey, evaluated ? 1 : 0);
    // Saved at once, so the answer does not depend on a later save of the settings.
    e->GetSettings().Save();
}

// --- start-up --------------------------------------------------------------------------------

void IOS_SDK::Start() {
    // Off iOS nothing is subscribed or started, so no aggregator event reaches this bridge and no
    // video is reported ready.
    if (!PlatformUtility::IsIOS()) return;
    isShowBanner = true;
    Log::Warning("正在初始化KVSDK");
    // The settings win here: keys given through SetKvKey or SetAppID before Start are overwritten,
    // with an empty text if the setting is not there.
    kvKey_ = Setting(KvKeySetting);
    analyticsKey_ = Setting(AnalyticsKeySetting);
    appID_ = Setting(AppIDSetting);
    if (kvKey_.empty()) Log::Warning(Str("IOS_SDK: no maker SDK key set (setting \"", KvKeySetting, "\")"));

    // The template sets both; a bridge made without it still answers with its own.
    if (!kvAdAggregate) {
        Log::Warning("IOS_SDK: no ad aggregator set; one is added to the bridge");
        // A component already on the object is taken before one is added, so the bridge does not
        // end up with two.
        kvAdAggregate = gameObject().GetComponent<AdQuay::Aggregate>();
        if (!kvAdAggregate) kvAdAggregate = gameObject().AddComponent<AdQuay::Aggregate>();
    }
    if (!kvTools) {
        Log::Warning("IOS_SDK: no SDK tools set; they are added to the bridge");
        kvTools = gameObject().GetComponent<KVTools>();
        if (!kvTools) kvTools = gameObject().AddComponent<KVTools>();
    }
    // Must come after the aggregator is ensured, since Subscribe dereferences it, and before Init
    // and LoadRemoteConfig, so that an answer raised during those calls already finds its
    // handlers.
    Subscribe();
    kvAdAggregate->Init(kvKey_);
    kvAdAggregate->LoadRemoteConfig();
    Log::Info(Str("version: ", Engine::Current()->GetDevice().AppVersion()));
    // The tools keep these callbacks and may outlive the bridge. Each one therefore holds a Ref
    // and checks it when run, instead of capturing a bare pointer.
    Ref<IOS_SDK> self = this;
    kvTools->kOnGetParamBack = [self](const std::string& msg) {
        if (IOS_SDK* sdk = self.Get()) sdk->OnGetParamSuccess(msg);
    };
    kvTools->kOnFeedBackSuccess = [self] {
        if (IOS_SDK* sdk = self.Get()) sdk->OnFeedBackSuccess();
    };
    // The store's rating sheet reports back through the maker's tools; without this a rating
    // asked for on iOS never counted.
    kvTools->kOnRateBlock = [self] {
        if (IOS_SDK* sdk = self.Get()) sdk->OnRateSuccess();
    };
}

void IOS_SDK::Subscribe() {
    AdQuay::Aggregate& ad = *kvAdAggregate;
    // Each connection is kept so that OnDestroy can end it; the handlers below capture a bare
    // `this` and must not run after the bridge is gone.
    auto add = [this](Connection c) { connections_.push_back(std::move(c)); };
    // Shared by both outcomes of the remote configuration: a failed download must not leave the
    // game without rewarded videos. The aggregator is fetched again when the handler runs, because
    // it may be gone by then.
    auto initVideo = [this] {
        if (AdQuay::Aggregate* a = kvAdAggregate.Get()) a->InitVideo(VideoZone);
    };
    add(ad.LoadRemoteConfigSuccessCallback.AddListener(*this, [initVideo] {
        Log::Info("聚合配置获取成功");
        initVideo();
    }));
    add(ad.LoadRemoteConfigErrorCallback.AddListener(*this, [initVideo](const std::string&) {
        Log::Info("聚合配置获取失败");
        initVideo();
    }));
    auto display = [](const std::string& zone) { Log::Info(Str("KvAd_KAdDisplayEvent", zone)); };
    for (auto* e : {&ad.BannerDisplayCallback, &ad.InterstitialDisplayCallback, &ad.VideolDisplayCallback,
                    &ad.NativeExpressDisplayCallback})
        add(e->AddListener(*this, display));
    add(ad.NativeExpressDisplayErrorCallback.AddListener(*this, [](const std::string& zone, const std::string& error) {
        Log::Info(Str("KvAd_KAdDisplayErrorEvent", zone, "Error", error));
    }));
    add(ad.VideoCompleteCallback.AddListener(*this, [this](const std::string& zone) { OnComplete(zone); }));
    // Splash skips come through the same handler as video skips, and OnSkip tells them apart by
    // zone.
    for (auto* e : {&ad.SplashSkipCallback, &ad.VideoSkipCallback})
        add(e->AddListener(*this, [this](const std::string& zone) { OnSkip(zone); }));
    for (auto* e : {&ad.BannerLoadSuccessCallback, &ad.InterstitialLoadSuccessCallback, &ad.VideoLoadSuccessCallback,
                    &ad.SplashLoadSuccessCallback, &ad.NativeExpressLoadSuccessCallback})
        add(e->AddListener(*this, [this](const std::string& zone) { OnLoadSuccess(zone); }));
    // Error events carry a second text, so they need a handler of their own shape; the text is
    // dropped and just the zone goes on.
    for (auto* e : {&ad.BannerLoadErrorCallback, &ad.InterstitialLoadErrorCallback, &ad.VideoLoadErrorCallback,
                    &ad.SplashLoadErrorCallback, &ad.NativeExpressLoadErrorCallback})
        add(e->AddListener(*this, [this](const std::string& zone, const std::string&) { OnLoadError(zone); }));
    auto click = [](const std::string& zone) { Log::Info(zone); };
    for (auto* e : {&ad.BannerClickCallback, &ad.InterstitialClickCallback, &ad.VideoClickCallback,
                    &ad.SplashClickCallback, &ad.NativeExpressClickCallback})
        add(e->AddListener(*this, click));
    for (auto* e : {&ad.BannerCloseCallback, &ad.InterstitialCloseCallback, &ad.VideoCloseCallback,
                    &ad.SplashCloseCallback, &ad.NativeExpressCloseCallback})
        add(e->AddListener(*this, [this](const std::string& zone) { OnClose(zone); }));
}

void IOS_SDK::OnDestroy() {
    Common::Singleton::MonoSingleton<IOS_SDK>::OnDestroy();
    // Ends the aggregator's handlers, which would otherwise still point at this object.
    connections_.clear();
}

// --- aggregator events -----------------------------------------------------------------------

void IOS_SDK::OnLoadSuccess(const std::string& zone) {
    Log::Info(Str("获取", zone, "广告成功"));
    // This is what lets ShowVideo accept a request; OnComplete and a load error take it back until
    // the next successful load.
    if (zone == VideoZone) isVideoReady = true;
}

void IOS_SDK::OnLoadError(const std::string& zone) {
    Log::Info(Str("获取", zone, "广告失败"));
    if (zone == InterstitialZone) isInterstitialReady = false;
    if (zone == VideoZone) isVideoReady = false;
}

void IOS_SDK::OnComplete(const std::string& zone) {
    Log::Info(Str("广告展示完成： ", zone));
    if (zone != VideoZone) return;
    // Completion marks the reward as earned but does not pay it. In a full run the load sets
    // isVideoReady, ShowVideo stores the callback, this sets videoShowSuccess and clears
    // isVideoReady, and OnClose then calls the callback with true.
    videoShowSuccess = true;
    isVideoReady = false;
}

void IOS_SDK::OnSkip(const std::string& zone) {
    if (zone != VideoZone) return;
    // A skipped video earns nothing, and its request is over: a later close must not pay it.
    onVideoFinish = nullptr;
    // Cleared before the popup, so a close that follows the skip finds neither a callback nor an
    // earned reward.
    videoShowSuccess = false;
    iOS_Popup::ShowMessage(Text(VideoSkippedText));
}

void IOS_SDK::OnClose(const std::string& zone) {
    Log::Info(Str(zone, "广告被关闭"));
    if (zone != VideoZone) return;
    // The video is over either way: taken out first, so it pays once at most, and a video
    // closed before it completed pays nothing, now or at a later close.
    auto finish = std::exchange(onVideoFinish, nullptr);
    // Reading the flag also resets it, so one completed video cannot pay for the next one.
    if (!std::exchange(videoShowSuccess, false)) return;
    // Runs last, with the bridge's state already reset, so the callback may itself call ShowVideo
    // and its new request is not wiped here.
    if (finish) finish(true);
}

// --- rewarded video --------------------------------------------------------------------------

void IOS_SDK::ShowVideo(std::function<void(bool)> videoCallBack, std::function<void()> noVideo) {
    // An older request still pending is dropped without an answer, even when the new one is
    // refused below.
    onVideoFinish = nullptr;
    // The tests run in this order and the first that fails gives the reason for the log; null
    // means a video can be offered.
    const char* why = !KVConfig::Instance().ShowGiftAndShop() ? "the shop switch is off"
                      : !kvAdAggregate                         ? "there is no ad aggregator"
                      : !isVideoReady                          ? "no video is loaded"
                                                               : nullptr;
    if (why) {
        Log::Info(Str("ShowVideo: ", why, "; no video"));
        if (noVideo) noVideo();
        return;
    }
    onVideoFinish = std::move(videoCallBack);
}

void IOS_SDK::VideoFinsh(bool flag) {
    // Ends the pending request with the caller's flag, whatever videoShowSuccess says. The
    // callback is taken out first, so a second call does nothing.
    auto finish = std::exchange(onVideoFinish, nullptr);
    if (finish) finish(flag);
}

// --- rating, feedback, overlay ---------------------------------------------------------------

void IOS_SDK::Rate(std::function<void()> rateCallBack) {
    // Stored before the tools are asked, so an answer that comes during the call finds it. A newer
    // request replaces an unanswered one.
    onRateSuccess = std::move(rateCallBack);
    if (KVTools* t = kvTools.Get()) t->RateWithUrl("评价成功！");
}

void IOS_SDK::OnRateSuccess() {
    // One rating, one answer: a repeated message finds nothing pending.
    if (auto rated = std::exchange(onRateSuccess, nullptr)) rated();
}

void IOS_SDK::OnFeedBackSuccess() {
    // Unlike the rating callback this one stays set, so it runs again for each feedback message
    // until FeedBack replaces it.
    if (onFeedbackSuccess) onFeedbackSuccess();
}

void IOS_SDK::FeedBack(std::function<void()> onfeedback) {
    onFeedbackSuccess = std::move(onfeedback);
    if (KVTools* t = kvTools.Get()) t->KVFeedBackShow();
}

void IOS_SDK::DisplaySKOverlay(const std::string& appId) {
    if (KVTools* t = kvTools.Get()) t->OpenApp(appId);
}

void IOS_SDK::DismissSKOverlay() {
    if (KVTools* t = kvTools.Get()) t->CloseApp();
}

bool IOS_SDK::AllowShowSKOverlay() {
    KVTools* t = kvTools.Get();
    // Without tools the answer is no.
    return t && t->AllowShowSKOverlay();
}

// --- network ---------------------------------------------------------------------------------

bool IOS_SDK::IsNetworking() {
    // Needs a running engine, unlike Evaluated, which answers false without one.
    switch (Engine::Current()->GetDevice().Reachability()) {
        case NetworkReachability::ViaCarrierDataNetwork: Log::Info("当前为运行商网络（2g、3g、4g）"); return true;
        case NetworkReachability::ViaLocalAreaNetwork: Log::Info("当前为Wifi网络"); return true;
        case NetworkReachability::NotReachable: break;
    }
    Log::Info("没有连接网络");
    return false;
}

std::string IOS_SDK::NetWork() {
    switch (Engine::Current()->GetDevice().Reachability()) {
        case NetworkReachability::ViaLocalAreaNetwork: return "wifi";
        case NetworkReachability::ViaCarrierDataNetwork: return "mobile";
        case NetworkReachability::NotReachable: break;
    }
    return "";
}

void IOS_SDK::Event(const std::string& name) { Log::Info("IOS_SDK.Event " + name); }

// --- online parameters -----------------------------------------------------------------------

void IOS_SDK::OnGetParamSuccess(const std::string& msg) {
    // The message is just logged; the values themselves are read from the tools below, key by key.
    Log::Warning(Str("在线参数成功：", Bounded(msg)));
    KVTools* tools = kvTools.Get();
    if (!tools) {
        Log::Warning("在线参数失败: no SDK tools");
        return;
    }
    KVConfig& config = KVConfig::Instance();
    const std::string& appVersion = Engine::Current()->GetDevice().AppVersion();

    // An empty answer means the key was not sent, so the current value stays.
    if (std::string v = tools->GetParamOf("KVVersion"); !v.empty()) {
        if (!KVConfig::IsVersionText(v)) {
            Log::Warning(Str("在线参数失败: \"KVVersion\" is not a version (", v.size(), " bytes); the limit stays ",
                             config.AntiAddiction() ? "on" : "off"));
        } else {
            Log::Info(Str("KVVersion:", v, "app versoion:", appVersion));
            bool before = config.AntiAddiction();
            // The limit is lifted only when the sent version equals the running one as text. With
            // app version "1.2.0", "1.2.0" turns it off, while "1.2.1" and also "1.2" turn it on.
            config.SetAntiAddiction(v != appVersion);
            // Compares what AntiAddiction answers rather than the stored switch, so in the editor,
            // where it is off regardless, nothing is reported.
            if (config.AntiAddiction() != before)
                Log::Warning(Str("KVVersion: the minors' limit is now ", config.AntiAddiction() ? "on" : "off"));
        }
    }
    if (std::string v = tools->GetParamOf("webchange"); !v.empty()) {
        PlayerSideSlot* slot = Common::Singleton::FindInRun<PlayerSideSlot>();
        // The address comes from outside, so it is checked before it is handed on for storing.
        if (!IsHttpsAddress(v)) {
            Log::Warning("在线参数失败: \"webchange\" is not an https address; the promotion link stays");
        } else if (slot && slot->side.storePromoteUrl) {
            slot->side.storePromoteUrl(v);
        }
    }
    // Writes to the target only after a full parse, so "5" replaces the value and "5a" leaves it
    // alone with a warning.
    auto wholeNumber = [&](const char* key, int32_t& into) {
        std::string v = tools->GetParamOf(key);
        if (v.empty()) return;
        if (std::optional<int32_t> n = WholeNumber(v)) {
            into = *n;
        } else {
            Log::Warning(Str("在线参数失败: \"", key, "\" is not a whole number; it stays ", into));
        }
    };
    wholeNumber("EvaluationNumEveryDay", config.EvaluationNumEveryDay);
    // Just "1" switches it on; any other non-empty text, "true" included, switches it off.
    if (std::string v = tools->GetParamOf("promoteFormActive"); !v.empty()) config.promoteFormActive = v == "1";
    wholeNumber("promotePropEachWin", config.promotePropEachWin);
}
