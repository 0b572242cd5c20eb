// The lobby's reward screens played through the shipped screens from the login on, under the
// editor profile, whose rewarded videos succeed: the daily welfare's extra energy, the
// achievements' grounds and the tide treasure's first draw.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "tests/app/GameRunFixture.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

struct LobbyRun {
    std::string out;  // what the run printed (the dumps)
    int exitCode = -1;
    int32_t energy = -1;
    int32_t bait6005 = -1;  // the tide treasure's first bait: 1 once owned
    size_t grounds = 0;
};

LobbyRun Play(const char* script) {
    Log::SetConsoleEnabled(false);
    const std::filesystem::path dir = test::NewTempDir("fishing-lobby");
    std::FILE* out = std::tmpfile();
    std::FILE* quiet = std::tmpfile();
    LobbyRun r;
    {
        app::GameRun run(test::GameRunOptions(dir, 7, script), out, quiet);
        EXPECT_EQ(run.Start(), 0);
        r.exitCode = run.Run();
        r.energy = UserData::Instance().Hook();
        r.bait6005 = UserData::Instance().渔具状态(6005);
        r.grounds = Resources::Instance().table_Maps().size();
    }
    std::rewind(out);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) r.out.append(buf, n);
    std::fclose(out);
    std::fclose(quiet);
    std::filesystem::remove_all(dir);
    Log::SetConsoleEnabled(true);
    return r;
}

std::vector<std::string> Dumps(const std::string& out) {
    const std::string head = "wrn::Assets::Scripts::View::ViewManager";
    std::vector<std::string> dumps;
    for (size_t at = out.find(head); at != std::string::npos;) {
        const size_t next = out.find(head, at + 1);
        dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return dumps;
}

bool Shows(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

size_t Count(const std::string& dump, const std::string& text) {
    size_t n = 0;
    for (size_t at = dump.find(text); at != std::string::npos; at = dump.find(text, at + 1)) ++n;
    return n;
}

TEST(LobbyRuns, TheExtraEnergyTheAchievementsAndTheFirstTideDraw) {
    LogCapture log;
    LobbyRun r = Play("lobby_rewards.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    // The extra-energy claim after its video: the reward popup with 30 energy, one claim spent.
    EXPECT_TRUE(Shows(dumps[0], "    View_领取收益 Image\n")) << dumps[0];
    EXPECT_TRUE(Shows(dumps[0], "体力数量txt Text=\"30\""));
    EXPECT_TRUE(Shows(dumps[0], "text_Hook Text=\"60/61\"")) << "credited on collecting, not before";
    // Collected: +30 energy, above the cap as a reward may go, and "2/3" claims left.
    EXPECT_TRUE(Shows(dumps[1], "    View_领取收益 [inactive]")) << dumps[1];
    EXPECT_TRUE(Shows(dumps[1], "text_Hook Text=\"90/61\""));
    EXPECT_TRUE(Shows(dumps[1], "额外能量Txt Text=\"2/3\""));
    // The achievements: a record line for every ground.
    ASSERT_GT(r.grounds, 0u);
    EXPECT_TRUE(Shows(dumps[2], "    View_成就 Image\n")) << dumps[2];
    EXPECT_EQ(Count(dumps[2], "战绩txt Text=\"我的战绩 "), r.grounds) << dumps[2];
    // The first draw ever: the bait, and one draw of five spent.
    EXPECT_TRUE(Shows(dumps[3], "可抽奖次数txt Text=\"今日可抽取 4/5\"")) << dumps[3];
    EXPECT_TRUE(Shows(dumps[3], "获得鱼饵弹窗 Image"));
    EXPECT_EQ(r.bait6005, 1);
    EXPECT_EQ(r.energy, 90);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

}  // namespace
