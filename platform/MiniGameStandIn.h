#pragma once
// The mini-game platform's side on this machine: it has no advertisements; its comment page
// answers a rating request with "GoRateCallBack" to the asking object, the way a test or a
// headless run scripts it. A run without Install answers as the default Settings say.
#include <string>

namespace engine {
class Engine;
}

class MiniGameStandIn {
public:
    enum class RateAnswer { Commented, Never, Twice, Late };

    struct Settings {
        RateAnswer rate = RateAnswer::Commented;
        double lateSeconds = 3.0;  // how long a late answer takes (the run's clock)
    };

    static void Install(engine::Engine& engine, Settings settings);
    // The platform's comment page, opened for the object named `object`; needs a running engine.
    static void OpenCommentPage(const std::string& object);
};
