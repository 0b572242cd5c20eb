#pragma once
// Options for the whole game in the test's process (app::GameRun), as the executable runs it:
// a fresh data folder, a fixed seed and wall clock, and the editor profile, whose login screen
// a scripted finger can press (a phone's real-name registration would cover it).
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/Options.h"

namespace test {

inline app::Options GameRunOptions(const std::filesystem::path& dataDir, uint64_t seed, const char* script) {
    app::Options o;
    o.dataDir = dataDir;
    o.profile = "editor";
    o.seed = seed;
    o.seedGiven = true;
    o.clock = app::ParseClock("2026-12-30T08:00:00Z");
    o.script = std::string(FISHING_TEST_DIR) + "/app/scripts/" + script;
    return o;
}

}  // namespace test
