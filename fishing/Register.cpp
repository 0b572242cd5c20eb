#include "fishing/Register.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Inspectors.h"
#include "engine/tasks/TaskScope.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "fishing/View_Game.h"
#include "fishing/View_Pause.h"
#include "fishing/水族馆格位不足弹窗.h"
#include "fishing/黄金鱼饵领取弹窗.h"

namespace {

// The `trip` read-out lives as long as the run: a trace asked for at the start finds it before
// the main machine and its trip controller exist.
struct TripInspector {
    engine::TaskScope owner;
    engine::Connection connection;
};

}  // namespace

void RegisterFishing(engine::Engine& engine) {
    engine.GetComponentRegistry().Add<View_Game>();
    engine.GetComponentRegistry().Add<View_Pause>();
    engine.GetComponentRegistry().Add<黄金鱼饵领取弹窗>();
    engine.GetComponentRegistry().Add<水族馆格位不足弹窗>();
    TripInspector& inspector = engine.Services().GetOrCreate<TripInspector>();
    inspector.connection =
        engine.Services().GetOrCreate<engine::Inspectors>().Register(engine::Owner(inspector.owner), "trip", [] {
            FishingFlow* flow = FishingFlow::Current();
            return flow ? flow->GetGame().Describe() : std::string("no trip controller");
        });
}
