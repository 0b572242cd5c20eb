#pragma once
// The native side of the Android channel SDK on this machine: answers the bridge's calls the
// way the channel would, with an answer chosen for tests and headless runs.
#include <string>

namespace engine {
class Engine;
}

class AndroidNativeStandIn {
public:
    // How one kind of request is answered: its success body, {"success":0}, "NoVideo" (videos;
    // a failure for the rest), not at all, the success body twice, the success body after
    // `lateSeconds`, or a body that is no JSON.
    enum class Answer { Success, Fail, NoVideo, Never, Twice, Late, Malformed };
    using LoginAnswer = Answer;
    // success|fail|novideo|never|twice|late|malformed; anything else is success.
    static Answer ParseAnswer(const std::string& text);
    static LoginAnswer ParseLoginAnswer(const std::string& text) { return ParseAnswer(text); }

    struct Settings {
        LoginAnswer login = Answer::Success;
        Answer video = Answer::Success;
        Answer rate = Answer::Success;
        std::string userId = "desktop-player";
        double lateSeconds = 3.0;        // how long a late answer takes (the run's clock)
        std::string packType = "111";    // answer to "GetPackType"
        std::string onlineParams;        // body answered to "InitParams"; empty: no answer
        std::string notchHeight;         // answer to "getNotchHeight"; empty: from the screen
    };

    // Registers on the engine's native channel (replacing any earlier native side).
    static void Install(engine::Engine& engine, Settings settings);
};
