/*
 * Answers each dot afresh from the UserData singleton and keeps no state, so a dot is only as
 * current as the last time it was asked for.
 */
#include "ui/view/RedDots.h"

#include "data/UserData.h"
#include "engine/Engine.h"

using namespace engine;

namespace RedDots {

bool 每日福利() {
    UserData& u = UserData::Instance();
    return !u.每日福利_定时补给已领() || u.每日福利_额外能量可领次数() > 0 || !u.每日福利_幸运红包已领() ||
           !u.每日福利_经验传授已领() || u.黄金渔获次数() < 1;
}

bool 潮汐秘宝() { return UserData::Instance().潮汐秘宝剩余次数() > 0; }

bool 新手福利() {
    UserData& u = UserData::Instance();
    const DateTime now = Engine::Current()->GetWallClock().UtcNow();
    // The days are independent: an unpaid first day keeps the dot on even when the second is paid.
    return (now >= u.第一天首充福利可领时间() && !u.首充福利第一天领取过了()) ||
           (now >= u.第二天首充福利可领时间() && !u.首充福利第二天领取过了()) ||
           (now >= u.第三天首充福利可领时间() && !u.首充福利第三天领取过了());
}

bool 首充福利按钮() { return !UserData::Instance().首充福利第三天领取过了(); }

bool 水族馆展览() { return !UserData::Instance().水族馆今日已展览(); }

}  // namespace RedDots
