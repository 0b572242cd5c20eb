// Coins, diamonds, shells, experience and level, energy, props and rewards by id.
#include <gtest/gtest.h>

#include "framework/RunFlags.h"
#include "tests/data/PlayerFixture.h"

using namespace engine;
using playertest::Counter;
using playertest::Listening;

namespace {

// Drives the player's currencies, energy, experience, props and rewards through UserData's own
// writers and checks the stored values and the events they raise. SetUp has the game running
// before a test body starts, so a test only sets its starting values, attaches its counters and
// then acts. The energy tests work on the distance between the last-credit stamp and the test
// clock: StampAgo sets that distance and UpdateHook turns it into energy. Counters are attached
// after the starting writes, so those writes are not counted.
class CurrencyTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Run();
    }
    // The last credit `seconds` ago, exactly: the stamp keeps whole seconds, so the clock is
    // moved to the fraction.
    void StampAgo(double seconds) {
        // The round trip through whole seconds drops the fraction of the current second, so the
        // stamp reads back exactly as it was written.
        DateTime whole = DateTime::FromUnixSeconds(Clock().UtcNow().ToUnixSeconds());
        U().Set上次改变体力时间(whole);
        // The clock is already ahead of the stamp by the dropped fraction, so that part is taken
        // off the advance. With the clock at 1000.4 and `seconds` 299.5 the stamp is 1000, the
        // advance 299.1 and the clock ends at 1299.5. A negative value moves the clock back behind
        // the stamp.
        Clock().Advance(TimeSpan::FromSeconds(seconds) - (Clock().UtcNow() - whole));
    }
    int64_t StampSeconds() { return U().上次改变体力时间().ToUnixSeconds(); }
    int64_t NowSeconds() { return Clock().UtcNow().ToUnixSeconds(); }
};

// One tick of UpdateHook: the energy and stamp distance it starts from, and what it must leave
// behind. `hook` is written directly and may lie above the maximum.
struct EnergyCase {
    const char* name;
    int32_t hook;
    double sinceStamp;         // seconds since the last credit; negative: the clock was set back
    const char* remainBefore;  // HookTimeRemain before the tick
    int32_t hookAfter;
    // False demands that the stamp stays where it was. A stamp that moves only part of the way to
    // now fits neither value and has its own test below.
    bool stampMovesToNow;
};

class EnergyTest : public CurrencyTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTest, RegeneratesOneUnitPer300SecondsUpToLevelPlus60) {
    const EnergyCase& c = GetParam();
    U().SetExp(0);  // level 1: the maximum is 61
    ASSERT_EQ(U().GetMaxHook(), 61);
    U().SetHook(c.hook);
    StampAgo(c.sinceStamp);
    const int64_t stampBefore = StampSeconds();
    // The countdown is read before the tick, because the tick may move the stamp it is counted
    // from.
    EXPECT_EQ(U().HookTimeRemain(), c.remainBefore);

    Counter events(U().Hook_UpdateEvent);
    U().UpdateHook();
    EXPECT_EQ(U().Hook(), c.hookAfter);
    // At least one and not exactly one: a change of the energy raises this event too, so a tick
    // that credits may raise it more than once.
    EXPECT_GE(events.count, 1) << "every tick ends with the event";
    if (c.stampMovesToNow) {
        EXPECT_EQ(StampSeconds(), NowSeconds());
    } else {
        EXPECT_EQ(StampSeconds(), stampBefore) << "no credit, no move";
    }
}

// A step lasts 300 s. At 55 s, 245 s are left, shown as 04:05; at 299.5 s the remaining half
// second is cut to 00:00. At exactly 300 s one unit is due and the stamp plus 300 is now, so the
// credited step and the move to now agree. The name of a case becomes part of the test's name, so
// it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyTest,
    ::testing::Values(
        // 650 s make two units, but the maximum is 61; the 50 spare seconds are lost.
        EnergyCase{"below_max_credits_and_clamps", 59, 650, "", 61, true},
        EnergyCase{"above_max_after_a_purchase_is_left_alone", 70, 650, "", 70, false},
        EnergyCase{"half_a_second_to_go", 10, 299.5, "00:00", 10, false},
        EnergyCase{"four_minutes_five_to_go", 10, 55, "04:05", 10, false},
        EnergyCase{"a_whole_step_is_due", 10, 300, "", 11, true},
        // The clock set back ten minutes: nothing is credited and the stamp comes to now, so
        // regeneration goes on from here instead of freezing.
        EnergyCase{"clock_set_back", 10, -600, "", 10, true}),
    [](const ::testing::TestParamInfo<EnergyCase>& i) { return std::string(i.param.name); });

// Below the maximum the seconds past the last whole point count toward the next one: the
// stamp moves by the points credited, not to now.
TEST_F(CurrencyTest, SecondsPastAWholePointCountTowardTheNext) {
    U().SetExp(0);  // maximum 61
    U().SetHook(10);
    // 650 s are two steps of 300 and 50 s over. The stamp moves by 600, which leaves 250 s to the
    // next unit, hence 04:10 below.
    StampAgo(650);
    const int64_t before = StampSeconds();
    U().UpdateHook();
    EXPECT_EQ(U().Hook(), 12);
    EXPECT_EQ(StampSeconds(), before + 600) << "the 50 spare seconds are kept";
    EXPECT_EQ(U().HookTimeRemain(), "04:10");
    // With the 50 s kept, 250 more complete a step. Had the stamp gone to now at the first tick,
    // the energy would still be 12 here.
    Clock().Advance(TimeSpan::FromSeconds(250));
    U().UpdateHook();
    EXPECT_EQ(U().Hook(), 13) << "300 s after the second point, not 300 s after the tick";
}

TEST_F(CurrencyTest, AfterTheClockWasSetBackEnergyComesAgainFromThen) {
    U().SetHook(10);
    // The stamp now lies an hour ahead of the clock. The first tick credits nothing and brings the
    // stamp back to the clock; without that, energy would wait for the hour to pass and then
    // another 300 s.
    StampAgo(-3600);
    U().UpdateHook();
    Clock().Advance(TimeSpan::FromSeconds(300));
    U().UpdateHook();
    EXPECT_EQ(U().Hook(), 11);
}

TEST_F(CurrencyTest, AnEnergyWriteRaisesOnlyWhenItChanges) {
    // Sets a value other than 0 before counting, so the write of 0 below is a real change.
    U().SetHook(3);
    Counter events(U().Hook_UpdateEvent);
    U().SetHook(0);
    EXPECT_EQ(U().Hook(), 0);
    EXPECT_EQ(events.count, 1);
    U().SetHook(0);
    EXPECT_EQ(events.count, 1) << "the same value again raises nothing";
    // The limit of level plus 60 belongs to the regeneration in UpdateHook, not to this writer,
    // which is how a purchase can go above it.
    U().SetHook(9999 + 1);
    EXPECT_EQ(U().Hook(), 10000) << "writes are not clamped";
}

TEST_F(CurrencyTest, AnExperienceWriteRaisesBeforeItStores) {
    // Levels of the shipped table: 1 from 0, 2 from 100, 3 from 300.
    struct Case {
        int32_t from, to;
        bool rose;
        uint16_t levelAfter;
    };
    // 0 to 150 passes 100 and rises to level 2; 150 to 120 stays within level 2; 120 to 99 drops
    // to level 1, which is no rise; 99 to 400 passes both 100 and 300 and still raises one event.
    for (Case c : {Case{0, 150, true, 2}, Case{150, 120, false, 2}, Case{120, 99, false, 1}, Case{99, 400, true, 3}}) {
        U().SetExp(c.from);
        // Reading Level() also brings the playerLevel mirror up to date, so both hold the old
        // level when the write comes.
        const uint16_t oldLevel = U().Level();
        int raised = 0;
        int32_t seenValue = -1, seenExp = -1, seenMirror = -1;
        // Starts as the opposite of what is expected, so a flag that is never delivered fails the
        // check.
        bool seenRose = !c.rose;
        {
            // Within the event both Exp() and the mirror still give the old state. A subscriber
            // that needs the new total has to take it from the argument.
            Listening<int32_t, bool> listening(U().ExpChangeEvent, [&](int32_t v, bool rose) {
                ++raised;
                seenValue = v;
                seenRose = rose;
                seenExp = U().Exp();
                seenMirror = U().playerLevel();
            });
            U().SetExp(c.to);
        }
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(seenValue, c.to);
        EXPECT_EQ(seenRose, c.rose) << c.from << " -> " << c.to;
        EXPECT_EQ(seenExp, c.from) << "a subscriber still reads the old experience";
        EXPECT_EQ(seenMirror, oldLevel);
        EXPECT_EQ(U().Exp(), c.to);
        // The mirror has to be checked before the next line calls Level(), since that call
        // refreshes it.
        EXPECT_EQ(U().playerLevel(), oldLevel) << "the mirror keeps the old level until the next read";
        EXPECT_EQ(U().Level(), c.levelAfter);
        EXPECT_EQ(U().playerLevel(), c.levelAfter);
    }
}

TEST_F(CurrencyTest, RewardsByIdGoThroughTheWritersAndTheirEvents) {
    U().SetExp(50);
    U().SetHook(20);
    Counter coins(U().Coin_Subject), diamonds(U().Diamond_Subject), hook(U().Hook_UpdateEvent);
    Counter coinProps(U().CoinPropCount_Change_Action), expProps(U().EXPPropCount_Change_Action),
        fishProps(U().BigFishPropCount_Change_Action);
    int expRaised = 0;
    bool rose = false;
    Listening<int32_t, bool> listening(U().ExpChangeEvent, [&](int32_t v, bool r) {
        ++expRaised;
        // The event carries the total and not the amount added: 50 at the start plus 100 from the
        // reward.
        EXPECT_EQ(v, 150) << "the new total";
        rose = r;
    });
    // 10000 gives coins, 10001 diamonds, 10002 energy and 10003 experience; 11001, 11002 and 11003
    // give the coin, experience and big-fish props. 12345 belongs to no reward and must leave the
    // totals and the event counts as they are.
    U().ReceiveAwardByRewardId(10000, 300);
    U().ReceiveAwardByRewardId(10001, 7);
    U().ReceiveAwardByRewardId(10002, 5);
    U().ReceiveAwardByRewardId(10003, 100);
    U().ReceiveAwardByRewardId(11001, 2);
    U().ReceiveAwardByRewardId(11002, 3);
    U().ReceiveAwardByRewardId(11003, 4);
    U().ReceiveAwardByRewardId(12345, 99);

    EXPECT_EQ(U().CoinCount(), 300);
    EXPECT_EQ(U().DiamondCount(), 7);
    EXPECT_EQ(U().Hook(), 25);
    EXPECT_EQ(U().Exp(), 150);
    EXPECT_EQ(expRaised, 1);
    EXPECT_TRUE(rose) << "150 is level 2";
    EXPECT_EQ(U().CoinPropCount(), 2);
    EXPECT_EQ(U().EXPPropCount(), 3);
    EXPECT_EQ(U().BigFishPropCount(), 4);
    EXPECT_EQ(S().GetInt("TimePropCount"), 4) << "the big-fish prop keeps its old key";
    // Six counters, one raise for each reward they watch. The experience event is counted apart in
    // expRaised.
    EXPECT_EQ(coins.count + diamonds.count + hook.count + coinProps.count + expProps.count + fishProps.count, 6);

    // Coins and diamonds raise also when unchanged.
    U().SetCoinCount(300);
    EXPECT_EQ(coins.count, 2);
}

TEST_F(CurrencyTest, ShellsPropsAndShopTotals) {
    // The shell count is stored as text, and a negative entry reads as 0.
    S().SetString("ShellCount", "-5");
    EXPECT_EQ(U().ShellCount(), 0);
    Counter shells(U().Shell_Action);
    U().SetShellCount(12);
    EXPECT_EQ(S().GetString("ShellCount"), "12");
    EXPECT_EQ(shells.count, 1);
    S().DeleteKey("ShellCount");
    EXPECT_EQ(U().ShellCount(), 12) << "the cache answers without the entry";

    for (int32_t kind : {0, 1, 2}) EXPECT_EQ(U().getCurrencyGodInShop(kind), 0);
    // This writer adds to the total instead of replacing it: 500 and then 250 make 750. Kind 0 is
    // kept under "coin" and kind 1 under "diamond"; an unknown kind such as 7 is dropped and reads
    // 0.
    U().SetCurrencyGodInShop(0, 500);
    U().SetCurrencyGodInShop(0, 250);
    U().SetCurrencyGodInShop(2, 10);
    U().SetCurrencyGodInShop(7, 10);
    EXPECT_EQ(S().GetString("coin"), "750");
    EXPECT_EQ(U().getCurrencyGodInShop(2), 10);
    EXPECT_EQ(U().getCurrencyGodInShop(7), 0);
    // An entry that is not a number reads as 0 and does not throw.
    S().SetString("diamond", "lots");
    EXPECT_EQ(U().getCurrencyGodInShop(1), 0) << log_.Dump();
}

TEST_F(CurrencyTest, LevelFollowsExperienceAndItsWriteIsForTestBuildsOnly) {
    // 320 is past the 300 that level 3 needs, and the energy maximum is 60 plus that level.
    U().SetExp(320);
    EXPECT_EQ(U().Level(), 3);
    EXPECT_EQ(U().GetMaxHook(), 63);
    RunFlags& flags = RunFlags::Instance();
    flags.isTest = false;
    // Outside test builds the write is ignored, so the mirror keeps the 3 that the Level() read
    // above put there.
    U().SetLevel(9);
    EXPECT_EQ(U().playerLevel(), 3);
    flags.isTest = true;
    U().SetLevel(9);
    // The mirror is checked before Level() is read again, because that read derives the level from
    // the experience anew and writes it to the mirror.
    EXPECT_EQ(U().playerLevel(), 9);
    EXPECT_EQ(U().Level(), 3) << "the level in use follows the experience";
    UserData::ReSetLevel();
    EXPECT_EQ(U().playerLevel(), 0);
}

TEST_F(CurrencyTest, AWriteWinsOverAnOldEntryThatWasNeverRead) {
    // The old entry is put in the store behind UserData's back and never read before the write
    // below.
    S().SetString("CoinCount", "1200");
    // Zero counts as a written value. If it were taken for "not set", the old 1200 would come back
    // here or after the save has removed the entry.
    U().SetCoinCount(0);
    EXPECT_EQ(U().CoinCount(), 0);
    ASSERT_TRUE(U().保存玩家本地数据());
    EXPECT_FALSE(S().HasKey("CoinCount")) << "gone with the save of the document that holds the write";
    EXPECT_EQ(U().CoinCount(), 0);
}

TEST_F(CurrencyTest, FixedFightValues) {
    EXPECT_EQ(UserData::PhysicsPower, 0);
    EXPECT_EQ(UserData::PowerReduce, 0);
    EXPECT_FALSE(UserData::IsOnPhysics);
    EXPECT_EQ(U().BigFishRate(), 0);
}

}  // namespace
