/*
 * Plays the platform's answer to a rating request as the run's settings script it. Install stores
 * the settings in the engine's services, and OpenCommentPage reads them and sends none, one or two
 * messages through the device's native channel.
 */
#include "platform/MiniGameStandIn.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/singleton/RunServices.h"

using namespace engine;

namespace {
struct Installed {
    MiniGameStandIn::Settings settings;
};

// `object` is taken by value because the coroutine outlives the caller's string. The engine is
// looked up after the wait, as the run may have ended by then.
Task<> AnswerLater(std::string object, double delay) {
    co_await DelaySeconds(delay, DelayType::Realtime);
    if (Engine* e = Engine::Current()) e->GetDevice().Native().SendMessage(object, "GoRateCallBack", "");
}
}  // namespace

void MiniGameStandIn::Install(Engine& engine, Settings settings) {
    engine.Services().GetOrCreate<Installed>().settings = settings;
}

void MiniGameStandIn::OpenCommentPage(const std::string& object) {
    Engine* e = Engine::Current();
    if (!e) return;
    const Settings& s = Common::Singleton::InRun<Installed>().settings;
    // The answer arrives as a platform message: in a later frame's input phase.
    NativeChannel& channel = e->GetDevice().Native();
    switch (s.rate) {
        case RateAnswer::Commented: channel.SendMessage(object, "GoRateCallBack", ""); break;
        case RateAnswer::Never: break;
        case RateAnswer::Twice:
            channel.SendMessage(object, "GoRateCallBack", "");
            channel.SendMessage(object, "GoRateCallBack", "");
            break;
        case RateAnswer::Late: AnswerLater(object, s.lateSeconds).Forget(); break;
    }
}
