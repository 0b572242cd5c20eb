/*
 * Builds a play-time report and posts it to the configured service from a routine, so the caller
 * never waits. LoginAndOut starts the routine on the global object; LoginAndOut_I reads the
 * address, sends the body and logs the outcome.
 */
#include "framework/realname/RealNameClient.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "framework/GlobalData.h"

using namespace engine;

namespace {
constexpr const char* HostKey = "RealNameServiceHost";
}

std::string RealNameClient::BaseAddress() {
    Engine* e = Engine::Current();
    return e ? e->GetSettings().GetString(HostKey, "") : std::string();
}

void RealNameClient::SetBaseAddress(const std::string& address) {
    Engine::Current()->GetSettings().SetString(HostKey, address);
}

std::string RealNameClient::WriteJson(int no, const std::string& si, int bt, int ct, const std::string& di,
                                      const std::string& pi) {
    // The ordered type keeps members in insertion order; plain Json would sort them by name.
    OrderedJson item;
    item["no"] = no;
    item["si"] = si;
    item["bt"] = bt;
    item["ct"] = ct;
    item["di"] = di;
    item["pi"] = pi;
    OrderedJson body;
    body["list"] = OrderedJson::array({item});
    return body.dump();
}

void RealNameClient::LoginAndOut(int no, const std::string& si, int bt, int ct, const std::string& di,
                                 const std::string& pi) {
    GlobalData* g = GlobalData::Instance();
    // Without an active global object there is nothing to run the routine, and the report is
    // dropped silently.
    if (!g || !g->IsActiveAndEnabled()) return;
    // Everything is captured by copy, and the routine takes its strings by value, because it
    // outlives the caller's references.
    g->StartRoutine([=]() { return LoginAndOut_I(no, si, bt, ct, di, pi); });
}

namespace {
// What a log may say of the service's answer: its error code, never the rest of it.
std::string Outcome(const std::string& answer) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // falls through to the byte count. {"errcode":0} gives "errcode 0"; {"errcode":"0"} holds a
    // string, so it gives "an answer of 15 bytes without an errcode".
    Json j = Json::parse(answer, nullptr, false);
    if (j.is_object())
        if (auto it = j.find("errcode"); it != j.end() && it->is_number_integer())
            return Str("errcode ", it->get<long long>());
    return Str("an answer of ", answer.size(), " bytes without an errcode");
}
}  // namespace

Task<> RealNameClient::LoginAndOut_I(int no, std::string si, int bt, int ct, std::string di, std::string pi) {
    // The body holds the device id and the player's identity: it stays out of the log.
    std::string body = WriteJson(no, si, bt, ct, di, pi);
    std::string host = BaseAddress();
    if (host.empty()) {
        Log::Warning("上下线行为: no real-name service address set; report not sent");
        co_return;
    }
    auto request = Engine::Current()->GetWeb().PostJson(host + "/api/rn/loginout/wmbt", body,
                                                        {"Content-Type: application/json"}, 3);
    Log::Info(Str("上下线行为: ", bt != 0 ? "on-line" : "off-line", " report sent"));
    auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
    // Suspends the routine until the request is done, whether it succeeded or failed.
    co_await WaitUntil(answered);
    if (!request->Succeeded())
        Log::Info(Str("上下线行为error:", request->Error()));
    else
        Log::Info(Str(bt != 0 ? "上线success:" : "下线success:", Outcome(request->Body())));
}
