#pragma once
// A fresh engine per test: simulated clock, fixed seed, fixed wall clock, log captured.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace test {

// A new empty folder under /tmp for one test's player data.
inline std::filesystem::path NewTempDir(const char* prefix = "fishing-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    char* made = ::mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

inline engine::EngineConfig TestConfig(double frameDelta = 1.0 / 60.0) {
    engine::EngineConfig c;
    c.assetDir = FISHING_ASSET_DIR;
    c.persistentSettings = false;
    c.clock = engine::ClockMode::Simulated;
    c.frameDelta = frameDelta;
    c.seed = 12345;
    c.wallClockStart = engine::DateTime(2026, 12, 30, 4, 0, 0, engine::DateTimeKind::Utc);
    c.utcOffsetMinutes = 480;
    return c;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dataDir_ = NewTempDir();
        engine::EngineConfig c = TestConfig();
        c.dataDir = dataDir_;
        engine_ = std::make_unique<engine::Engine>(c);
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        engine::Log::SetConsoleEnabled(true);
    }
    engine::Engine& E() { return *engine_; }
    // Frames with a little real time between them, so loopback answers arrive; false when
    // `seconds` of real time pass first.
    bool RunUntilWall(const std::function<bool()>& done, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    engine::World& W() { return engine_->GetWorld(); }

    std::filesystem::path dataDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
