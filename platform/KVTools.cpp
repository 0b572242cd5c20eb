/*
 * Passes the SDK's native messages to whichever callbacks are set, looks up online parameters and
 * writes the feedback log. On iOS a "GetParamBack" message leads to IOS_SDK::OnGetParamSuccess,
 * which reads the values back through GetParamOf, so the native parameters must be in place before
 * that message is delivered.
 */
#include "platform/KVTools.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

using namespace engine;

void KVTools::Init(const std::string& key, const std::string& channel, const std::string& appId) {
    (void)key, (void)channel, (void)appId;
}

void KVTools::RateWithTip(const std::string& title, const std::string& message, const std::string& yesButton,
                          const std::string& noButton, const std::string& rateSuccessMessage) {
    (void)title, (void)message, (void)yesButton, (void)noButton, (void)rateSuccessMessage;
}

std::string KVTools::GetParamOf(const std::string& key) const {
    auto it = nativeParams_.find(key);
    // A key that is absent and one set to an empty text look the same to the caller.
    return it == nativeParams_.end() ? std::string() : it->second;
}

std::string KVTools::GetParamOfWebgl(const std::string& key) const {
    auto it = _params.find(key);
    return it == _params.end() ? std::string() : it->second;
}

std::optional<bool> KVTools::ParseBool(std::string_view text) {
    // Folds the case of `text` alone, so `word` has to be given in lower case.
    auto is = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::filesystem::path KVTools::SaveFeedBackLog() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::runtime_error("SaveFeedBackLog: no engine running");
    std::filesystem::path path = engine->GetDevice().DataDir() / FeedBackLogName;
    // Checked before the removal below, which would also delete an empty directory of that name.
    if (std::string why = NotARegularFile(path); !why.empty())
        throw std::runtime_error(Str("SaveFeedBackLog: ", FeedBackLogName, " ", why));
    std::error_code ec;
    // The error is ignored on purpose: an absent file is normal, and a path that cannot be written
    // shows up at fopen.
    std::filesystem::remove(path, ec);
    std::string text;
    // The separator goes before each line but the first: "a" and "b" give "a\r\nb", and an empty
    // list gives an empty file.
    for (size_t i = 0; i < ReportLogList.size(); ++i) text += (i ? "\r\n" : "") + ReportLogList[i];
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error(Str("SaveFeedBackLog: ", FeedBackLogName, " cannot be created"));
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so the file is closed even after a short write; buffered bytes may also
    // fail only at this point.
    written = std::fclose(f) == 0 && written;
    if (!written) throw std::runtime_error(Str("SaveFeedBackLog: ", FeedBackLogName, " was not written whole"));
    return path;
}

bool KVTools::ReceiveMessage(std::string_view method, const std::string& argument) {
    auto run = [](const std::function<void()>& callback) {
        if (callback) callback();
    };
    auto runText = [&argument](const std::function<void(const std::string&)>& callback) {
        if (callback) callback(argument);
    };
    static constexpr std::string_view known[] = {
        "GetParamBack", "GetParamError", "GetAdGift", "RateBlock", "RateTipOkBlock", "RateTipCancelBlock",
        "BigPicOpen",   "BigPicClose",   "OnFeedBackSuccess", "OnSecondReviewCallback"};
    bool isKnown = false;
    for (std::string_view k : known) isKnown = isKnown || k == method;
    if (!isKnown) return false;
    // True means the name was recognised, even if the message is dropped here. Exactly 65536 bytes
    // still pass.
    if (argument.size() > MaxMessageBytes) {
        Log::Warning(Str("KVTools: '", method, "' of ", argument.size(), " bytes, over ", MaxMessageBytes, "; dropped"));
        return true;
    }
    if (method == "GetParamBack") {
        runText(kOnGetParamBack);
    } else if (method == "GetParamError") {
        runText(kOnGetParamError);
    } else if (method == "GetAdGift") {
        runText(kOnGetAdGift);
    } else if (method == "RateBlock") {
        run(kOnRateBlock);
    } else if (method == "RateTipOkBlock") {
        run(kOnRateTipOkBlock);
    } else if (method == "RateTipCancelBlock") {
        run(kOnRateTipCancelBlock);
    } else if (method == "BigPicOpen") {
        run(kOnBigPicOpen);
    } else if (method == "BigPicClose") {
        run(kOnBigPicClose);
    } else if (method == "OnFeedBackSuccess") {
        // Only "OnSecondReviewCallback" is left at this point. A name added to `known` without its
        // own branch would be handled as a review answer.
        run(kOnFeedBackSuccess);
    } else if (std::optional<bool> passed = ParseBool(argument)) {
        kCheckSecondReviewStatusCallback.Invoke(*passed);
    } else {
        Log::Warning("OnSecondReviewCallback: the answer is neither True nor False; ignored");
    }
    return true;
}
