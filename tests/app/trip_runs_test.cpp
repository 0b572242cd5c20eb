// Whole trips on ground 1, played by the autoplay through the shipped screens from the login on:
// a fish landed, sold or kept (and sold again from the aquarium), a line broken by a reel held
// without a pause, a fish lost for want of reeling.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "tests/app/GameRunFixture.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

struct TripRun {
    std::string out;  // what the run printed (the dumps)
    int exitCode = -1;
    int casts = -1;   // the player's casts made, after the run
    int64_t coins = -1;
    int32_t coinProps = -1;
    size_t kept = 0;  // aquarium fish in every hall, after the run
    std::string hall;  // the stored text of the current area's aquarium ("水族箱鱼_{area}")
};

// `document` and `keep`: as for test::PlayGame.
TripRun Play(const char* script, const char* document = nullptr, const std::filesystem::path& keep = {}) {
    TripRun r;
    r.out = test::PlayGame(script, document, keep, r.exitCode, [&r] {
        UserData& user = UserData::Instance();
        r.casts = user.钓鱼次数();
        r.coins = user.CoinCount();
        r.coinProps = user.CoinPropCount();
        for (const auto& [hall, fish] : user.水族馆鱼Dic) r.kept += fish.size();
        r.hall = user.GetDocText(Str("水族箱鱼_", static_cast<int>(user.当前区域())));
    });
    return r;
}

// The first read-out line of the trip inspector after `from`.
std::string TripLine(const std::string& out, size_t from = 0) {
    size_t at = out.find("phase=", from);
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

TEST(TripRuns, TheAutoplayLandsAFishAndItsShowEndsTheTrip) {
    LogCapture log;
    TripRun r = Play("trip_land.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::string atEnd = TripLine(r.out);
    EXPECT_EQ(atEnd.rfind("phase=Success ", 0), 0u) << r.out;
    EXPECT_TRUE(log.Has("autoplay: stopped: the trip ended: the fish is landed")) << log.Dump();
    const int jump = log.IndexOf("LandJump");
    const int top = log.IndexOf("鱼被提到最高点，EntityFish");
    const int photo = log.IndexOf("on评分");
    const int shown = log.IndexOf("onResult(true)");
    ASSERT_GE(jump, 0) << log.Dump();
    EXPECT_LT(jump, top);
    EXPECT_LT(top, photo);
    EXPECT_LT(photo, shown) << "the landed fish shows after its photo";
    EXPECT_EQ(r.casts, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(TripLine(r.out, r.out.find(atEnd) + 1).rfind("phase=Idel ", 0), 0u) << "the next trip waits: " << r.out;
}

TEST(TripRuns, AReelHeldWithoutAPauseBreaksTheLine) {
    LogCapture log;
    TripRun r = Play("trip_break.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::string atEnd = TripLine(r.out);
    EXPECT_EQ(atEnd.rfind("phase=Failed ", 0), 0u) << r.out;
    EXPECT_NE(atEnd.find(" analytics=fishing_failed"), std::string::npos) << atEnd;
    EXPECT_NE(atEnd.find(",fail "), std::string::npos) << "the failure buzz: " << atEnd;
    EXPECT_TRUE(log.Has("onResult(false)")) << log.Dump();
    EXPECT_EQ(log.IndexOf("LandJump"), -1);
}

TEST(TripRuns, NoReelingAfterTheStrikeLetsTheFishGetAway) {
    LogCapture log;
    TripRun r = Play("trip_escape.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::string atEnd = TripLine(r.out);
    EXPECT_EQ(atEnd.rfind("phase=Failed ", 0), 0u) << r.out;
    EXPECT_NE(atEnd.find(" analytics=-"), std::string::npos) << "no broken line: " << atEnd;
    EXPECT_NE(atEnd.find(" distance=30."), std::string::npos) << "at the line's end: " << atEnd;
    EXPECT_TRUE(log.Has("onResult(false)")) << log.Dump();
}

using test::Shows;
using test::UiDumps;

TEST(TripRuns, APlayerWith500CoinsBuysACoinPropPausesRestartsAndGoesBack) {
    LogCapture log;
    TripRun r = Play("trip_props.txt", "coins500");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    // The fishing screen: the ground's name, the prop counts, the top bar's coins and energy.
    EXPECT_TRUE(Shows(dumps[0], "    View_Game\n")) << dumps[0];
    EXPECT_TRUE(Shows(dumps[0], "渔场名txt Text=\"青湖\"")) << dumps[0];
    EXPECT_TRUE(Shows(dumps[0], "text_CoinPropNum Text=\"0\""));
    EXPECT_TRUE(Shows(dumps[0], "text_Coin Text=\"500\""));
    EXPECT_TRUE(Shows(dumps[0], "text_Hook Text=\"60/61\""));
    EXPECT_TRUE(Shows(dumps[0], "CoinProp_Using [inactive]"));
    // Bought for 100 coins: one coin prop, in use at once.
    EXPECT_TRUE(Shows(dumps[1], "text_Coin Text=\"400\"")) << dumps[1];
    EXPECT_TRUE(Shows(dumps[1], "text_CoinPropNum Text=\"1\""));
    EXPECT_TRUE(Shows(dumps[1], "CoinProp_Using Image"));
    // Paused, then a new cast from the pause screen at time scale 1.
    EXPECT_TRUE(Shows(dumps[2], "    View_Pause Image")) << dumps[2];
    EXPECT_TRUE(Shows(dumps[2], "scale=0")) << dumps[2];
    EXPECT_TRUE(Shows(dumps[3], "    View_Game\n")) << dumps[3];
    EXPECT_TRUE(Shows(dumps[3], "    View_Pause [inactive]"));
    EXPECT_TRUE(Shows(dumps[3], "scale=1")) << dumps[3];
    EXPECT_EQ(r.coins, 400);
    EXPECT_EQ(r.coinProps, 1);
    EXPECT_EQ(r.casts, 0);
    EXPECT_TRUE(log.Has("lastState: State_Game  currentState:State_Lobby")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

// The first text at or below the first object named `name` in a UI dump; empty when none.
std::string TextOf(const std::string& dump, const std::string& name) {
    const std::string head = "Text=\"";
    const size_t named = dump.find(" " + name + " ");
    const size_t at = named == std::string::npos ? named : dump.find(head, named);
    if (at == std::string::npos) return {};
    const size_t from = at + head.size();
    return dump.substr(from, dump.find('"', from) - from);
}

TEST(TripRuns, ALandedFishSoldShowsItsCatchThenPaysItsCoinsAndFishingGoesOn) {
    LogCapture log;
    TripRun r = Play("trip_sell.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    const std::string& landing = dumps[0];
    EXPECT_TRUE(Shows(landing, "    View_Landing Image")) << landing;
    EXPECT_FALSE(TextOf(landing, "鱼名txt").empty()) << landing;
    EXPECT_TRUE(TextOf(landing, "重量txt").ends_with(" KG")) << landing;
    EXPECT_TRUE(TextOf(landing, "长度txt").ends_with(" CM")) << landing;
    EXPECT_EQ(TextOf(landing, "btnSale"), "出售") << landing;
    const int64_t price = std::stoll(TextOf(landing, "售卖金币txt"));
    const int64_t before = std::stoll(TextOf(landing, "text_Coin"));
    EXPECT_GT(price, 0);

    const std::string& fishing = dumps[1];
    EXPECT_TRUE(Shows(fishing, "    View_Game\n")) << fishing;
    EXPECT_FALSE(Shows(fishing, "    View_Landing Image")) << "closed: " << fishing;
    EXPECT_EQ(std::stoll(TextOf(fishing, "text_Coin")), before + price) << fishing;
    EXPECT_EQ(r.coins, before + price);
    EXPECT_EQ(r.kept, 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST(TripRuns, AKeptFishIsInTheAquariumOfTheNextRun) {
    const std::filesystem::path dir = test::NewTempDir("fishing-keep");
    TripRun kept = Play("trip_keep.txt", nullptr, dir);
    ASSERT_EQ(kept.exitCode, 0);
    EXPECT_EQ(kept.kept, 1u) << kept.out;
    EXPECT_TRUE(Shows(UiDumps(kept.out).back(), "    View_Game\n")) << kept.out;

    TripRun next = Play("login_only.txt", nullptr, dir);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.kept, 1u);
    EXPECT_NE(next.hall.find("\"鱼Id\""), std::string::npos) << "the area's stored aquarium: " << next.hall;
    EXPECT_EQ(next.hall, kept.hall);
}

TEST(TripRuns, ABrokenLineShowsTheFailureScreenWithItsTip) {
    TripRun r = Play("trip_break.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
    ASSERT_EQ(dumps.size(), 1u) << r.out;
    EXPECT_TRUE(Shows(dumps[0], "    View_Failed")) << dumps[0];
    EXPECT_EQ(TextOf(dumps[0], "提示Txt"), "鱼线断了，注意张力别太大") << "text 4307502: " << dumps[0];
}

// The text of `name` at or below the first object named `parent`; empty when none.
std::string TextIn(const std::string& dump, const std::string& parent, const std::string& name) {
    const size_t at = dump.find(" " + parent + " ");
    return at == std::string::npos ? std::string() : TextOf(dump.substr(at), name);
}

TEST(TripRuns, AKeptFishShowsInTheAquariumAndSellingItThereFreesItsSlot) {
    LogCapture log;
    TripRun r = Play("aquarium_sell.txt");
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = UiDumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;

    // The landing shows the catch's grams as kilograms: a fish of ground 1 weighs more than "0.0 KG".
    const std::string& landing = dumps[0];
    const std::string name = TextOf(landing, "鱼名txt");
    const std::string weight = TextOf(landing, "重量txt");
    ASSERT_TRUE(weight.ends_with(" KG")) << landing;
    EXPECT_GT(std::stod(weight), 0.0) << landing;
    const std::string price = TextOf(landing, "售卖金币txt");

    // The aquarium of ground 1's area: its toggle counts the fish, the first cell shows it.
    const std::string& hall = dumps[1];
    EXPECT_TRUE(Shows(hall, "    View_Aquarium Image")) << hall;
    EXPECT_EQ(TextIn(hall, "toggle_0", "已收集txt"), "1/5") << hall;
    EXPECT_EQ(TextIn(hall, "fish_0", "鱼名txt"), name) << hall;
    EXPECT_EQ(TextIn(hall, "fish_0", "鱼重txt"), weight.substr(0, weight.size() - 3) + " kg") << hall;
    EXPECT_TRUE(Shows(hall, "      水族馆_鱼详情Panel [inactive]")) << hall;
    const int64_t before = std::stoll(TextOf(hall, "text_Coin"));

    // The cell opens the detail panel with the coins stored when the fish was kept.
    const std::string& detail = dumps[2];
    EXPECT_TRUE(Shows(detail, "      水族馆_鱼详情Panel Image")) << detail;
    EXPECT_EQ(TextIn(detail, "水族馆_鱼详情Panel", "鱼名txt"), name) << detail;
    const std::string stored = TextIn(detail, "水族馆_鱼详情Panel", "金币txt");
    EXPECT_EQ(stored, price) << detail;

    // Sold: the top bar's coins up by exactly that, the slot free, the panel gone.
    const std::string& sold = dumps[3];
    EXPECT_EQ(std::stoll(TextOf(sold, "text_Coin")), before + std::stoll(stored)) << sold;
    EXPECT_EQ(TextIn(sold, "toggle_0", "已收集txt"), "0/5") << sold;
    EXPECT_FALSE(Shows(sold, " fish_0 ")) << sold;
    EXPECT_TRUE(Shows(sold, " empty_0 ")) << sold;
    EXPECT_TRUE(Shows(sold, "      水族馆_鱼详情Panel [inactive]")) << sold;
    EXPECT_EQ(r.coins, before + std::stoll(stored));
    EXPECT_EQ(r.kept, 0u);

    EXPECT_TRUE(log.Has("lastState: State_Aquarium  currentState:State_Lobby")) << "back leaves: " << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

}  // namespace
