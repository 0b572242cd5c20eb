#pragma once
// The paired-watch bridge, over the native channel. The native side answers
// "watchIsSupported" with "true" while a companion watch is paired; with no native side (as on
// this machine) or any other answer there is no watch, and nothing else is sent.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Device.h"

class AppleWatchSupport {
public:
    static constexpr const char* SupportedMethod = "watchIsSupported";

    static void Init() { Call("watchInit"); }
    static void UpdateContext(const std::string& key, const std::string& value) {
        Call("watchUpdateContext", {key, value});
    }
    static void ShowContextChange() { Call("watchShowContextChange"); }
    static bool IsSupported() {
        engine::Engine* e = engine::Engine::Current();
        return e && e->GetDevice().Native().CallForText(SupportedMethod) == "true";
    }

private:
    static void Call(const char* method, std::vector<std::string> args = {}) {
        if (engine::Engine* e = engine::Engine::Current()) e->GetDevice().Native().Call(method, std::move(args));
    }
};
