#pragma once
// The native side of the Android channel SDK on this machine: answers the bridge's calls the
// way the channel would, with an answer chosen for tests and headless runs.
#include <string>

namespace engine {
class Engine;
}

class AndroidNativeStandIn {
public:
    enum class LoginAnswer { Success, Fail, Never, Late };
    static LoginAnswer ParseLoginAnswer(const std::string& text);  // success|fail|never|late

    struct Settings {
        LoginAnswer login = LoginAnswer::Success;
        std::string userId = "desktop-player";
        double lateSeconds = 3.0;        // how long a late answer takes
        std::string packType = "111";    // answer to "GetPackType"
        std::string notchHeight;         // answer to "getNotchHeight"; empty: from the screen
    };

    // Registers on the engine's native channel (replacing any earlier native side).
    static void Install(engine::Engine& engine, Settings settings);
};
