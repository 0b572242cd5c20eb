#pragma once
// Runs of the game's data and the player's document for the player-state tests: the shipped
// data or a small fixture, the wall clock started at a chosen local time (UTC+8), and the
// document loaded without a remote service. A test may run several times on one data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "tests/common/EngineFixture.h"
#include "tests/data/DataFixture.h"

namespace playertest {

constexpr int kUtcOffsetMinutes = 480;

// 2026-12-30 at that local hour and minute.
inline engine::DateTime Local(int hour, int minute = 0, int day = 30, int month = 12, int year = 2026) {
    return engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Local);
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dataDir_ = test::NewTempDir("fishing-player");
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        for (auto& dir : assetDirs_) std::filesystem::remove_all(dir, ec);
        engine::Log::SetConsoleEnabled(true);
    }

    struct RunOptions {
        engine::DateTime localStart = Local(12);
        const datatest::Fixture* data = nullptr;  // the shipped data when null
        bool persistent = false;                   // settings kept in the data folder
        bool loadPlayer = true;
    };

    // A new engine with the game data loaded and, unless asked otherwise, the document.
    void Run(const RunOptions& options) {
        engine_.reset();
        engine::EngineConfig c = test::TestConfig();
        c.dataDir = dataDir_;
        c.persistentSettings = options.persistent;
        c.utcOffsetMinutes = kUtcOffsetMinutes;
        c.wallClockStart =
            engine::DateTime(options.localStart.Ticks() - kUtcOffsetMinutes * 600'000'000LL, engine::DateTimeKind::Utc);
        std::filesystem::path db;
        if (options.data) {
            std::filesystem::path assets = test::NewTempDir("fishing-player-assets");
            assetDirs_.push_back(assets);
            db = options.data->Write(assets);
            c.assetDir = assets;
        }
        engine_ = std::make_unique<engine::Engine>(c);
        if (options.data) Resources::Instance().SetDatabasePath(db);
        engine::Task<> data = Resources::Instance().RunLoadConfig({});
        engine_->RunUntil([&] { return data.IsDone(); }, 10);
        ASSERT_TRUE(data.Succeeded()) << data.ErrorText();
        if (options.loadPlayer) LoadPlayer();
    }
    void Run() { Run(RunOptions{}); }
    // A run over a small data set, kept for the test's later runs.
    void RunWith(datatest::Fixture data) {
        data_ = std::move(data);
        RunOptions o;
        o.data = &data_;
        Run(o);
    }

    // The start-up's load of the document, as the next start of the game does it.
    void LoadPlayer() {
        UserData::SetServiceAddress("");
        U().SetOpenId("player-7");
        engine::Task<> task = U().加载玩家数据();
        engine_->RunUntil([&] { return task.IsDone(); }, 10);
        ASSERT_TRUE(task.Succeeded()) << task.ErrorText();
    }
    // Saves, moves the clock on and loads again: the next start of the game.
    void Restart(engine::TimeSpan later) {
        ASSERT_TRUE(U().保存玩家本地数据());
        Clock().Advance(later);
        LoadPlayer();
    }

    engine::Engine& E() { return *engine_; }
    UserData& U() { return UserData::Instance(); }
    Resources& R() { return Resources::Instance(); }
    engine::SettingsStore& S() { return E().GetSettings(); }
    engine::WallClock& Clock() { return E().GetWallClock(); }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path dataDir_;
    std::vector<std::filesystem::path> assetDirs_;
    datatest::Fixture data_;  // of RunWith
};

// A subscription for as long as it lives: the one place in these tests that knows how an
// event is subscribed to.
template <class... Args>
class Listening {
public:
    Listening(engine::Event<Args...>& event, std::function<void(Args...)> listener)
        : connection_(event.AddListener(scope_, std::move(listener))) {}
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    engine::TaskScope scope_;
    engine::Connection connection_;
};

// Counts the raises of an event while it lives.
template <class... Args>
struct Counter {
    explicit Counter(engine::Event<Args...>& event) : listening_(event, [this](Args...) { ++count; }) {}
    int count = 0;

private:
    Listening<Args...> listening_;
};

}  // namespace playertest
