#pragma once
// A fresh engine per test: simulated clock, fixed seed, fixed wall clock, log captured.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace test {

inline engine::EngineConfig TestConfig(double frameDelta = 1.0 / 60.0) {
    engine::EngineConfig c;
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
        engine_ = std::make_unique<engine::Engine>(TestConfig());
    }
    void TearDown() override {
        engine_.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    engine::Engine& E() { return *engine_; }
    engine::World& W() { return engine_->GetWorld(); }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
