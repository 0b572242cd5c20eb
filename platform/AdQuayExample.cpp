/*
 * Drives a test panel from the aggregator's events. Start greys out the buttons that need a loaded
 * ad, connects the button handlers and then subscribes to the aggregator. From there each event
 * ends in Output, which replaces the status line, while load and display events also switch the
 * button of the zone they name. A failed load or configuration starts a routine that waits and
 * asks again, so a further failure event leads to a further attempt.
 */
#include "platform/AdQuayExample.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace AdQuay {

// The two application keys are not fields: Start reads them from the settings.
void Example::Declare(FieldsOf<Example>& f) {
    f.Field("kvAd", &Example::kvAd);
    f.Field("outputText", &Example::outputText);
    f.Field("bannnerzoneId", &Example::bannnerzoneId);
    f.Field("interstitialzoneId", &Example::interstitialzoneId);
    f.Field("videozoneId", &Example::videozoneId);
    f.Field("showBannerButton", &Example::showBannerButton);
    f.Field("hideBannerButton", &Example::hideBannerButton);
    f.Field("showInterstitialButton", &Example::showInterstitialButton);
    f.Field("showVideoButton", &Example::showVideoButton);
}

void Example::Output(const std::string& line) {
    if (Text* t = outputText.Get()) t->SetText(line);
}

// A button left unset in the panel is skipped, so the callers need no check of their own.
void Example::SetInteractable(Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->SetInteractable(on);
}

void Example::Start() {
    SettingsStore& settings = Engine::Current()->GetSettings();
    kvKeyIOS = settings.GetString(KvKeyIOSSetting, "");
    kvKeyAndroid = settings.GetString(KvKeyAndroidSetting, "");
    // These three wait for a load success of their zone. The show-banner button is left as the
    // panel has it.
    SetInteractable(hideBannerButton, false);
    SetInteractable(showInterstitialButton, false);
    SetInteractable(showVideoButton, false);

    auto add = [this](Connection c) { connections_.push_back(std::move(c)); };
    // The listener copies this and the handler pointer; it must not capture the locals b or add,
    // which are gone once Start returns.
    auto button = [&](Ref<Button>& b, void (Example::*handler)()) {
        if (Button* on = b.Get()) add(on->OnClick().AddListener(*this, [this, handler] { (this->*handler)(); }));
    };
    button(showBannerButton, &Example::OnShowBannerButtonClicked);
    button(hideBannerButton, &Example::OnHideBannerButtonClicked);
    button(showInterstitialButton, &Example::OnShowInterstitialButtonClicked);
    button(showVideoButton, &Example::OnShowVideoButtonClicked);

    // Tested after the buttons are connected, so without an aggregator they still have their
    // handlers and just the event subscriptions are left out.
    Aggregate* ad = kvAd.Get();
    if (!ad) {
        Log::Warning("AdQuay.Example: no aggregator set; the panel shows nothing");
        return;
    }
    add(ad->LoadRemoteConfigSuccessCallback.AddListener(*this, [this] { Output("聚合配置获取成功"); }));
    add(ad->LoadRemoteConfigErrorCallback.AddListener(*this, [this](const std::string&) {
        Output("聚合配置获取失败");
        StartRoutine([this]() -> Task<> {
            co_await DelaySeconds(RetrySeconds);
            if (Aggregate* a = kvAd.Get()) a->LoadRemoteConfig();
        });
    }));
    // The suffix is kept as a bare pointer, so it must be a string literal or something else that
    // outlives the subscription.
    auto zoneLine = [this](const char* suffix) {
        return [this, suffix](const std::string& zone) { Output(zone + suffix); };
    };
    // A braced list needs one element type, so events that carry an error cannot join the lists of
    // zone-only events.
    for (auto* e : {&ad->BannerDisplayCallback, &ad->InterstitialDisplayCallback, &ad->VideolDisplayCallback})
        add(e->AddListener(*this, [this](const std::string& zone) { OnDisplay(zone); }));
    for (auto* e : {&ad->BannerClickCallback, &ad->InterstitialClickCallback, &ad->VideoClickCallback,
                    &ad->SplashClickCallback})
        add(e->AddListener(*this, zoneLine("广告展示被点击")));
    for (auto* e : {&ad->BannerCloseCallback, &ad->InterstitialCloseCallback, &ad->VideoCloseCallback,
                    &ad->SplashCloseCallback})
        add(e->AddListener(*this, zoneLine("广告被关闭")));
    for (auto* e : {&ad->BannerLoadSuccessCallback, &ad->InterstitialLoadSuccessCallback,
                    &ad->VideoLoadSuccessCallback, &ad->SplashLoadSuccessCallback})
        add(e->AddListener(*this, [this](const std::string& zone) { OnLoadSuccess(zone); }));
    for (auto* e : {&ad->BannerLoadErrorCallback, &ad->InterstitialLoadErrorCallback, &ad->VideoLoadErrorCallback,
                    &ad->SplashLoadErrorCallback})
        add(e->AddListener(*this, [this](const std::string& zone, const std::string&) { OnLoadError(zone); }));
    for (auto* e : {&ad->SplashSkipCallback, &ad->VideoSkipCallback})
        add(e->AddListener(*this, zoneLine("广告展示被跳过")));
    add(ad->VideoCompleteCallback.AddListener(*this, zoneLine("广告展示完成")));
}

// A shown interstitial or video turns its own show button off until the next load success for that
// zone. A banner changes just the status line.
void Example::OnDisplay(const std::string& zone) {
    Output(zone + "广告正在展示");
    if (zone == interstitialzoneId) SetInteractable(showInterstitialButton, false);
    if (zone == videozoneId) SetInteractable(showVideoButton, false);
}

void Example::OnLoadSuccess(const std::string& zone) {
    Output("获取" + zone + "广告成功");
    if (zone == bannnerzoneId) SetInteractable(hideBannerButton, true);
    if (zone == interstitialzoneId) SetInteractable(showInterstitialButton, true);
    if (zone == videozoneId) SetInteractable(showVideoButton, true);
}

// The failed zone picks the request to repeat: "视频" selects InitVideo and disables the video
// button, "banner" selects LoadBanner and leaves the hide button as it was. In this chain the
// first matching id wins, should two ids be set alike.
void Example::OnLoadError(const std::string& zone) {
    Output("获取" + zone + "广告失败");
    void (Aggregate::*load)(const std::string&) = nullptr;
    if (zone == bannnerzoneId) {
        load = &Aggregate::LoadBanner;
    } else if (zone == interstitialzoneId) {
        load = &Aggregate::LoadInterstitial;
        SetInteractable(showInterstitialButton, false);
    } else if (zone == videozoneId) {
        load = &Aggregate::InitVideo;
        SetInteractable(showVideoButton, false);
    }
    // A zone matching none of the three ids, as a splash zone may, gets its status line but no
    // retry.
    if (!load) return;
    // The zone is captured by value because the routine resumes long after the event's reference
    // argument may be gone.
    StartRoutine([this, zone, load]() -> Task<> {
        co_await DelaySeconds(RetrySeconds);
        Output("正在获取" + zone + "广告");
        // The aggregator is looked up again after the wait, since it may have gone away in those
        // 30 seconds.
        if (Aggregate* a = kvAd.Get()) (a->*load)(zone);
    });
}

}  // namespace AdQuay
