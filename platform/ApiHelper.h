#pragma once
// Client of the login relay of the mini-game build: one GET turns the platform's one-time login
// code into the player's session (open id, union id, session key).
//
// The relay's base address ("https://host/dc3") and the mini-game's application id are settings
// ("ApiHelper.wxApiHost", "ApiHelper.AppID") with no built-in values; without them a request is
// refused. The address must be https, whose certificate the web client checks (plain http only
// for a loopback host, for tests), and a request has a time limit. The code, the session and
// the relay's answer never reach the log: only the host, the status and the outcome do.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

struct WXLoginSession {
    std::string sessionKey;
    std::string unionId;
    std::string openId;
};

struct WXLoginSessionResp {
    int64_t code = -1;  // 0 means success
    std::string msg;
    WXLoginSession data;
};

// Why a login relay request ended without a session.
class LoginRelayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ApiHelper : public engine::WithFields<ApiHelper, engine::Behaviour> {
public:
    static constexpr const char* HostSetting = "ApiHelper.wxApiHost";
    static constexpr const char* AppIdSetting = "ApiHelper.AppID";
    static constexpr const char* SessionPath = "/wx/get-session?code=";
    static constexpr double TimeLimitSeconds = 10;
    static constexpr size_t MaxAnswerBytes = 16 * 1024;  // the envelope is a short JSON object
    static constexpr size_t MaxCodeBytes = 512;
    static constexpr size_t MaxMsgBytes = 256;  // of the relay's error message, as carried on

    // The component, while one lives in this run.
    static ApiHelper* Instance();

    // Configuration
    static std::string wxApiHost();
    static void SetWxApiHost(const std::string& address);
    static std::string AppID();
    static void SetAppID(const std::string& appId);

    // Asks the relay for the session of `code`; on success calls action_Response with it. Ends
    // with LoginRelayError (action_Response not called) when no usable address or id is set,
    // the request fails (network, time limit, an HTTP error status even with a JSON body) or
    // the answer is not a success envelope with a session: `code` 0 without `data` is an error.
    static engine::Task<> GetWXLoginOpenid(std::string code, std::function<void(const WXLoginSession&)> action_Response);

    // Reads the relay's JSON envelope; nothing for a body that is not one.
    static std::optional<WXLoginSessionResp> ReadResp(const std::string& body, bool& hasData);

    void Awake() override;
    void OnDestroy() override;
};
