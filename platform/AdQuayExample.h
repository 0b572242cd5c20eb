#pragma once
// A developer's test panel for the ad aggregator: it shows the aggregator's events as one status
// line, enables the hide-banner and show buttons as their zones load, and asks again 30 s of
// game time after a failed load or remote configuration. It draws with the engine's widgets
// alone, so it sits with the wrapper.
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "platform/AdQuayAggregate.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace AdQuay {

class Example : public engine::WithFields<Example, engine::Behaviour> {
public:
    // The panel's application keys are settings with no built-in values.
    static constexpr const char* KvKeyIOSSetting = "AdQuay.kvKeyIOS";
    static constexpr const char* KvKeyAndroidSetting = "AdQuay.kvKeyAndroid";
    static constexpr int RetrySeconds = 30;

    engine::Ref<Aggregate> kvAd;
    std::string kvKeyIOS;
    std::string kvKeyAndroid;
    engine::Ref<engine::Text> outputText;
    std::string bannnerzoneId = "banner";
    std::string interstitialzoneId = "插屏";
    std::string videozoneId = "视频";
    engine::Ref<engine::Button> showBannerButton;
    engine::Ref<engine::Button> hideBannerButton;
    engine::Ref<engine::Button> showInterstitialButton;
    engine::Ref<engine::Button> showVideoButton;

    static void Declare(engine::FieldsOf<Example>& f);

    void Start() override;

    // The buttons ask for nothing here: the aggregator shows no advertisement on this machine.
    void OnShowBannerButtonClicked() {}
    void OnHideBannerButtonClicked() {}
    void OnShowInterstitialButtonClicked() {}
    void OnShowVideoButtonClicked() {}

private:
    void Output(const std::string& line);
    void SetInteractable(engine::Ref<engine::Button>& button, bool on);
    void OnLoadSuccess(const std::string& zone);
    void OnLoadError(const std::string& zone);
    void OnDisplay(const std::string& zone);

    std::vector<engine::Connection> connections_;  // the aggregator's events and the buttons
};

}  // namespace AdQuay
