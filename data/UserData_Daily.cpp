// UserData: the new-day reset at load and the timed refresh of the daily welfare.
#include <cstdio>

#include "data/UserData.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
constexpr const char* kResetDate = "上次重置的日期";  // local date of the last reset, "yyyy-MM-dd"
}  // namespace

std::string UserData::DateText(const DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
    return text;
}

void UserData::新的一天检查(DateTime now) {
    // The whole local date decides: the day of the year alone misses a start exactly a year
    // later. Documents of earlier versions hold the day of the year only, and an earlier
    // version that reset meanwhile left the date behind; the day of the year decides then.
    const std::string today = DateText(now);
    const int32_t storedDay = 上次重置的天数();
    std::optional<DateTime> storedDate;
    if (auto it = doc_.find(kResetDate); it != doc_.end() && it->is_string())
        storedDate = DateTime::Parse(it->get<std::string>());
    const bool dateAgrees = storedDate && storedDate->DayOfYear() == storedDay;
    const bool newDay = dateAgrees ? DateText(*storedDate) != today : storedDay != now.DayOfYear();
    if (newDay) {
        Set上次重置的天数(now.DayOfYear());
        SetDocText(kResetDate, today);
        新的一天重置数据();
    } else if (!dateAgrees) {
        SetDocText(kResetDate, today);
    }
}

void UserData::新的一天重置数据() {
    Set每日福利_定时补给12点刷新(false);
    Set每日福利_定时补给18点刷新(false);
    Set每日福利_额外能量可领次数(3);
    Set每日福利_幸运红包已领(false);
    Set每日福利_经验传授已领(false);
    Set每日福利_黄金渔获可领次数(2);
    Set快速收益可领次数(2);
    Set潮汐秘宝剩余次数(5);
    Set水族馆今日已展览(false);
    Set黄金渔获次数(0);
    Set黄金鱼饵次数(0);
    Set高级渔具套装的可看广告次数(3);
    Set看广告五倍出售次数(3);
    Set看广告免费扩展水族馆格次数(5);
    Set今日首次登录时间(Engine::Current()->GetWallClock().UtcNow());
}

void UserData::定时重置数据(int hour) {
    if (hour < 12) return;
    if (!每日福利_定时补给12点刷新()) {
        Set每日福利_定时补给12点刷新(true);
        Set每日福利_定时补给已领(false);
    }
    if (hour >= 18 && !每日福利_定时补给18点刷新()) {
        Set每日福利_定时补给18点刷新(true);
        Set每日福利_定时补给已领(false);
    }
}
