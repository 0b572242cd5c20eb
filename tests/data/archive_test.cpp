// The fish archive: pages, catches, claims through the seven levels, book numbers, older
// records and the "new reward" marks.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "flow/RegisterGame.h"
#include "tests/data/PlayerFixture.h"
#include "trip/Entity_Fish.h"

using namespace engine;

namespace {

// Ground 1 has a two-fish page (fishId3 -1) and a three-fish page; grounds 10, 11 and 12 one
// page each. Fish 106 lives on ground 1 but on no page.
datatest::Fixture ArchiveData() {
    datatest::Fixture f;
    // Removes the default fish 500, leaving just the ids listed below.
    f.fish["普通鱼"].clear();
    for (auto [id, ground] : std::vector<std::pair<int, int>>{
             {101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {501, 10}, {511, 11}, {521, 12}}) {
        datatest::FishRow row;
        row.id = std::to_string(id);
        row.ground = std::to_string(ground);
        // Read back by the test of older records, which expects 80 as the longest catch of a moved
        // record.
        row.maxLength = "80";
        f.fish["普通鱼"].push_back(row);
    }
    // Seven pairs of reward id and count for levels 1 to 7, then the level count 7. As the tests
    // below expect them: 100 coins, 5 energy, 3 diamonds, 1 coin prop, 2 experience props, 4
    // big-fish props, 50 experience.
    const std::string rewards = "10000, 100, 10002, 5, 10001, 3, 11001, 1, 11002, 2, 11003, 4, 10003, 50, 7";
    // Each row starts with tableId, mapId, title, fishCount and index, then three fish ids, -1
    // filling an unused slot. The tableId, such as 11, comes back in the ArchiveHint_ keys.
    f.archive = {"11, 1, '青湖一', 2, 0, 101, 102, -1, " + rewards, "12, 1, '青湖二', 3, 1, 103, 104, 105, " + rewards,
                 "101, 10, '十', 1, 0, 501, -1, -1, " + rewards, "111, 11, '十一', 1, 0, 511, -1, -1, " + rewards,
                 "121, 12, '十二', 1, 0, 521, -1, -1, " + rewards};
    return f;
}

class ArchiveTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RunWith(ArchiveData());
    }
    // A landed fish of that id and length.
    Entity_Fish& Landed(int32_t id, float length) {
        GameObject* go = GameObject::Create("fish");
        Entity_Fish* fish = go->AddComponent<Entity_Fish>();
        fish->table_Fish = R().GetFishTableFromFishId(id);
        fish->长度 = length;
        return *fish;
    }
    // Reads the page from the settings and not from the shared object, so a test sees what was
    // really saved. An absent or unreadable page fails the test and yields a default one, so the
    // caller never dereferences an empty optional.
    FishBookInfo Stored(int32_t map, int32_t index) {
        std::optional<FishBookInfo> page =
            FishBookInfo::FromJson(Json(S().GetString(Str("Archive_Map_", map, "_index_", index), "")));
        EXPECT_TRUE(page.has_value());
        return page.value_or(FishBookInfo());
    }
    // Claims the next level as the screen does.
    void Claim(const UserData::FishBook& page) {
        // On a locked or finished page the two calls together must change nothing; the first test
        // makes such claims at level 3 and after level 7.
        U().ReceiveAward(*page);
        U().GetFishBookReward(page);
    }
};

TEST_F(ArchiveTest, ATwoFishPageThroughItsSevenLevels) {
    // The page is the shared object: the catches and claims below show up in it without another
    // read, while Stored() looks at the saved copy.
    UserData::FishBook page = U().GetFishBookInfoByMap(1, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->fishIds, (std::vector<int32_t>{101, 102}));
    ASSERT_EQ(page->archives.size(), 2u);
    EXPECT_EQ(Stored(1, 0).nextRewardLevel, 1) << "stored at its first read";
    EXPECT_EQ(U().GetFishBookInfoByMap(1, 0), page) << "the first read is the page every reader shares";

    // One fish of two: nothing to claim yet.
    U().RecordFishAchieve(Landed(101, 30));
    EXPECT_EQ(page->archives[0].count, 1);
    EXPECT_TRUE(page->archives[0].bGet);
    EXPECT_EQ(page->archives[0].fishGrade, 2);
    EXPECT_DOUBLE_EQ(page->archives[0].maxLength, 30);
    EXPECT_NE(page->archives[0].recordTime, "0");
    EXPECT_FALSE(page->isUnLockReward);
    EXPECT_FALSE(U().GetArchiveFishComplete());
    U().ReceiveAward(*page);
    EXPECT_TRUE(log_.Has("图鉴奖励没解锁"));
    EXPECT_EQ(U().CoinCount(), 0);

    // A shorter catch counts but keeps the longest.
    U().RecordFishAchieve(Landed(101, 20));
    EXPECT_EQ(page->archives[0].count, 2);
    EXPECT_DOUBLE_EQ(page->archives[0].maxLength, 30);

    // Both caught: level 1 can be claimed and the page is marked.
    U().RecordFishAchieve(Landed(102, 25));
    EXPECT_TRUE(page->isUnLockReward);
    EXPECT_TRUE(U().GetArchiveFishComplete());
    EXPECT_TRUE(U().GetArchiveFishComHint());
    // The key ends in the page's tableId. 0 means a reward is waiting and its mark is shown, 1
    // that the mark was dismissed, and no key that nothing is waiting; the default -1 tells a
    // missing key from 0.
    EXPECT_EQ(S().GetInt("ArchiveHint_11", -1), 0);
    EXPECT_TRUE(Stored(1, 0).isUnLockReward);

    // Level 1 (coins); level 2 opens at once, both fish having a longest catch.
    Claim(page);
    EXPECT_EQ(U().CoinCount(), 100);
    EXPECT_EQ(page->nextRewardLevel, 2);
    EXPECT_TRUE(page->isUnLockReward);
    EXPECT_EQ(S().GetInt("ArchiveHint_11", -1), 0) << "marked again: the next level is claimable";

    // Level 2 rewards energy, which the archive does not grant; level 3 needs grade 3.
    const int32_t hook = U().Hook();
    Claim(page);
    // Nothing is granted for the pair 10002 and 5, yet the level counts as claimed and the page
    // moves on to level 3.
    EXPECT_EQ(U().Hook(), hook);
    EXPECT_EQ(page->nextRewardLevel, 3);
    EXPECT_FALSE(page->isUnLockReward);
    EXPECT_FALSE(U().GetArchiveFishComplete());
    EXPECT_FALSE(S().HasKey("ArchiveHint_11"));
    Claim(page);
    EXPECT_EQ(page->nextRewardLevel, 3) << "a locked level is not claimed";
    // Level 3 holds the 3 diamonds, so a count of 0 shows that the locked claim paid nothing.
    EXPECT_EQ(U().DiamondCount(), 0);

    // Higher grades open the rest; a catch looks again.
    for (ArchiveFishBookInfo& entry : page->archives) entry.fishGrade = FishBookConfig::maxGrade;
    // Writing the grades does not open the page by itself; recording a catch does the check. The
    // length of 10 is below the fish's longest, 25, so this catch adds to the count without
    // setting a new record.
    U().RecordFishAchieve(Landed(102, 10));
    ASSERT_TRUE(page->isUnLockReward);
    for (int level = 3; level <= 7; ++level) {
        // Levels count from 1 and the list from 0: level 3 reads index 2, which is 10001. Each
        // claim opens the next level at once, as both grades are already at the maximum.
        EXPECT_EQ(U().GetFishBookRewardId(*page), U().GetFishBookRewardIdList(*page)[level - 1]);
        Claim(page);
    }
    EXPECT_EQ(U().DiamondCount(), 3);
    EXPECT_EQ(U().CoinPropCount(), 1);
    EXPECT_EQ(U().EXPPropCount(), 2);
    EXPECT_EQ(U().BigFishPropCount(), 4);
    EXPECT_EQ(U().Exp(), 0) << "experience is no archive reward";
    // The level stays at 7 and does not go to 8. isReceiveReward is what marks the page as
    // finished, while isUnLockReward stays true, so the latter alone does not mean that something
    // can be claimed.
    EXPECT_EQ(page->nextRewardLevel, 7);
    EXPECT_TRUE(page->isReceiveReward);
    EXPECT_TRUE(page->isUnLockReward);

    // Fully claimed: nothing more.
    log_.Clear();
    // The log was cleared first because the earlier locked claims wrote the same message, which
    // would satisfy the check below.
    Claim(page);
    EXPECT_EQ(U().CoinCount(), 100);
    EXPECT_TRUE(log_.Has("图鉴奖励没解锁"));
    EXPECT_FALSE(U().GetArchiveFishComplete());
    FishBookInfo stored = Stored(1, 0);
    EXPECT_TRUE(stored.isReceiveReward);
    EXPECT_EQ(stored.archives, page->archives);
    EXPECT_EQ(U().GetFishBookRewardId(FishBookInfo()), 0) << "level 1 of an empty row";
    // Only levels 1 to 7 have a reward slot. Past them the id is -1 and the count 0, whereas an
    // empty row at level 1 gives the id 0.
    FishBookInfo beyond;
    beyond.nextRewardLevel = 8;
    EXPECT_EQ(U().GetFishBookRewardId(beyond), -1);
    EXPECT_EQ(U().GetFishBookRewardCount(beyond), 0);
}

TEST_F(ArchiveTest, PagesAreKeyedByGroundAndRowSoBookNumbersMayMeet) {
    // A book number is the count of pages on the grounds before it plus the page's own index: 0 +
    // 1 for ground 1's second page, 2 + 0 for ground 10, 3 + 0 for ground 11.
    EXPECT_EQ(U().GetFishBookIdByMap(1, 1), 1);
    EXPECT_EQ(U().GetFishBookIdByMap(10, 0), 2);
    EXPECT_EQ(U().GetFishBookIdByMap(11, 0), 3) << "after ground 10's page";
    EXPECT_EQ(U().GetFishBookIdByMap(12, 0), 4);

    UserData::FishBook ten = U().GetFishBookInfoByMap(10, 0);
    UserData::FishBook eleven = U().GetFishBookInfoByMap(11, 0);
    ASSERT_TRUE(ten && eleven);
    // Compares the pointers: two grounds must not share one page object, even though both pages
    // have index 0.
    EXPECT_NE(ten, eleven);
    // Read again from the store and the cache: each ground still gets its own page.
    EXPECT_EQ(U().GetFishBookInfoByMap(11, 0)->table.mapId, 11);
    // The -1 slots of the row are left out of fishIds, so a one-fish page has one id.
    EXPECT_EQ(U().GetFishBookInfoByMap(10, 0)->fishIds, std::vector<int32_t>{501});
    EXPECT_EQ(U().GetFishBookInfoByMap(12, 0)->fishIds, std::vector<int32_t>{521});

    EXPECT_EQ(U().GetFishBookCountOfMap(1), 2);
    EXPECT_EQ(U().GetFishBookCountOfMap(5), 0);
    EXPECT_EQ(U().GetFishBookTotalInfosByMap(1).size(), 2u);
    // Ground 1 has the indexes 0 and 1, so 2 is past its end and gives null. The two lookups by
    // fish id below also count from 0: 104 is on the second page, and 105 is third on it.
    EXPECT_EQ(U().GetFishBookInfoByMap(1, 2), nullptr);
    EXPECT_EQ(U().GetFishBookIndexByFishId(104), 1);
    EXPECT_EQ(U().GetFishIndexInBook(105), 2);
    EXPECT_EQ(U().GetFishBookMapByFishId(511), 11);
}

TEST_F(ArchiveTest, AFishOnNoPageRecordsNothing) {
    UserData::FishBook page = U().GetFishBookInfoByMap(1, 0);
    U().RecordFishAchieve(Landed(106, 50));
    EXPECT_EQ(page->archives[0].count, 0) << "not credited to the first fish of its ground";
    // The unchanged count alone would also pass if the catch had never been looked at, so the
    // message is checked too.
    EXPECT_TRUE(log_.Contains("fish 106 is on no archive page")) << log_.Dump();
}

TEST_F(ArchiveTest, StoredPagesLoadInTheNextRunAndKeepTheirOwnRow) {
    UserData::FishBook page = U().GetFishBookInfoByMap(1, 1);
    U().RecordFishAchieve(Landed(103, 40));
    // Copied out now because the next run builds a new engine without persistent settings; the
    // text is put back by hand before the player is loaded.
    const std::string text = S().GetString("Archive_Map_1_index_1");

    // The next run reads the stored page, with the row it was stored with.
    data_.archive[1] = "12, 1, '改过的标题', 1, 1, 103, 104, 105, 10000, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7";
    RunOptions o;
    o.data = &data_;
    // Leaves the player unloaded, so the stored page can be put in place before LoadPlayer.
    o.loadPlayer = false;
    Run(o);
    S().SetString("Archive_Map_1_index_1", text);
    LoadPlayer();
    UserData::FishBook again = U().GetFishBookInfoByMap(1, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->table.title, "青湖二");
    EXPECT_EQ(again->table.fishCount, 3);
    EXPECT_EQ(again->archives[0].count, 1);
    EXPECT_DOUBLE_EQ(again->archives[0].maxLength, 40);

    // An unreadable page is kept aside and starts again.
    S().SetString("Archive_Map_1_index_0", "{oops");
    UserData::FishBook fresh = U().GetFishBookInfoByMap(1, 0);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->nextRewardLevel, 1);
    EXPECT_EQ(S().GetString("Archive_Map_1_index_0.unreadable"), "{oops");
}

TEST_F(ArchiveTest, OlderRecordsMoveOntoTheirPageAndMarksClear) {
    S().SetString("Archive101", R"({"fishId":101,"nowNumber":2,"getNumber":0,"maxLength":33.5})");
    U().ChangeNewFishBookByArchive({101, 102});
    UserData::FishBook page = U().GetFishBookInfoByMap(1, 0);
    EXPECT_TRUE(page->archives[0].bGet);
    // The old figures are not carried over: nowNumber 2 becomes a count of 1, and maxLength 33.5
    // gives way to the 80 set in ArchiveData.
    EXPECT_EQ(page->archives[0].count, 1);
    EXPECT_DOUBLE_EQ(page->archives[0].maxLength, 80) << "the fish row's longest";
    // Fish 102 has no older record yet, so the page lacks one of its two fish and stays locked.
    EXPECT_FALSE(page->archives[1].bGet);
    EXPECT_FALSE(page->isUnLockReward);
    EXPECT_TRUE(log_.Contains("archive{")) << log_.Dump();

    S().SetString("Archive102", R"({"fishId":102,"getNumber":1})");
    // The same ids may be converted again: this pass picks up the new record of 102, and with both
    // fish present the page unlocks as it does after real catches.
    U().ChangeNewFishBookByArchive({101, 102});
    EXPECT_TRUE(page->isUnLockReward);
    EXPECT_TRUE(U().GetArchiveFishComplete());
    EXPECT_TRUE(U().GetArchiveFishComHint());
    EXPECT_TRUE(log_.Contains("图鉴key2_:11图鉴value2_:True")) << log_.Dump();

    U().SetCancelArchiveFishComHint();
    EXPECT_FALSE(U().GetArchiveFishComHint());
    // Dismissing turns the mark from 0 to 1 and leaves the key in place; the claimable reward is
    // tracked apart from it.
    EXPECT_EQ(S().GetInt("ArchiveHint_11"), 1);
    EXPECT_TRUE(U().GetArchiveFishComplete()) << "the reward is still there";

    U().SetChangeArchive(true);
    EXPECT_TRUE(U().ChangeArchive());
    EXPECT_EQ(S().GetInt("IsChangeArchive"), 1);
}

TEST_F(ArchiveTest, TheLandedFishIsATemplateComponentOfTheTrip) {
    // Needed before Instantiate: the fixture's Run does not register the game's components, and
    // the template names Entity_Fish by its type.
    RegisterGame(E());
    E().GetAssets().AddTemplate("Fish_Landed", Json::parse(R"({"name": "fish", "components": [
        {"type": "Entity_Fish", "长度": 55.5}]})"));
    GameObject* go = E().GetAssets().Instantiate("Fish_Landed");
    ASSERT_NE(go, nullptr) << log_.Dump();
    Entity_Fish* fish = go->GetComponent<Entity_Fish>();
    ASSERT_NE(fish, nullptr);
    EXPECT_FLOAT_EQ(fish->长度, 55.5f);
    // The template sets the length alone. The fish row stays null until code assigns it, as Landed
    // does.
    EXPECT_EQ(fish->table_Fish, nullptr);
}

}  // namespace
