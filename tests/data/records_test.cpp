// Fishing grounds, caught-fish records and the aquarium halls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/data/PlayerFixture.h"

using namespace engine;

namespace {

// Every test in this suite begins with a player already loaded: the base fixture is set up first,
// then Run() starts the game on it, so U() can be used from the first line of a test body.
class RecordsTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Run();
    }
    // Reads a member straight from the document, past the accessors of the player data, so a test
    // sees the stored form. An absent member comes back as a default Json value, which makes a
    // comparison fail instead of the lookup throwing.
    Json Doc(const std::string& key) { return U().Document().value(key, Json()); }
};

TEST(CaughtFishRecord, GradeFromTheBestScore) {
    struct Case {
        int32_t score, grade;
    };
    // The grades step every 300 points, one step late: 899 / 300 is 2, less 1 gives grade 1, while
    // 900 gives 2. Scores under 600 stay at 0, grade 9 is the ceiling from 3000 on, and a negative
    // score gives -1 instead of 0.
    for (Case c : {Case{599, 0}, Case{0, 0}, Case{600, 1}, Case{899, 1}, Case{900, 2}, Case{2999, 8}, Case{3000, 9},
                   Case{100000, 9}, Case{-1, -1}}) {
        已钓的鱼信息类 info;
        info.最高分数 = c.score;
        EXPECT_EQ(info.评分等级(), c.grade) << c.score;
    }
}

TEST_F(RecordsTest, GroundsFollowInTheirOrder) {
    struct Case {
        int32_t current, next;
    };
    // Ground 9 sits between 2 and 3, so the order is not numeric. Ground 10 is the last and
    // answers itself, and the ids 0 and 12, which have no place in the order, answer 10 too.
    for (Case c : {Case{1, 2}, Case{2, 9}, Case{9, 3}, Case{3, 4}, Case{5, 6}, Case{7, 8}, Case{8, 10}, Case{10, 10},
                   Case{0, 10}, Case{12, 10}}) {
        U().SetMapId(c.current);
        EXPECT_EQ(U().GetNextMap(), c.next) << c.current;
    }
    U().SetMapId(9);
    EXPECT_EQ(U().当前区域(), 渔场地图区域::太平洋);
    // An id without a row is accepted by the setter; the region lookup then falls back to 东亚 and
    // logs the id.
    U().SetMapId(40);
    EXPECT_EQ(U().当前区域(), 渔场地图区域::东亚);
    EXPECT_TRUE(log_.Contains("ground 40 has no row")) << log_.Dump();
}

TEST_F(RecordsTest, CaughtFishAreStoredNestedOrAsTextAndLoadBack) {
    已钓的鱼信息类 carp{101, 1.25f, 30.5f, 300, 250, 200, 750, 1};
    已钓的鱼信息类 catfish{1102, 6.4f, 80.1f, 900, 850, 800, 2550, 1};
    ASSERT_TRUE(U().添加钓过的鱼信息(carp));
    ASSERT_TRUE(U().添加钓过的鱼信息(catfish));
    EXPECT_TRUE(Doc("已钓过的鱼_101").is_object()) << "a record added this run is nested";
    // The best score 750 gives 750 / 300 - 1 = 1. The grade is computed from the score, yet it is
    // also written into the record.
    EXPECT_EQ(Doc("已钓过的鱼_101")["评分等级"], 1) << "the grade is written";
    EXPECT_EQ(Json::parse(Doc("已钓过的鱼ids").get<std::string>()), Json::parse("[101, 1102]"));

    // The caller changes the record it holds and stores it.
    已钓的鱼信息类& held = U().钓过的鱼dic.at(1102);
    // `held` refers to the entry in the map itself, so these changes are in memory at once. The
    // update call below is what carries them into the document, where the record turns from a
    // nested object into text.
    held.钓鱼次数 += 1;
    held.最高分数 = 3100;
    U().更新钓过的鱼信息(held);
    ASSERT_TRUE(Doc("已钓过的鱼_1102").is_string()) << "an updated record is its JSON text";

    EXPECT_FALSE(U().添加钓过的鱼信息(carp)) << "a second record of a fish is refused";
    EXPECT_TRUE(log_.Contains("fish 101 already has a record")) << log_.Dump();

    // After the restart both stored forms have to load: fish 101 is still a nested object and fish
    // 1102 is text. The refused second record must have left the first as it was.
    Restart(TimeSpan::FromMinutes(1));
    ASSERT_EQ(U().钓过的鱼dic.size(), 2u);
    EXPECT_EQ(U().钓过的鱼dic.at(101), carp);
    EXPECT_EQ(U().钓过的鱼dic.at(1102).钓鱼次数, 2);
    EXPECT_EQ(U().钓过的鱼dic.at(1102).评分等级(), 9);
    EXPECT_FLOAT_EQ(U().钓过的鱼dic.at(1102).长度记录, 80.1f);
}

TEST_F(RecordsTest, RecordsLoadFromListsOfEarlierVersionsAndSurviveABrokenList) {
    // An id listed without its record loads without one.
    U().SetDocText("已钓过的鱼ids", "[101, 102]");
    // The best score is held as text here and must still be read as a number: 950 / 300 - 1 gives
    // grade 2. Id 102 has no record, so one entry remains of the two listed.
    U().SetDocText("已钓过的鱼_101", R"({"Id":101,"最高分数":"950","钓鱼次数":3})");
    Restart(TimeSpan::FromMinutes(1));
    ASSERT_EQ(U().钓过的鱼dic.size(), 1u);
    EXPECT_EQ(U().钓过的鱼dic.at(101).评分等级(), 2);

    // The list of an earlier version in the settings store moves into the document.
    S().SetString("已钓过的鱼ids", "[205]");
    // List and record both move, and their entries leave the settings store. The moved list
    // replaces the one in the document, so 101 is no longer listed although its record is still
    // there.
    S().SetString("已钓过的鱼_205", R"({"Id":205,"重量记录":2.5,"钓鱼次数":4})");
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(S().HasKey("已钓过的鱼ids"));
    EXPECT_FALSE(S().HasKey("已钓过的鱼_205"));
    EXPECT_EQ(Doc("已钓过的鱼ids"), "[205]");
    EXPECT_EQ(U().钓过的鱼dic.at(205).钓鱼次数, 4);

    // A broken list is rebuilt from the records themselves.
    U().SetDocText("已钓过的鱼ids", "[205,");
    // The list is cut off in the middle. Rebuilding goes by the records present in the document,
    // which is why 101 returns next to 205 in the new list.
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_EQ(U().钓过的鱼dic.count(205), 1u);
    EXPECT_EQ(Json::parse(Doc("已钓过的鱼ids").get<std::string>()), Json::parse("[101, 205]"));
    EXPECT_TRUE(log_.Contains("rebuilt from the records")) << log_.Dump();
}

// --- aquarium ------------------------------------------------------------------------------

UserData::AquariumFish Fish(渔场地图区域 hall, int32_t id) {
    // Fish are shared objects, and all values except hall and id are fixed. Two calls with the
    // same arguments therefore give fish that are equal in value but different in identity, which
    // the removal test relies on.
    auto f = std::make_shared<水族馆鱼信息类>();
    f->所在馆 = hall;
    f->鱼Id = id;
    f->评分等级 = 钓鱼评级::Bplus;
    f->长度 = 42.5f;
    f->重量 = 1.75f;
    f->售卖金币 = 300;
    f->售卖钻石 = 1;
    return f;
}

TEST_F(RecordsTest, ANewPlayerHasNineEmptyHallsOfFive) {
    for (int hall = 0; hall < 渔场地图区域Count; ++hall) {
        auto h = static_cast<渔场地图区域>(hall);
        EXPECT_EQ(U().获取水族箱最大鱼数(h), 5);
        EXPECT_TRUE(U().水族馆鱼Dic.at(h).empty());
        // A hall without fish is stored as an empty text, not as an empty JSON list.
        EXPECT_EQ(Doc("水族箱鱼_" + std::to_string(hall)), "") << hall;
    }
    struct Case {
        渔场地图区域 hall;
        int32_t slots, level;
    };
    for (Case c : {Case{渔场地图区域::东亚, 56, 1}, Case{渔场地图区域::非洲, 62, 15}, Case{渔场地图区域::南美, 66, 40}}) {
        EXPECT_EQ(UserData::水族箱最大鱼上限(c.hall), c.slots);
        EXPECT_EQ(UserData::水族箱解锁等级(c.hall), c.level);
    }
    // Halls run from 0 to 8, so 9 and -1 are the nearest values outside on either side.
    EXPECT_THROW(UserData::水族箱最大鱼上限(static_cast<渔场地图区域>(9)), std::out_of_range);
    EXPECT_THROW(UserData::水族箱解锁等级(static_cast<渔场地图区域>(-1)), std::out_of_range);
    // The cost key is the number of the extension: a hall of 5 slots buys its first, key 1, and
    // one of 10 buys its sixth. A size whose key has no row costs the largest int32_t, so it never
    // looks free.
    EXPECT_EQ(U().扩展水族箱花费金币(5), R().水族馆升级次数花费dic().at(1));
    EXPECT_EQ(U().扩展水族箱花费金币(10), R().水族馆升级次数花费dic().at(6));
    EXPECT_EQ(U().扩展水族箱花费金币(100), std::numeric_limits<int32_t>::max()) << "no cost, no free slot";
}

TEST_F(RecordsTest, AFullHallRefusesAndTheCallerCanTellAKeptFishFromARefusedOne) {
    const auto hall = 渔场地图区域::北海;
    for (int i = 1; i <= 4; ++i) {
        UserData::存入结果 r = U().KeepAquariumFish(hall, Fish(hall, 100 + i));
        EXPECT_TRUE(r.kept && r.hasRoom) << i;
    }
    // `hasRoom` speaks of the hall after the call, `kept` of this fish. With five slots the fifth
    // fish is kept and leaves no room, which the single bool of AddAquariumFishInfos cannot tell
    // apart from a refusal.
    UserData::存入结果 fifth = U().KeepAquariumFish(hall, Fish(hall, 105));
    EXPECT_TRUE(fifth.kept) << "the fifth fish goes into the last slot";
    EXPECT_FALSE(fifth.hasRoom);
    const std::string stored = Doc("水族箱鱼_5");
    EXPECT_EQ(Json::parse(stored).size(), 5u);

    EXPECT_FALSE(U().AddAquariumFishInfos(hall, Fish(hall, 106))) << "the old answer: no room left";
    UserData::存入结果 sixth = U().KeepAquariumFish(hall, Fish(hall, 107));
    EXPECT_FALSE(sixth.kept) << "a sixth is refused";
    EXPECT_EQ(U().水族馆鱼Dic.at(hall).size(), 5u);
    EXPECT_EQ(Doc("水族箱鱼_5"), stored) << "the list text is not rewritten";

    // The limit is per hall and takes effect at once: with five fish kept and six slots, the next
    // one fits.
    U().设置水族箱最大鱼数(hall, 6);
    EXPECT_TRUE(U().KeepAquariumFish(hall, Fish(hall, 108)).kept);
}

TEST_F(RecordsTest, HallsSortStablyRemoveByIdentityAndLoadBack) {
    const auto hall = 渔场地图区域::东南亚;
    auto a = Fish(hall, 305), b = Fish(hall, 101), c = Fish(hall, 305);
    // Kept in the order 305, 101, 305, so sorting by id has to move `b` to the front and leave `a`
    // before `c`.
    for (auto& f : {a, b, c}) U().AddAquariumFishInfos(hall, f);
    std::vector<UserData::AquariumFish> sorted = U().GetAquariumFishInfos(hall);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], b);
    EXPECT_EQ(sorted[1], a) << "equal ids keep their kept order";
    EXPECT_EQ(sorted[2], c);
    EXPECT_EQ(U().水族馆鱼Dic.at(hall)[0], a) << "the hall itself keeps its order";

    auto copy = std::make_shared<水族馆鱼信息类>(*a);
    EXPECT_FALSE(U().RemoveAquariumFishInfos(copy)) << "an equal copy is another fish";
    EXPECT_TRUE(U().RemoveAquariumFishInfos(a));
    EXPECT_FALSE(U().RemoveAquariumFishInfos(a));

    Restart(TimeSpan::FromMinutes(1));
    const auto& loaded = U().水族馆鱼Dic.at(hall);
    // Loading creates new objects, so the fish are compared by value from here on, no longer by
    // pointer.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(*loaded[0], *b);
    EXPECT_EQ(*loaded[1], *c);
}

TEST_F(RecordsTest, HallsOfEarlierVersionsMoveInAndUnreadableOnesAreKeptAside) {
    S().SetString("水族箱鱼_2", R"([{"所在馆":2,"鱼Id":909,"评分等级":8,"长度":"12.5","重量":3}])");
    // Only the second fish has an unreadable id. The first still loads into the hall, and the
    // whole original text is kept under a key of its own, so nothing of the bad entry is lost.
    U().SetDocText("水族箱鱼_3", R"([{"所在馆":3,"鱼Id":1},{"所在馆":3,"鱼Id":"x"}])");
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(S().HasKey("水族箱鱼_2"));
    ASSERT_EQ(U().水族馆鱼Dic.at(渔场地图区域::太平洋).size(), 1u);
    EXPECT_EQ(U().水族馆鱼Dic.at(渔场地图区域::太平洋)[0]->评分等级, 钓鱼评级::SSS);
    EXPECT_FLOAT_EQ(U().水族馆鱼Dic.at(渔场地图区域::太平洋)[0]->长度, 12.5f);
    EXPECT_EQ(U().水族馆鱼Dic.at(渔场地图区域::非洲).size(), 1u);
    EXPECT_EQ(Doc("水族箱鱼_3.unreadable"), R"([{"所在馆":3,"鱼Id":1},{"所在馆":3,"鱼Id":"x"}])");
}

TEST_F(RecordsTest, MemberTextsNestingTooDeepAreUnreadableAndTheRestOfTheDocumentLoads) {
    // The brackets balance, so only the depth makes this text unreadable. It is stored as a string
    // member, which keeps the document around it shallow.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    U().SetCoinCount(12345);
    U().SetDocText("水族箱鱼_0", deep);
    U().SetDocText("已钓过的鱼ids", deep);
    U().SetDocText("已钓过的鱼_101", deep);
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_EQ(U().CoinCount(), 12345) << "the document itself is readable";
    EXPECT_TRUE(U().水族馆鱼Dic.at(渔场地图区域::东亚).empty());
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 200000 characters.
    EXPECT_TRUE(Doc("水族箱鱼_0.unreadable") == deep) << "kept aside whole";
    EXPECT_TRUE(log_.Contains("rebuilt from the records")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("the record of fish 101 is unreadable")) << log_.Dump();
    // The rebuilt list cannot bring fish 101 back, because its record is unreadable as well.
    EXPECT_TRUE(U().钓过的鱼dic.empty());
}

}  // namespace
