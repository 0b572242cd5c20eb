#pragma once
// The game's side of the maker's own SDK on iOS: online parameters, the store rating, the
// feedback page, the app-promotion overlay and the second-review status. The SDK answers by
// native messages (ReceiveMessage), which go to the callbacks the iOS bridge sets. There is no
// native SDK on this machine: the requests do nothing and those with an answer answer empty or
// no; what the SDK would answer GetParamOf with can be set (SetNativeParams) by a stand-in.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class KVTools : public engine::WithFields<KVTools, engine::Behaviour> {
public:
    static constexpr const char* FeedBackLogName = "FeedBackLog.log";
    static constexpr size_t MaxMessageBytes = 64 * 1024;  // a message longer is dropped, logged

    std::function<void(const std::string&)> kOnGetParamBack;
    std::function<void(const std::string&)> kOnGetParamError;
    std::function<void(const std::string&)> kOnGetAdGift;
    std::function<void()> kOnRateBlock, kOnRateTipOkBlock, kOnRateTipCancelBlock;
    std::function<void()> kOnBigPicClose, kOnBigPicOpen;
    std::function<void()> kOnFeedBackSuccess;
    std::map<std::string, std::string> _params;  // online parameters of a web build
    std::string kvKey;
    engine::Event<const std::string&> OnGetParamBackEvent;
    engine::Event<bool> kCheckSecondReviewStatusCallback;
    std::vector<std::string> ReportLogList;  // lines of the feedback log

    // Requests; none reaches a native SDK here.
    void Init(const std::string& kvKey, const std::string& channel, const std::string& appId);
    void InitAdsdk() {}
    void ReviewPort() {}
    void RateWithTip(const std::string& title, const std::string& message, const std::string& yesButton,
                     const std::string& noButton, const std::string& rateSuccessMessage);
    void RateWithUrl(const std::string& rateSuccessMessage) { (void)rateSuccessMessage; }
    void ShowAdCircle() {}
    void HideAdCircle() {}
    void ShowAdTriangle() {}
    void HideAdTriangle() {}
    void ShowBigPic() {}
    void OpenApp(const std::string& appId) { (void)appId; }
    void CloseApp() {}
    void KVFeedBackShow() {}
    void SetCommentEnable(bool isEnable) { (void)isEnable; }
    void AddEvent(const std::string& name) { (void)name; }
    void EnableEvent() {}
    void OnApplicationFocus(bool hasFocus) override { (void)hasFocus; }

    // Answers
    // The online parameter `key`: empty unless a native side set it (none on this machine).
    std::string GetParamOf(const std::string& key) const;
    bool IsCanRate() const { return false; }
    bool AllowShowSKOverlay() const { return false; }
    void CheckSecondReviewStatus(const std::function<void(bool)>& callback) {
        if (callback) callback(false);
    }
    std::string GetParamOfWebgl(const std::string& key) const;

    // Writes ReportLogList, lines joined by "\r\n", over "FeedBackLog.log" in the data folder
    // and answers its path. A failed write throws (std::runtime_error) to the caller.
    std::filesystem::path SaveFeedBackLog();

    // What the native SDK answers GetParamOf with.
    void SetNativeParams(std::map<std::string, std::string> params) { nativeParams_ = std::move(params); }

    // "True"/"False" in any letter case; nothing for any other text.
    static std::optional<bool> ParseBool(std::string_view text);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

private:
    std::map<std::string, std::string> nativeParams_;
};
