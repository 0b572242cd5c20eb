// The new-day reset at load and the timed refresh of the daily welfare at 12:00 and 18:00.
#include <gtest/gtest.h>

#include "tests/data/PlayerFixture.h"

using namespace engine;
using playertest::Local;

namespace {

// Checks which values a new day resets at load and when the timed supply can be taken again. Tests
// spend the counters with SpendTheDay, let time pass over a Restart, and then ask whether the
// counters are fresh or spent. The supply follows a separate path: 定时重置数据 takes the hour and uses
// one flag for 12:00 and one for 18:00, so each refresh happens once.
class DailyTest : public playertest::PlayerTest {
protected:
    // Spends every counter the new day resets, and takes the timed supply.
    void SpendTheDay() {
        U().Set每日福利_额外能量可领次数(0);
        U().Set每日福利_幸运红包已领(true);
        U().Set每日福利_经验传授已领(true);
        U().Set每日福利_黄金渔获可领次数(0);
        U().Set快速收益可领次数(0);
        U().Set潮汐秘宝剩余次数(0);
        U().Set水族馆今日已展览(true);
        U().Set黄金渔获次数(4);
        U().Set黄金鱼饵次数(6);
        U().Set高级渔具套装的可看广告次数(0);
        U().Set看广告五倍出售次数(0);
        U().Set看广告免费扩展水族馆格次数(0);
        // This flag and the supply flag below are no daily counters. A new day leaves them set, so
        // CountersAreFresh does not look at them.
        U().Set潮汐秘宝领取过(true);
        U().Set每日福利_定时补给已领(true);
    }
    bool CountersAreFresh() {
        return U().每日福利_额外能量可领次数() == 3 && !U().每日福利_幸运红包已领() && !U().每日福利_经验传授已领() &&
               U().每日福利_黄金渔获可领次数() == 2 && U().快速收益可领次数() == 2 && U().潮汐秘宝剩余次数() == 5 &&
               !U().水族馆今日已展览() && U().黄金渔获次数() == 0 && U().黄金鱼饵次数() == 0 &&
               U().高级渔具套装的可看广告次数() == 3 && U().看广告五倍出售次数() == 3 &&
               U().看广告免费扩展水族馆格次数() == 5;
    }
    // Samples one counter that is used up and one that counts upward. It is not the opposite of
    // CountersAreFresh: after a partial reset both are false, which is why NewDayTest checks both.
    bool CountersAreSpent() { return U().快速收益可领次数() == 0 && U().黄金鱼饵次数() == 6; }
};

TEST_F(DailyTest, ASupplyTakenInTheEveningStaysTakenUntilNoon) {
    RunOptions o;
    o.localStart = Local(19);
    Run(o);
    EXPECT_TRUE(U().每日福利_定时补给12点刷新() && U().每日福利_定时补给18点刷新()) << "both refreshes ran at 19:00";
    SpendTheDay();

    Restart(TimeSpan::FromHours(13));  // 08:00 the next day
    EXPECT_TRUE(CountersAreFresh());
    EXPECT_EQ(U().上次重置的天数(), Local(8, 0, 31).DayOfYear());
    EXPECT_TRUE(U().每日福利_定时补给已领()) << "the new day leaves the supply taken";
    EXPECT_TRUE(U().潮汐秘宝领取过()) << "not a daily counter";
    EXPECT_FALSE(U().每日福利_定时补给12点刷新());
    EXPECT_FALSE(U().每日福利_定时补给18点刷新());
    EXPECT_NEAR(U().今日首次登录时间().ToUnixSeconds(), Clock().UtcNow().ToUnixSeconds(), 1) << "today's first login";

    // The welfare screen refreshes at 12:05.
    U().定时重置数据(12);
    EXPECT_FALSE(U().每日福利_定时补给已领());
    EXPECT_TRUE(U().每日福利_定时补给12点刷新());
    // Taken again, so that a second refresh at 13 would show. At 18 the other flag still allows
    // one more.
    U().Set每日福利_定时补给已领(true);
    U().定时重置数据(13);
    EXPECT_TRUE(U().每日福利_定时补给已领()) << "once between 12:00 and 18:00";
    U().定时重置数据(18);
    EXPECT_FALSE(U().每日福利_定时补给已领());
    EXPECT_TRUE(U().每日福利_定时补给18点刷新());
}

struct DayCase {
    const char* name;
    TimeSpan later;  // from a start on 2026-12-30 at 10:00
    bool reset;
};

class NewDayTest : public DailyTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(NewDayTest, TheWholeLocalDateDecides) {
    RunOptions o;
    o.localStart = Local(10);
    Run(o);
    SpendTheDay();
    Restart(GetParam().later);
    EXPECT_EQ(CountersAreFresh(), GetParam().reset);
    EXPECT_EQ(CountersAreSpent(), !GetParam().reset);
}

// From 10:00, 13 hours end at 23:00 on the same date and 14.5 hours at 00:30 on the next. The two
// long cases land on 30 December of 2027 and 2029, day 364 of the year just like the start, so
// comparing day numbers alone would miss the reset.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewDayTest,
    ::testing::Values(DayCase{"later_the_same_day", TimeSpan::FromHours(13), false},
                      DayCase{"after_midnight", TimeSpan::FromHours(14.5), true},
                      DayCase{"the_same_date_a_year_later", TimeSpan::FromDays(365), true},
                      DayCase{"three_years_later_over_a_leap_year", TimeSpan::FromDays(365 + 366 + 365), true}),
    [](const ::testing::TestParamInfo<DayCase>& i) { return std::string(i.param.name); });

TEST_F(DailyTest, DocumentsWithOnlyTheDayOfTheYearStillRead) {
    RunOptions o;
    o.localStart = Local(10);
    Run(o);
    SpendTheDay();
    // An earlier version kept the day of the year only.
    const int32_t today = Local(10).DayOfYear();
    // With the date emptied, the day number is all the load can compare.
    U().SetDocValue("上次重置的日期", Json());
    U().Set上次重置的天数(today);
    Restart(TimeSpan::FromHours(1));
    EXPECT_TRUE(CountersAreSpent()) << "the same day of the year: no reset";
    EXPECT_EQ(U().Document()["上次重置的日期"], "2026-12-30") << "the date is kept from now on";

    // An earlier version reset on another day and left the date behind: the day decides.
    SpendTheDay();
    U().Set上次重置的天数(today - 1);
    // The clock only reaches 12:00 on the same date, so the reset comes from the stored day number
    // and not from the passing of time.
    Restart(TimeSpan::FromHours(1));
    EXPECT_TRUE(CountersAreFresh());
}

}  // namespace
