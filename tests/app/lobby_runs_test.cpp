// The lobby's reward screens played through the shipped screens from the login on, under the
// editor profile, whose rewarded videos succeed: the daily welfare's extra energy, the
// achievements' grounds and the tide treasure's first draw.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "tests/app/GameRunFixture.h"
#include "tests/common/EngineFixture.h"
#include "trip/RodObject.h"

using namespace engine;

namespace {

struct LobbyRun {
    std::string out;  // what the run printed (the dumps)
    int exitCode = -1;
    int32_t energy = -1;
    int32_t bait6005 = -1;  // the tide treasure's first bait: 1 once owned
    size_t grounds = 0;
    int64_t coins = -1, diamonds = -1;
    std::map<int32_t, int32_t> tackle;  // 渔具状态 of every tackle row, after the run
    std::map<int32_t, int32_t> prices;  // 花费 of every tackle row
    std::map<int32_t, std::string> names;  // 名称 of every tackle row
    std::string rodTexture = "<no rod>";  // of the trip's rod, when the run ended in a trip
    bool muted = false;
};

// `document` and `keep`: as for test::PlayGame.
LobbyRun Play(const char* script, const char* document = nullptr, const std::filesystem::path& keep = {}) {
    LobbyRun r;
    r.out = test::PlayGame(script, document, keep, r.exitCode, [&r] {
        UserData& user = UserData::Instance();
        r.energy = user.Hook();
        r.bait6005 = user.渔具状态(6005);
        r.grounds = Resources::Instance().table_Maps().size();
        r.coins = user.CoinCount();
        r.diamonds = user.DiamondCount();
        for (const Table_渔具& row : Resources::Instance().渔具s()) {
            r.tackle[row.ID] = user.渔具状态(row.ID);
            r.prices[row.ID] = row.花费;
            r.names[row.ID] = row.名称;
        }
        r.muted = user.Mute();
        // The engine lives on after the run: the trip's rod is still there to read.
        if (GameObject* rod = GameObject::FindByName("Fish_Rod"))
            if (RodObject* look = rod->GetComponent<RodObject>()) r.rodTexture = look->RodTexture();
    });
    return r;
}

using test::Shows;
using test::UiDumps;

size_t Count(const std::string& dump, const std::string& text) {
    size_t n = 0;
    for (size_t at = dump.find(text); at != std::string::npos; at = dump.find(text, at + 1)) ++n;
    return n;
}

TEST(LobbyRuns, TheExtraEnergyTheAchievementsAndTheFirstTideDraw) {
    LogCapture log;
    LobbyRun r = Play("lobby_rewards.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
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

TEST(LobbyRuns, ALevel5PlayerBuysEnergyAndACoinRodAndKeepsTheSoundOffOnTheNextRun) {
    LogCapture log;
    const std::filesystem::path dir = test::NewTempDir("fishing-lobby-shops");
    LobbyRun r = Play("lobby_shops.txt", "lv5_shops", dir);
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    // The coin shop's first energy pack: 100 of the 500 diamonds for 30 energy, above the cap.
    EXPECT_TRUE(Shows(dumps[0], "    View_CoinShop Image\n")) << dumps[0];
    EXPECT_TRUE(Shows(dumps[0], "text_Word Text=\"恭喜获得体力x30\""));
    EXPECT_TRUE(Shows(dumps[0], "text_Hook Text=\"90/65\""));
    EXPECT_TRUE(Shows(dumps[0], "text_Diamond Text=\"400\""));
    // The tackle shop's level-2 coin rod, bought for coins.
    EXPECT_TRUE(Shows(dumps[1], "    View_渔具商店 Image\n")) << dumps[1];
    EXPECT_TRUE(Shows(dumps[1], "text_Word Text=\"购买成功\""));
    const int64_t price = r.prices.at(1002);
    ASSERT_GT(price, 0);
    EXPECT_EQ(r.coins, 5000 - price);
    EXPECT_EQ(r.diamonds, 400);
    EXPECT_EQ(r.energy, 90);
    // Equipped in place of the level-1 rod, which stays owned; the bag's rod slot shows it.
    EXPECT_EQ(r.tackle.at(1002), 2);
    EXPECT_EQ(r.tackle.at(1001), 1);
    EXPECT_TRUE(Shows(dumps[2], "    View_Bag Image\n")) << dumps[2];
    const size_t slot0 = dumps[2].find("slot0 "), slot1 = dumps[2].find("slot1 ");
    ASSERT_LT(slot0, slot1) << dumps[2];
    const std::string rodSlot = dumps[2].substr(slot0, slot1 - slot0);
    EXPECT_TRUE(Shows(rodSlot, "等级txt Text=\"lv.2\"")) << rodSlot;
    EXPECT_TRUE(Shows(rodSlot, "名称txt Text=\"" + r.names.at(1002) + "\"")) << rodSlot;
    // The next trip rigs the new rod.
    EXPECT_NE(r.out.find("phase=Idel "), std::string::npos) << r.out;
    EXPECT_EQ(r.rodTexture, "金币鱼竿Tex_2");
    EXPECT_TRUE(r.muted);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();

    // A second run from the same folder: the settings open with the sound still off.
    LobbyRun again = Play("lobby_shops_again.txt", "lv5_shops", dir);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(again.exitCode, 0);
    const std::vector<std::string> later = UiDumps(again.out);
    ASSERT_EQ(later.size(), 1u) << again.out;
    EXPECT_TRUE(Shows(later[0], "btn_SFX Image Button interactable=true StateBtnSetting isOn=true")) << later[0];
    EXPECT_TRUE(again.muted);
    EXPECT_EQ(again.tackle.at(1002), 2) << "the rod stays equipped";
    EXPECT_EQ(again.coins, 5000 - price);
}

}  // namespace
