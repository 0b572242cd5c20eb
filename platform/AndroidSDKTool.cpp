/*
 * Carries requests from the game to the channel's native activity and turns the messages that come
 * back into results. A request passes this object's name and the name of the answering method. The
 * answer arrives later in ReceiveMessage, which picks the handler by that name. Login, video and
 * rating each keep a pending state that is set before the call goes out and taken out before game
 * code is told, so a callback may start the next request. Package codes and online parameters
 * change switches here and in KVConfig, and a value that cannot be read leaves its switch alone.
 */
#include "platform/AndroidSDKTool.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "framework/DebugAction.h"
#include "framework/singleton/RunServices.h"
#include "platform/KVConfig.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
// An open id as a log may show it: its first two characters (whole UTF-8 sequences), then a
// mask; an id that short is masked whole.
std::string MaskedId(const std::string& id) {
    size_t end = 0;
    // Each round steps over one lead byte and then its continuation bytes, those of the form
    // 10xxxxxx. For "éab", 4 bytes, end goes to 2 and then 3, which gives "éa***". For "ab" end
    // reaches the size, and the result is "***", so a short id is not shown in full.
    for (int characters = 0; characters < 2 && end < id.size(); ++characters)
        do ++end;
        while (end < id.size() && (static_cast<unsigned char>(id[end]) & 0xC0) == 0x80);
    return end < id.size() ? id.substr(0, end) + "***" : std::string("***");
}

// Held in the engine's services rather than in the bridge, so it can be registered before a bridge
// exists and is looked up by type when a login succeeds.
struct OpenIdStore {
    std::function<void(const std::string&)> store;
};

const char* TrueFalse(bool b) { return b ? "true" : "false"; }

// The message's JSON object; an empty object when it is not one (too big, too deep, garbled).
Json ReadMessage(const char* what, const std::string& text) {
    std::string why;
    Json j = ReadJson(text, {JsonLimits::DefaultDepth, AndroidSDKTool::MaxMessageBytes}, &why);
    if (j.is_object()) return j;
    // An empty reason beside a non-object means the text was read but is another JSON value, such
    // as an array. The message itself stays out of the log.
    Log::Warning(Str(what, ": the message ", why.empty() ? std::string("is no JSON object") : why));
    return Json::object();
}

// `success` of a Result body: 1 means success; missing or of another type counts as 0.
bool Succeeded(const Json& body) {
    auto it = body.find("success");
    // The type is checked before the value is read, so true, "1" and 1.0 all count as no success.
    return it != body.end() && it->is_number_integer() && it->get<int64_t>() == 1;
}

// A whole number from 0 to MaxOnlineNumber written in digits alone.
std::optional<int32_t> WholeNumber(const std::string& s) {
    // Four digits at most keep n at 9999 or less, so the sum below cannot overflow. "1000" gives
    // 1000 and "0007" gives 7, while "1001" fails the bound and "00007" fails here.
    if (s.empty() || s.size() > 4) return std::nullopt;
    int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > AndroidSDKTool::MaxOnlineNumber) return std::nullopt;
    return n;
}
}  // namespace

void AndroidSDKTool::SetOpenIdStore(Engine& engine, std::function<void(const std::string&)> store) {
    // Registering again replaces the earlier store.
    engine.Services().GetOrCreate<OpenIdStore>().store = std::move(store);
}

void AndroidSDKTool::OnInit() {
    // The rating flow without a callback, for trying the store page by hand.
    DebugAction::AddAction("评价", [] {
        // The bridge is looked up when the action runs instead of being captured, so the action
        // does nothing once the bridge is gone.
        if (AndroidSDKTool* bridge = Instance()) bridge->GoRate(nullptr);
    });
    // Off Android no package code is asked for, and the switches keep their defaults, all on.
    if (!PlatformUtility::IsAndroid()) return;
    CallActivity("GetPackType", {gameObject().Name(), "GetPackTypeCallBack"});
    CallActivity("InitParams", {gameObject().Name(), "InitOnlineParamCallBack"});
}

void AndroidSDKTool::CallActivity(const std::string& method, std::vector<std::string> args) {
    if (!PlatformUtility::IsAndroid()) return;
    Engine::Current()->GetDevice().Native().Call(method, std::move(args));
}

// --- login -----------------------------------------------------------------------------------

double AndroidSDKTool::LoginTimeLimitSeconds() const {
    Engine* e = Engine::Current();
    if (!e || !e->GetSettings().HasKey(LoginTimeLimitKey)) return DefaultLoginTimeLimitSeconds;
    // Written as a float or as a whole number.
    double s = e->GetSettings().GetFloat(LoginTimeLimitKey, NAN);
    // NaN means the float reading gave nothing usable, so the whole number is tried. Its default
    // of -1 falls to the range check below. A stored 45 gives 45 s, while 0 or 3601 gives the
    // default of 30 s.
    if (std::isnan(s)) s = e->GetSettings().GetInt(LoginTimeLimitKey, -1);
    if (!std::isfinite(s) || s <= 0 || s > 3600) {
        Log::Warning(Str(LoginTimeLimitKey, " is not a number of seconds from 0 to 3600: ",
                         DefaultLoginTimeLimitSeconds, " s used"));
        return DefaultLoginTimeLimitSeconds;
    }
    return s;
}

Task<bool> AndroidSDKTool::Login() {
    // A caller that joins here gets the same result and does not restart the time limit.
    if (loginTcs_ && !loginTcs_->IsDone()) return loginTcs_->GetTask();
    loginTcs_.emplace();
    const int number = ++loginNumber_;
    // Taken before the channel is called: if the answer came during that call, FinishLogin would
    // already have emptied loginTcs_. The caller then still holds a completed task.
    Task<bool> answer = loginTcs_->GetTask();
    // Off Android this does nothing, so the login ends as false when the time limit passes.
    CallActivity("Login", {gameObject().Name(), "LoginCallBack"});
    const double limit = LoginTimeLimitSeconds();
    // Tied to this object: it ends with the bridge, and a later login is not failed by it.
    Tasks()
        .Run([this, number, limit]() -> Task<> {
            co_await DelaySeconds(limit, DelayType::Realtime);
            // The limit of an answered login still runs to its end, and the number tells it apart.
            // If login 1 is answered after 5 s and login 2 starts at 10 s, the first limit wakes
            // at 30 s, sees 1 against 2 and leaves login 2 waiting.
            if (number != loginNumber_ || !loginTcs_) co_return;
            Log::Warning(Str("loginFail: the channel did not answer within ", limit, " s"));
            FinishLogin(false);
        })
        .Forget();
    return answer;
}

// Both the channel's answer and the time limit end a login here. Whichever comes first empties
// loginTcs_, so the other has nothing left to complete.
void AndroidSDKTool::FinishLogin(bool success) {
    // Taken out first: the awaiters resume inside, and one may ask for the next login.
    auto pending = std::exchange(loginTcs_, std::nullopt);
    if (pending) pending->TrySetResult(success);
}

// Ends the waiting login with the channel's verdict. True needs success 1 and a user id of 1 to
// 256 bytes; an unreadable message, a refusal or an unfit id all give false, so the awaiters are
// released in each case.
void AndroidSDKTool::LoginCallBack(const std::string& result) {
    if (!loginTcs_) {
        // Only the login that asked may set the open id: a stray or late answer changes nothing.
        Log::Warning("LoginCallBack with no login waiting: ignored");
        return;
    }
    Json j = ReadMessage("LoginCallBack", result);
    bool success = Succeeded(j);
    std::string userId;
    // A user id of another type, such as the number 12, stays empty here and fails the login
    // below.
    if (auto it = j.find("userId"); it != j.end() && it->is_string()) userId = it->get<std::string>();
    if (success && userId.empty()) {
        // The open id keys the remote save: logging in without one would share an empty key.
        Log::Warning("loginFail: the channel gave no user id");
        success = false;
    } else if (success && userId.size() > MaxUserIdBytes) {
        Log::Warning(Str("loginFail: the user id is ", userId.size(), " bytes, over ", MaxUserIdBytes));
        success = false;
    } else if (success) {
        // Stored before FinishLogin resumes the awaiters, so they can rely on the open id being in
        // place. With no store registered the login still succeeds, and this step is skipped.
        if (OpenIdStore* kept = Common::Singleton::FindInRun<OpenIdStore>(); kept && kept->store) kept->store(userId);
        Log::Info(Str("loginSuccess", MaskedId(userId)));
    } else {
        Log::Info("loginFail");
    }
    FinishLogin(success);
}

// --- package switches and online parameters --------------------------------------------------

void AndroidSDKTool::GetPackTypeCallBack(const std::string& code) {
    struct Flags {
        const char* code;
        bool realName, pay, ad;
    };
    // The digits stand for real name, pay and ads in that order: "110" turns the first two on and
    // ads off. Codes are compared whole against these five, so a combination not listed, such as
    // "100", is unknown and changes nothing.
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
            Log::Info(Str("GetPackType ", f.code, ": showRealName ", TrueFalse(showRealName), " showPay ",
                          TrueFalse(showPay), " showAD ", TrueFalse(showAD)));
            return;
        }
    Log::Warning("GetPackType: unknown code, the switches stay as they are");
}

void AndroidSDKTool::InitOnlineParamCallBack(const std::string& result) {
    Json j = ReadMessage("InitOnlineParamCallBack", result);
    // An unreadable message comes back as an empty object, so it stops here as well.
    if (!Succeeded(j)) {
        Log::Info("InitOnlineParamCallBack: no success, nothing applied");
        return;
    }
    // Each key alone: a bad value keeps that switch and the others still apply.
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        // Numbers and switches must come as texts: "5" is taken, a bare 5 is refused with a
        // warning.
        if (!it->is_string()) {
            Log::Warning(Str(key, ": not a text, kept as it was"));
            return std::nullopt;
        }
        std::string value = it->get<std::string>();
        // An empty text counts like a missing key: no warning, and the current value stays.
        if (value.empty()) return std::nullopt;
        return value;
    };
    KVConfig& config = KVConfig::Instance();
    if (auto v = text("KVVersion")) {
        // Checked before the comparison below, because garbled text would differ from the app's
        // version and so switch the limit on.
        if (KVConfig::IsVersionText(*v)) {
            Log::Info(Str("KVVersion:", *v));
            // The limit is off when the sent version equals this app's version and on for any
            // other version.
            config.SetAntiAddiction(*v != Engine::Current()->GetDevice().AppVersion());
        } else {
            Log::Warning("KVVersion: not a version, the minors' limit stays as it was");
        }
    }
    auto number = [&](const char* key, int32_t& field) {
        auto v = text(key);
        if (!v) return;
        if (auto n = WholeNumber(*v)) {
            field = *n;
            Log::Info(Str(key, ":", field));
        } else {
            Log::Warning(Str(key, ": not a whole number from 0 to ", MaxOnlineNumber, ", kept at ", field));
        }
    };
    auto flag = [&](const char* key, bool& field) {
        if (auto v = text(key)) {
            // Just "1" turns a switch on. Any other text, "true" included, turns it off without a
            // warning.
            field = *v == "1";
            Log::Info(Str(key, ":", TrueFalse(field)));
        }
    };
    number("EvaluationNumEveryDay", config.EvaluationNumEveryDay);
    flag("ShowGift_ShowShop", config.ShowGift_ShowShop);
    flag("promoteFormActive", config.promoteFormActive);
    number("promotePropEachWin", config.promotePropEachWin);
}

// --- ads ---------------------------------------------------------------------------------------

void AndroidSDKTool::ShowVideo(std::function<void(bool)> videoCallBack, std::function<void()> noVideo) {
    Log::Info("startVideo");
    if (videoWaiting_ || !PlatformUtility::IsAndroid()) {
        // A second pair would take the first one's answer and pay the wrong offer.
        Log::Warning(videoWaiting_ ? "startVideo: a video is already on, this one gets no video"
                                   : "startVideo: no channel off Android");
        // Runs inside ShowVideo, so the caller must be ready for noVideo before this method
        // returns.
        if (noVideo) noVideo();
        return;
    }
    videoCallBack_ = std::move(videoCallBack);
    noVideo_ = std::move(noVideo);
    // The flag and both callbacks are set before the call goes out, since an answer that finds
    // videoWaiting_ false is dropped as stray.
    videoWaiting_ = true;
    CallActivity("ShowVideo", {gameObject().Name(), "VideoCallback"});
}

void AndroidSDKTool::VideoCallback(const std::string& result) {
    if (!videoWaiting_) {
        Log::Warning("VideoCallback with no video waiting: ignored");
        return;
    }
    // The waiting state is cleared before the callback runs, so that callback may ask for the next
    // video without being refused or having its new callbacks wiped.
    videoWaiting_ = false;
    auto callback = std::exchange(videoCallBack_, nullptr);
    // The two callbacks belong to one request. Dropping the unused one also frees what it
    // captured.
    noVideo_ = nullptr;
    // A garbled answer reaches the game as callback(false), not as noVideo.
    bool ok = Succeeded(ReadMessage("VideoCallback", result));
    Log::Info(ok ? "VideoSuccess" : "VideoFail");
    if (callback) callback(ok);
}

void AndroidSDKTool::NoVideo() {
    if (!videoWaiting_) {
        Log::Warning("NoVideo with no video waiting: ignored");
        return;
    }
    videoWaiting_ = false;
    // The same order as in VideoCallback, with the roles of the two callbacks swapped.
    auto callback = std::exchange(noVideo_, nullptr);
    videoCallBack_ = nullptr;
    Log::Info("NoVideo");
    if (callback) callback();
}

void AndroidSDKTool::ShowBanner() {
    Log::Info("ShowBanner");
    // No object or method name goes along, as nothing here waits for an answer. The same holds for
    // HideBanner and ShowInterstitial.
    CallActivity("ShowBanner");
}

void AndroidSDKTool::HideBanner() {
    Log::Info("HideBanner");
    CallActivity("HideBanner");
}

void AndroidSDKTool::ShowInterstitial() {
    Log::Info("ShowInterstitial");
    CallActivity("ShowInterstitial");
}

// --- rating, logout, notch ----------------------------------------------------------------------

void AndroidSDKTool::GoRate(std::function<void()> rateOK) {
    // A second request before the answer replaces the first one's callback, so one answer runs the
    // later callback alone.
    rateOK_ = std::move(rateOK);
    Log::Info("call gorate");
    CallActivity("GoRate", {gameObject().Name(), "RateCallBack"});
}

void AndroidSDKTool::RateCallBack(const std::string&) {
    // The channel's text says nothing reliable: its answer is the rating. Taken once.
    Log::Info("success");
    // Emptied before it runs: a repeated message finds nothing to call, and the callback may
    // itself start another rating.
    if (auto callback = std::exchange(rateOK_, nullptr)) callback();
}

void AndroidSDKTool::OnLogout() {
    Log::Info("OnLogout");
    onLogOutEvent.Invoke();
}

std::string AndroidSDKTool::getTopOffset() {
    if (!PlatformUtility::IsAndroid()) return "";
    // Unlike the other requests this one gets its text back directly, with no message to wait for.
    return Engine::Current()->GetDevice().Native().CallForText("getNotchHeight");
}

// The names are matched exactly, including case, and must equal those passed out with the
// requests: "VideoCallback" has a small b, "LoginCallBack" a capital one. True means the name is
// known, even when the handler then ignores the message as stray.
bool AndroidSDKTool::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "LoginCallBack") {
        LoginCallBack(argument);
    } else if (method == "GetPackTypeCallBack") {
        GetPackTypeCallBack(argument);
    } else if (method == "InitOnlineParamCallBack") {
        InitOnlineParamCallBack(argument);
    } else if (method == "VideoCallback") {
        VideoCallback(argument);
    } else if (method == "NoVideo") {
        NoVideo();
    } else if (method == "RateCallBack") {
        RateCallBack(argument);
    } else if (method == "OnLogout") {
        OnLogout();
    } else {
        return false;
    }
    return true;
}
