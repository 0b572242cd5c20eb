// Game data costs: the start-up's load of the shipped tables, and a local save of a full
// player document with its flush to the disk.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;

namespace {

// The load bench passes false for persistent and the save bench true, since its subject is the
// write to the disk.
EngineConfig BenchConfig(std::filesystem::path dataDir, bool persistent) {
    EngineConfig c;
    c.clock = ClockMode::Simulated;
    c.assetDir = FISHING_ASSET_DIR;
    c.dataDir = std::move(dataDir);
    c.persistentSettings = persistent;
    return c;
}

// A new folder of its own: two benches on one machine never share, or wipe, each other's.
std::filesystem::path TempDir(const char* name) {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // string holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    return pattern;
}

// Each round loads into a new engine. Building the engine, counting rows and tearing down happen
// with the timer paused, which leaves the load and the frames that drive it.
void BM_RunLoadConfig(benchmark::State& state) {
    // Keeps console logging out of the measured time; switched on again at the end.
    Log::SetConsoleEnabled(false);
    std::filesystem::path dir = TempDir("fishing-bench-load");
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Engine>(BenchConfig(dir, false));
        state.ResumeTiming();
        Task<> load = Resources::Instance().RunLoadConfig({});
        e->RunUntil([&] { return load.IsDone(); }, 60);
        state.PauseTiming();
        if (!load.Succeeded()) state.SkipWithError(load.ErrorText().c_str());
        Resources& r = Resources::Instance();
        rows = r.渔具s().size() + r.Id_鱼库dic().size() + r.table_Maps().size() + r.table_Levels().size() +
               r.tableLangDic().size() + r.水族馆升级次数花费dic().size();
        // Destroyed while the timer is still paused, and before the next round builds its own
        // engine.
        e.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    // The rate divides the row total by the measured time and the inversion turns that into
    // seconds per row: 10 rounds of 2000 rows in 0.1 s give 0.000005.
    state.counters["ns_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(rows),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dir);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_RunLoadConfig)->Unit(benchmark::kMillisecond);

// A document as a long-playing player has it: every tackle, a record per fish species and
// full aquarium halls.
void FillDocument(UserData& u) {
    // Makes 6 * 2 * 12 = 144 entries, numbered 1001 to 6112. Levels stay below 100, so no two
    // combinations share a key.
    for (int kind = 1; kind <= 6; ++kind)
        for (int currency = 0; currency <= 1; ++currency)
            for (int level = 1; level <= 12; ++level) u.SetDocInt(Str("渔具_", kind * 1000 + currency * 100 + level), 1);
    // Collects the ids 100 to 149 beside their records, so the list stored below matches the
    // records written.
    Json ids = Json::array();
    for (int fish = 0; fish < 50; ++fish) {
        int id = 100 + fish;
        ids.push_back(id);
        u.SetDocValue(Str("已钓过的鱼_", id), Json{{"Id", id}, {"重量记录", 12.5}, {"长度记录", 80.25},
                                                   {"重量评分记录", 700}, {"长度评分记录", 650}, {"力量评分记录", 600},
                                                   {"最高分数", 1950}, {"钓鱼次数", 31}, {"评分等级", 4}});
    }
    u.SetDocText("已钓过的鱼ids", ids.dump());
    // 9 halls of 66 fish make 594 entries. Each hall is stored as the text of its JSON array,
    // while the records above go in as JSON values.
    for (int hall = 0; hall < 9; ++hall) {
        Json fish = Json::array();
        for (int i = 0; i < 66; ++i)
            fish.push_back(Json{{"所在馆", hall}, {"鱼Id", 100 + i}, {"评分等级", i % 9}, {"长度", 55.5},
                                {"重量", 3.25}, {"售卖金币", 1200}, {"售卖钻石", 2}});
        u.SetDocText(Str("水族箱鱼_", hall), fish.dump());
        u.SetDocInt(Str("水族馆最大鱼数_", hall), 66);
    }
    for (int i = 0; i < 60; ++i) u.SetDocInt(Str("每日计数_", i), i);
    u.SetDocText("用户昵称", "老王 & 鱼");
}

// One engine and one document serve all rounds; loading and filling come before the loop and are
// not timed.
void BM_LocalSaveOfAFullDocument(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    std::filesystem::path dir = TempDir("fishing-bench-save");
    {
        // The enclosing block destroys the engine before remove_all deletes its data folder.
        Engine e(BenchConfig(dir, true));
        UserData& u = UserData::Instance();
        u.SetOpenId("bench-player");
        Task<> load = u.加载玩家数据();
        // The load is driven before FillDocument, so that it does not land on top of the filled
        // entries.
        e.RunUntil([&] { return load.IsDone(); }, 30);
        FillDocument(u);
        // Measured once, before the rounds; the changing Exp value is not followed, so the
        // throughput below rests on this size.
        size_t bytes = u.Document().dump().size();
        int round = 0;
        for (auto _ : state) {
            u.SetDocInt("Exp", ++round);  // a change each time, so the store writes
            if (!u.保存玩家本地数据()) state.SkipWithError("the local save failed");
        }
        state.counters["document_bytes"] = static_cast<double>(bytes);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    }
    std::filesystem::remove_all(dir);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_LocalSaveOfAFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
