#pragma once
// Options for the whole game in the test's process (app::GameRun), as the executable runs it:
// a fresh data folder, a fixed seed and wall clock, and the editor profile, whose login screen
// a scripted finger can press (a phone's real-name registration would cover it).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "tests/common/EngineFixture.h"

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

// Plays `script` through the whole game in a data folder: `keep`, left for a later run, or a
// fresh one removed after. `document` names a folder under tests/app/data whose player document
// the run starts from, when the data folder holds none yet. `read` runs while the run's engine
// still lives. Returns what the run printed (the dumps); `exitCode` gets the run's result.
inline std::string PlayGame(const char* script, const char* document, const std::filesystem::path& keep,
                            int& exitCode, const std::function<void()>& read) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path dir = keep.empty() ? NewTempDir("fishing-run") : keep;
    if (document && !std::filesystem::exists(dir / "玩家数据.json"))
        std::filesystem::copy(std::filesystem::path(FISHING_TEST_DIR) / "app/data" / document, dir,
                              std::filesystem::copy_options::recursive);
    std::FILE* out = std::tmpfile();
    std::FILE* quiet = std::tmpfile();
    {
        app::GameRun run(GameRunOptions(dir, 7, script), out, quiet);
        EXPECT_EQ(run.Start(), 0);
        exitCode = run.Run();
        if (read) read();
    }
    std::string printed;
    std::rewind(out);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) printed.append(buf, n);
    std::fclose(out);
    std::fclose(quiet);
    if (keep.empty()) std::filesystem::remove_all(dir);
    engine::Log::SetConsoleEnabled(true);
    return printed;
}

// The UI dumps a run printed, in order.
inline std::vector<std::string> UiDumps(const std::string& out) {
    const std::string head = "wrn::Assets::Scripts::View::ViewManager";
    std::vector<std::string> dumps;
    for (size_t at = out.find(head); at != std::string::npos;) {
        const size_t next = out.find(head, at + 1);
        dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return dumps;
}

inline bool Shows(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

}  // namespace test
