/*
 * Trades a login code for a session by asking a relay server over HTTP. The relay's address and
 * the application id come from the engine's settings and are checked before anything is sent.
 * GetWXLoginOpenid then waits for the web request, lets ReadResp take the answer apart, and hands
 * the session to the callback. Each failure it detects is logged and thrown as LoginRelayError, so
 * the callback runs on success alone.
 */
#include "platform/ApiHelper.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "framework/singleton/RunServices.h"

using namespace engine;

namespace {

// Lives in the run's services instead of a static, so the instance belongs to one run.
struct InstanceSlot {
    Ref<ApiHelper> instance;
};

std::string Setting(const char* key) {
    Engine* e = Engine::Current();
    // No engine and no stored value look the same to the caller: an empty text.
    return e ? e->GetSettings().GetString(key, "") : std::string();
}

// "scheme://host:port" of an address, for the log: no path, query or user part.
std::string HostOf(const std::string& address) {
    size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    // The search starts after "://", so the scheme's own slashes do not end the host.
    size_t end = address.find_first_of("/?#", start);
    std::string host = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The last '@' is taken because a user part may itself contain one.
    if (size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    return address.substr(0, start) + host;
}

// "wx" and 16 hexadecimal digits.
bool IsAppId(const std::string& id) {
    // The length is tested first: 2 for the prefix and 16 digits make 18. The prefix must be lower
    // case, the digits may be either.
    if (id.size() != 18 || id.compare(0, 2, "wx") != 0) return false;
    for (size_t i = 2; i < id.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    return true;
}

std::string TextMember(const Json& object, const char* name) {
    auto it = object.find(name);
    // A missing member and one of another type both give an empty text.
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ApiHelper* ApiHelper::Instance() {
    InstanceSlot* slot = Common::Singleton::FindInRun<InstanceSlot>();
    return slot ? slot->instance.Get() : nullptr;
}

void ApiHelper::Awake() {
    // The component that woke last becomes the instance.
    if (ServiceRegistry* services = Common::Singleton::RunServices()) services->GetOrCreate<InstanceSlot>().instance = this;
}

void ApiHelper::OnDestroy() {
    // The slot is cleared by its current holder alone, so destroying an older component does not
    // remove a newer one.
    if (InstanceSlot* slot = Common::Singleton::FindInRun<InstanceSlot>(); slot && slot->instance.Get() == this)
        slot->instance = nullptr;
}

std::string ApiHelper::wxApiHost() { return Setting(HostSetting); }
// Unlike the getter, this needs a running engine.
void ApiHelper::SetWxApiHost(const std::string& address) { Engine::Current()->GetSettings().SetString(HostSetting, address); }
std::string ApiHelper::AppID() { return Setting(AppIdSetting); }
void ApiHelper::SetAppID(const std::string& appId) { Engine::Current()->GetSettings().SetString(AppIdSetting, appId); }

// Separates three outcomes: no value when the body is not an object with a whole-number code, a
// value with hasData false when there is a code but no data object, and a value with hasData true
// when both are there.
std::optional<WXLoginSessionResp> ApiHelper::ReadResp(const std::string& body, bool& hasData) {
    hasData = false;
    Json j = ReadJson(body, {JsonLimits::DefaultDepth, MaxAnswerBytes});
    if (!j.is_object()) return std::nullopt;
    auto code = j.find("code");
    if (code == j.end() || !code->is_number_integer()) return std::nullopt;
    WXLoginSessionResp resp;
    resp.code = code->get<int64_t>();
    // Cut to a bound because this text goes into the exception for a refused login.
    resp.msg = TextMember(j, "msg").substr(0, MaxMsgBytes);
    if (auto data = j.find("data"); data != j.end() && data->is_object()) {
        // Says just that data is an object. Its members may still be empty texts.
        hasData = true;
        resp.data.sessionKey = TextMember(*data, "sessionKey");
        resp.data.unionId = TextMember(*data, "unionId");
        resp.data.openId = TextMember(*data, "openId");
    }
    return resp;
}

Task<> ApiHelper::GetWXLoginOpenid(std::string code, std::function<void(const WXLoginSession&)> action_Response) {
    const std::string base = wxApiHost();
    const std::string appId = AppID();
    std::string refused;
    // The first check that fails gives the reason, and the single exit below logs and throws it.
    if (base.empty()) {
        refused = Str("no relay address set (setting \"", HostSetting, "\")");
    } else if (std::string problem = WebClient::PrivateAddressProblem(base); !problem.empty()) {
        refused = Str("the relay address ", problem);
    } else if (appId.empty()) {
        refused = Str("no application id set (setting \"", AppIdSetting, "\")");
    } else if (!IsAppId(appId)) {
        refused = "the application id is not \"wx\" and 16 hexadecimal digits";
    } else if (code.empty() || code.size() > MaxCodeBytes) {
        refused = code.empty() ? "no login code" : "the login code is too long";
    }
    if (!refused.empty()) {
        Log::Warning(Str("登录中转: refused: ", refused));
        throw LoginRelayError(Str("login relay: ", refused));
    }

    const std::string host = HostOf(base);
    // Both values are encoded so that a character such as & in the code cannot start another
    // parameter. The length check above counts the bytes before encoding, which can triple them.
    const std::string url = Str(base, SessionPath, PercentEncode(code), "&appId=", PercentEncode(appId), "&syncToVanto=1");
    Log::Info(Str("登录中转: GET ", host));
    auto request = Engine::Current()->GetWeb().Get(url, {"Content-Type: application/json"}, TimeLimitSeconds, MaxAnswerBytes);
    auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
    co_await WaitUntil(answered);
    if (!request->Succeeded()) {
        // The web client's error names the address without its query, where the code travels.
        Log::Warning(Str("登录中转: ", host, " status ", request->Status(), ": failed"));
        throw LoginRelayError(Str("login relay: ", request->Error()));
    }
    bool hasData = false;
    std::optional<WXLoginSessionResp> resp = ReadResp(request->Body(), hasData);
    if (!resp) {
        Log::Warning(Str("登录中转: ", host, " status ", request->Status(), ": not the relay's answer"));
        throw LoginRelayError("login relay: the answer is not the relay's JSON");
    }
    // The log gets the code alone, while the relay's text travels in the exception.
    if (resp->code != 0) {
        Log::Warning(Str("登录中转: ", host, " status ", request->Status(), ": code ", resp->code));
        throw LoginRelayError(Str("login relay: code ", resp->code, ": ", resp->msg));
    }
    if (!hasData) {
        Log::Warning(Str("登录中转: ", host, " status ", request->Status(), ": code 0 without a session"));
        throw LoginRelayError("login relay: code 0 without data");
    }
    Log::Info(Str("登录中转: ", host, " status ", request->Status(), ": session received"));
    // The session is part of a local value, so a callback must copy what it wants to keep.
    if (action_Response) action_Response(resp->data);
}
