#include "fishing/FishingFlow.h"

#include "framework/singleton/RunServices.h"

namespace {
struct Registered {
    FishingFlow* flow = nullptr;
};
}  // namespace

FishingFlow* FishingFlow::Current() {
    Registered* r = Common::Singleton::FindInRun<Registered>();
    return r ? r->flow : nullptr;
}

FishingFlow::FishingFlow() {
    if (engine::ServiceRegistry* services = Common::Singleton::RunServices())
        services->GetOrCreate<Registered>().flow = this;
}

FishingFlow::~FishingFlow() {
    Registered* r = Common::Singleton::FindInRun<Registered>();
    if (r && r->flow == this) r->flow = nullptr;
}
