#include "lobby/LobbyFlow.h"

#include "framework/singleton/RunServices.h"

namespace {
struct Registered {
    LobbyFlow* flow = nullptr;
};
}  // namespace

LobbyFlow* LobbyFlow::Current() {
    Registered* r = Common::Singleton::FindInRun<Registered>();
    return r ? r->flow : nullptr;
}

LobbyFlow::LobbyFlow() {
    if (engine::ServiceRegistry* services = Common::Singleton::RunServices())
        services->GetOrCreate<Registered>().flow = this;
}

LobbyFlow::~LobbyFlow() {
    Registered* r = Common::Singleton::FindInRun<Registered>();
    if (r && r->flow == this) r->flow = nullptr;
}
