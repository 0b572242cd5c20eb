// The current fishing-ground model and the fish-model lookups of the data assets.
#include <gtest/gtest.h>

#include "data/MapInfo.h"
#include "data/SO_AllFish.h"
#include "fishing/GameData.h"
#include "tests/data/DataFixture.h"

using namespace engine;

namespace {

// Checks how MapInfo derives the world index, location index and kind of water of the current
// ground, and how the fish-model list answers hits and misses. The ground tests load seven small
// rows and select one with Setm_strMapID, after which the indexes and the current row follow that
// id. The fish test needs no running engine: it parses its own JSON and reads the captured log.
class GroundModelTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        datatest::Fixture f;
        // The rows are out of id order, so a sorted result cannot come from the file's order. In
        // "M_0007_04" the first number is the world index 7 and the second the location index 4.
        f.map = Json::parse(R"([
            {"tableId": 7, "level": 7, "FileName": "M_0007_04"},
            {"tableId": 3, "level": 3, "FileName": "M_0003_02"},
            {"tableId": 1, "level": 1, "FileName": "M_0001_01"},
            {"tableId": 2, "level": 2, "FileName": "M_0002_01"},
            {"tableId": 5, "level": 5, "FileName": "M_05"},
            {"tableId": 6, "level": 6, "FileName": "M_0006_xx"},
            {"tableId": 13, "level": 13, "FileName": "M_0013_01"}])");
        Start(f);
        ASSERT_TRUE(Load().Succeeded());
    }
    MapInfo& M() { return MapInfo::Instance(); }
};

TEST_F(GroundModelTest, IndexesFromTheFileNameAndTheKindOfWater) {
    M().Setm_strMapID(7);
    EXPECT_EQ(M().currentMap()->tableId, 7);
    EXPECT_EQ(M().m_eWorldIdx, MapInfo::WorldMapIdxType::Idx7);
    EXPECT_EQ(M().m_eLocIdx, MapInfo::MapLocIdxType::Idx4);
    EXPECT_TRUE(M().IsMap7());
    EXPECT_TRUE(M().IsContest());
    EXPECT_TRUE(M().IsFreshWater());
    EXPECT_FALSE(M().IsSeaWater());
    EXPECT_EQ(M().GetCurrentMapIdx(), 7);
    EXPECT_EQ(M().GetCurrentLocIdx(), 4);

    M().Setm_strMapID(3);
    EXPECT_TRUE(M().IsSeaWater());
    EXPECT_FALSE(M().IsContest());

    // Grounds 1 and 2 are guild areas. Their indexes stay Unknown although the file names hold
    // valid numbers, and they count as sea and fresh water at once.
    for (int32_t guild : {1, 2}) {
        M().Setm_strMapID(guild);
        EXPECT_EQ(M().m_eWorldIdx, MapInfo::WorldMapIdxType::Unknown) << guild;
        EXPECT_EQ(M().m_eLocIdx, MapInfo::MapLocIdxType::Unknown) << guild;
        EXPECT_TRUE(M().IsGuildArea());
        EXPECT_TRUE(MapInfo::CheckSeaWater(guild) && MapInfo::CheckFreshWater(guild)) << guild;
    }
    // The loop ended on ground 2, which is still the current one.
    EXPECT_TRUE(M().IsGuildArea2());

    // A ground above 12 has no row: no indexes, and the next read takes ground 1.
    EXPECT_EQ(GameData::Instance().GetMap(13), nullptr);
    // Only the low 16 bits of the id count: 65543 less 65536 is 7.
    EXPECT_EQ(GameData::Instance().GetMap(65536 + 7)->tableId, 7);
    EXPECT_EQ(M().GetMapIdx(13), 0);
    M().Setm_strMapID(13);
    EXPECT_EQ(M().currentMap()->tableId, 1);
}

TEST_F(GroundModelTest, AShortOrOddFileNameGivesIndexZero) {
    EXPECT_EQ(M().GetMapIdx(5), 0);
    EXPECT_EQ(M().GetLocIdx(5), 0);
    EXPECT_TRUE(log_.Contains("ground 5's file name 'M_05' is too short")) << log_.Dump();
    // The two numbers are read independently, so the bad location "xx" does not spoil the world
    // index 6.
    EXPECT_EQ(M().GetMapIdx(6), 6);
    EXPECT_EQ(M().GetLocIdx(6), 0) << "not a number";
    M().Setm_strMapID(5);
    EXPECT_EQ(M().m_eWorldIdx, MapInfo::WorldMapIdxType::Unknown);
}

TEST_F(GroundModelTest, GeneralGroundsAreThoseOfLocationThreeOrBelowById) {
    std::vector<int32_t> ids;
    for (const Table_Map* m : M().ListGeneralMap()) ids.push_back(m->tableId);
    // Grounds 5 and 6 have location 0 and so pass the limit of three. Ground 13 is listed too,
    // although GetMap finds no row for it.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 5, 6, 13})) << "ground 7 is a contest ground";
    EXPECT_EQ(&M().ListGeneralMap(), &M().ListGeneralMap()) << "the same list each time";
}

TEST(SO_AllFishTest, LookupsAndTheirMisses) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    SO_AllFish empty = SO_AllFish::Parse("{}", "SO_AllFish");
    EXPECT_EQ(empty.GetFiseByName("x"), nullptr);
    EXPECT_EQ(empty.GetFiseById(1), nullptr);
    // Checked before GetAllFiseById, which logs its miss even on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << "an empty list answers nothing, silently";
    EXPECT_EQ(empty.GetAllFiseById(1), nullptr);
    EXPECT_TRUE(log.Has("!!!!!<color=red>没有模型：1</color>"));

    SO_AllFish all = SO_AllFish::Parse(R"({"FishFiles": [
        {"table_Fish": {"ID": 101, "名称": "鲫鱼", "模型": "Fish_Small.prefab"}, "goFish": "Fish_Small"},
        {"table_Fish": {"ID": 2101, "名称": "青鱼王", "模型": "Fish_Large.prefab"}, "goFish": "Fish_Large"}]})",
                                       "SO_AllFish");
    EXPECT_EQ(all.GetFiseByName("青鱼王")->table_Fish.ID, 2101);
    EXPECT_EQ(all.GetFiseByResourcePath("Fish_Large.prefab")->goFish, "Fish_Large");
    EXPECT_EQ(all.GetFiseById(2101)->table_Fish.名称, "青鱼王");
    // Cleared so that the lines expected below can only come from the lookups below.
    log.Clear();
    // On a list with entries three of the lookups never answer null on a miss, so a caller has to
    // compare the id to notice one. GetAllFiseById is the lookup that does answer null.
    EXPECT_EQ(all.GetFiseById(999)->table_Fish.ID, 101) << "a miss answers the first fish";
    EXPECT_TRUE(log.Has("!!!!!<color=red>没有模型：999</color>"));
    EXPECT_EQ(all.GetAllFiseById(999), nullptr);
    EXPECT_EQ(all.GetFiseByName("鲤鱼")->table_Fish.ID, 101);
    EXPECT_TRUE(log.Has("----<color=red>没有模型：鲤鱼</color>"));
    EXPECT_EQ(all.GetFiseByResourcePath("Nope.prefab")->table_Fish.ID, 101);
    // A missed path is logged with the asset's name, not with the path that was asked for.
    EXPECT_TRUE(log.Has("----<color=red>没有模型：SO_AllFish</color>"));
    EXPECT_THROW(SO_AllFish::Parse(R"({"FishFiles": [{"table_Fish": {"ID": "x"}}]})", "SO_AllFish"), DataLoadError);
    Log::SetConsoleEnabled(true);
}

}  // namespace
