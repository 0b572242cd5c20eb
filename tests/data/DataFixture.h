/*
 * Builds a small data set in memory and has the game's own loader read it. A test edits the fields
 * of a Fixture, Start writes them to a new temporary folder and points a new engine and the
 * Resources singleton at it, and Load runs the load on that engine. Start or StartShipped has to
 * come before Load, which pumps the engine they create. The folders stay on disk until TearDown,
 * which drops the engine first.
 */
#pragma once
// Small shipped-data folders for the data tests: the six JSON assets and a data-table database
// written from SQL, in a temporary folder, and an engine that reads them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Resources.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "tests/common/EngineFixture.h"

namespace datatest {

// One fish row of the database, with plain values a test changes where it matters.
struct FishRow {
    std::string id = "500";  // SQL literals, so a test can put in a malformed one
    std::string ground = "1";
    std::string minLength = "10", maxLength = "50";
    std::string maxExp = "10", minPower = "100";
    // One entry for each of the columns 技能1 to 技能5, an empty one being written as NULL. Keep five:
    // the INSERT names no columns, so a shorter or longer list does not match the table.
    std::vector<std::string> skills = {"", "", "", "", ""};
};

// The order here must match the value list in Write, 28 of each. The columns have no type, so
// SQLite stores a malformed literal as it stands and the loader gets to see it.
inline const char* kFishColumns =
    "ID, 名称, 渔场, 图标, 模型, 模型比例, 最小长度, 最大长度, 最小重量, 最大重量, 最小经验, 最大经验, 最低售价, "
    "最高售价, 最低钻价, 最高钻价, 最小力量, 最大力量, 敏捷, 逃逸速度, 耐力, 逃逸距离, 跳跃, 技能1, 技能2, 技能3, 技能4, 技能5";

// An archive row needs all 23 values in this order. "index" is quoted because it is an SQL
// keyword.
inline const char* kArchiveColumns =
    "tableId, mapId, title, fishCount, \"index\", fishId1, fishId2, fishId3, rewardId1, rewardCount1, rewardId2, "
    "rewardCount2, rewardId3, rewardCount3, rewardId4, rewardCount4, rewardId5, rewardCount5, rewardId6, rewardCount6, "
    "rewardId7, rewardCount7, rewardLevelCount";

// An SQL string literal: quotes inside the text are doubled, so it's becomes 'it''s'.
inline std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out.push_back('\'');
        out.push_back(c);
    }
    return out + "'";
}

struct Fixture {
    engine::Json map = engine::Json::parse(R"([
        {"tableId": 1, "name": 4100101, "level": 1, "区域": 0, "FileName": "M_0001_01", "unlock": [[10000, 5]]},
        {"tableId": 2, "name": 4100102, "level": 1, "区域": 1, "FileName": "M_0002_01"},
        {"tableId": 13, "name": 4100113, "level": 9, "区域": 2, "FileName": "M_0013_01"}])");
    engine::Json level = engine::Json::parse(R"([
        {"tableId": 1, "aNeedExpToNextLevel": 100, "NeedExpToThisLevel": 100},
        {"tableId": 2, "aNeedExpToNextLevel": 200, "NeedExpToThisLevel": 200},
        {"tableId": 3, "aNeedExpToNextLevel": 300, "NeedExpToThisLevel": 300}])");
    engine::Json lang = engine::Json::parse(R"([
        {"langId": 7, "simplified": "你 好", "traditional": "Good morning", "english": "Good morning"},
        {"langId": 8, "simplified": "只有简体"}])");
    engine::Json localization = engine::Json::parse(R"([{"tableId": 1, "cn": "青湖", "tw": "青湖", "en": "Green Lake"}])");
    engine::Json guide = engine::Json::parse(R"({"大厅_引导对话1": "欢迎"})");
    engine::Json aquarium = engine::Json::parse(R"({"1": 1000, "2": 2000})");
    std::string tackleSql =
        "INSERT INTO 渔具属性 VALUES (1001, '新手套装', '竹制鱼竿', '描述', 0, 1, 1, 0, 0, 10.0)";
    // Table name -> its rows. Write walks Resources::FishTables, so rows under a name that is not
    // in that list are not written.
    std::map<std::string, std::vector<FishRow>> fish = {{"普通鱼", {FishRow{}}}};
    std::vector<std::string> archive;  // value lists of archive rows, in kArchiveColumns order
    std::map<std::string, std::string> rawAssets;  // file name -> text, written as is (bad JSON)

    // Writes everything into `dir` and answers the database path.
    std::filesystem::path Write(const std::filesystem::path& dir) const {
        std::filesystem::create_directories(dir / "data");
        auto put = [&](const std::string& name, const std::string& text) {
            std::ofstream(dir / "data" / name, std::ios::binary) << text;
        };
        std::map<std::string, std::string> files = {{"map.json", map.dump()},           {"level.json", level.dump()},
                                                    {"lang.json", lang.dump()},         {"localization.json", localization.dump()},
                                                    {"引导对话.json", guide.dump()},    {"水族馆扩展花费.json", aquarium.dump()}};
        // A raw text replaces the JSON of the same file name. An empty one keeps the file from
        // being written, which gives a test a missing asset.
        for (auto& [name, text] : rawAssets) files[name] = text;
        for (auto& [name, text] : files)
            if (!text.empty()) put(name, text);

        std::filesystem::path db = dir / "tables.sqlite";
        // tackleSql goes into the script as is, so a test may put several statements in it,
        // separated by semicolons.
        std::string sql =
            "CREATE TABLE 渔具属性 (ID, 套装名, 名称, 描述, 类别, 等级, 解锁等级, 花费类型, 花费, 效果值);" + tackleSql + ";";
        sql += std::string("CREATE TABLE ") + Resources::ArchiveTable + " (" + kArchiveColumns + ");";
        for (const std::string& row : archive)
            sql += std::string("INSERT INTO ") + Resources::ArchiveTable + " VALUES (" + row + ");";
        for (const char* table : Resources::FishTables) {
            sql += std::string("CREATE TABLE ") + table + " (" + kFishColumns + ");";
            auto it = fish.find(table);
            // A table without rows is still created, so it is empty and not missing.
            if (it == fish.end()) continue;
            for (const FishRow& f : it->second) {
                sql += std::string("INSERT INTO ") + table + " VALUES (" + f.id + ", '鱼', " + f.ground + ", 'fish_" +
                       f.id + "', 'Fish_Small', 1, " + f.minLength + ", " + f.maxLength + ", 1, 2, 5, " + f.maxExp +
                       ", 10, 20, 0, 0, " + f.minPower + ", 200, 1, 2, 100, 30, 0.1";
                for (const std::string& s : f.skills) sql += ", " + (s.empty() ? std::string("NULL") : Quote(s));
                sql += ");";
            }
        }
        sqlite3* handle = nullptr;
        sqlite3_open(db.c_str(), &handle);
        char* error = nullptr;
        int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT.
        // sqlite3_exec stops at the first failing statement; the path is returned all the same,
        // and the script is printed to find the bad row.
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql;
        sqlite3_free(error);
        sqlite3_close(handle);
        return db;
    }
};

// An engine over a fixture's folder; Load() runs RunLoadConfig to its end.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override {
        engine_.reset();
        // The error_code form keeps a folder that cannot be removed from throwing out of the
        // teardown.
        std::error_code ec;
        for (auto& dir : dirs_) std::filesystem::remove_all(dir, ec);
        engine::Log::SetConsoleEnabled(true);
    }

    // A new engine whose assets are the fixture's; the database is the fixture's too.
    void Start(const Fixture& fixture) {
        // Drops the old engine before the new one is built; the assignment below would otherwise
        // construct the second while the first still lives.
        engine_.reset();
        std::filesystem::path assets = test::NewTempDir("fishing-data");
        std::filesystem::path data = test::NewTempDir("fishing-data-player");
        dirs_.push_back(assets);
        dirs_.push_back(data);
        std::filesystem::path db = fixture.Write(assets);
        engine::EngineConfig c = test::TestConfig();
        c.assetDir = assets;
        c.dataDir = data;
        engine_ = std::make_unique<engine::Engine>(c);
        // The database path is not part of the EngineConfig but is set on the Resources singleton,
        // so it has to be given again at each Start.
        Resources::Instance().SetDatabasePath(db);
    }
    // The shipped data, as the game starts with it.
    void StartShipped() {
        // Only the player's folder is a new one; the asset folder stays as TestConfig gives it,
        // and no database path is set.
        engine_.reset();
        std::filesystem::path data = test::NewTempDir("fishing-data-player");
        dirs_.push_back(data);
        engine::EngineConfig c = test::TestConfig();
        c.dataDir = data;
        engine_ = std::make_unique<engine::Engine>(c);
    }

    // Runs the load; the finished task (failed or not).
    engine::Task<> Load(std::function<void(float)> progress = {}) {
        // Success is not asserted, so tests of bad data can look at the error. Others should check
        // Succeeded() on the result before they read the tables.
        engine::Task<> task = Resources::Instance().RunLoadConfig(std::move(progress));
        engine_->RunUntil([&] { return task.IsDone(); }, 10);
        return task;
    }

    engine::Engine& E() { return *engine_; }
    Resources& R() { return Resources::Instance(); }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::filesystem::path> dirs_;
};

}  // namespace datatest
