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
    if (!g || !g->IsActiveAndEnabled()) return;
    g->StartRoutine([=]() { return LoginAndOut_I(no, si, bt, ct, di, pi); });
}

Task<> RealNameClient::LoginAndOut_I(int no, std::string si, int bt, int ct, std::string di, std::string pi) {
    std::string body = WriteJson(no, si, bt, ct, di, pi);
    Log::Info(body);
    std::string host = BaseAddress();
    if (host.empty()) {
        Log::Warning("上下线行为: no real-name service address set; report not sent");
        co_return;
    }
    auto request = Engine::Current()->GetWeb().PostJson(host + "/api/rn/loginout/wmbt", body,
                                                        {"Content-Type: application/json"}, 3);
    auto answered = [request] { return request->IsDone(); };  // named: see the note in Task.h
    co_await WaitUntil(answered);
    if (!request->Succeeded())
        Log::Info(Str("上下线行为error:", request->Error()));
    else
        Log::Info(Str(bt != 0 ? "上线success:" : "下线success:", request->Body()));
}
