#include "platform/AndroidSDKTool.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "framework/singleton/RunServices.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
// An open id as a log may show it: its first two characters (whole UTF-8 sequences), then a
// mask; an id that short is masked whole.
std::string MaskedId(const std::string& id) {
    size_t end = 0;
    for (int characters = 0; characters < 2 && end < id.size(); ++characters)
        do ++end;
        while (end < id.size() && (static_cast<unsigned char>(id[end]) & 0xC0) == 0x80);
    return end < id.size() ? id.substr(0, end) + "***" : std::string("***");
}

struct OpenIdStore {
    std::function<void(const std::string&)> store;
};
}  // namespace

void AndroidSDKTool::SetOpenIdStore(Engine& engine, std::function<void(const std::string&)> store) {
    engine.Services().GetOrCreate<OpenIdStore>().store = std::move(store);
}

void AndroidSDKTool::OnInit() {
    if (!PlatformUtility::IsAndroid()) return;
    CallActivity("GetPackType", {gameObject().Name(), "GetPackTypeCallBack"});
}

void AndroidSDKTool::CallActivity(const std::string& method, std::vector<std::string> args) {
    Engine::Current()->GetDevice().Native().Call(method, std::move(args));
}

Task<bool> AndroidSDKTool::Login() {
    if (loginTcs_ && !loginTcs_->IsDone()) return loginTcs_->GetTask();
    loginTcs_.emplace();
    Task<bool> answer = loginTcs_->GetTask();
    CallActivity("Login", {gameObject().Name(), "LoginCallBack"});
    return answer;
}

void AndroidSDKTool::LoginCallBack(const std::string& result) {
    Json j = ReadJson(result, {JsonLimits::DefaultDepth, MaxMessageBytes});
    int success = 0;
    std::string userId;
    if (j.is_object()) {
        if (auto it = j.find("success"); it != j.end() && it->is_number_integer()) success = it->get<int>();
        if (auto it = j.find("userId"); it != j.end() && it->is_string()) userId = it->get<std::string>();
    }
    if (success == 1 && userId.size() > MaxUserIdBytes) {
        // It becomes the save service's key: an id this long is no channel's.
        Log::Warning(Str("loginFail: the user id is ", userId.size(), " bytes, over ", MaxUserIdBytes));
        success = 0;
    } else if (success == 1) {
        if (OpenIdStore* kept = Common::Singleton::FindInRun<OpenIdStore>(); kept && kept->store) kept->store(userId);
        Log::Info(Str("loginSuccess", MaskedId(userId)));
    } else {
        Log::Info("loginFail");
    }
    // Taken out first: the awaiters resume inside, and one may ask for the next login.
    auto pending = std::exchange(loginTcs_, std::nullopt);
    if (pending) pending->TrySetResult(success == 1);
}

void AndroidSDKTool::GetPackTypeCallBack(const std::string& code) {
    struct Flags {
        const char* code;
        bool realName, pay, ad;
    };
    static const Flags table[] = {{"011", false, true, true},
                                  {"110", true, true, false},
                                  {"010", false, true, false},
                                  {"000", false, false, false},
                                  {"111", true, true, true}};
    for (const Flags& f : table)
        if (code == f.code) {
            showRealName = f.realName;
            showPay = f.pay;
            showAD = f.ad;
            return;
        }
}

void AndroidSDKTool::OnLogout() {
    Log::Info("OnLogout");
    onLogOutEvent.Invoke();
}

void AndroidSDKTool::GoRate(std::function<void()> rateOK) {
    rateOK_ = std::move(rateOK);
    Log::Info("call gorate");
    CallActivity("GoRate", {gameObject().Name(), "RateCallBack"});
}

void AndroidSDKTool::RateCallBack(const std::string& result) {
    // Only an answer that says the player rated counts: a dismissed or failed store page
    // must not stop the game from asking again.
    Json j = ReadJson(result, {JsonLimits::DefaultDepth, MaxMessageBytes});
    bool rated = result == "1" || result == "success" || result == "true";
    if (j.is_object())
        if (auto it = j.find("success"); it != j.end() && it->is_number_integer()) rated = it->get<int>() == 1;
    Log::Info(rated ? "success" : "rate not given");
    auto callback = std::move(rateOK_);
    rateOK_ = nullptr;
    if (rated && callback) callback();
}

std::string AndroidSDKTool::getTopOffset() {
    if (!PlatformUtility::IsAndroid()) return "";
    return Engine::Current()->GetDevice().Native().CallForText("getNotchHeight");
}

bool AndroidSDKTool::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "LoginCallBack") {
        LoginCallBack(argument);
    } else if (method == "GetPackTypeCallBack") {
        GetPackTypeCallBack(argument);
    } else if (method == "RateCallBack") {
        RateCallBack(argument);
    } else if (method == "OnLogout") {
        OnLogout();
    } else {
        return false;
    }
    return true;
}
