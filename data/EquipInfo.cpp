/*
 * Copies the effect values of the tackle in use from UserData into the EquipInfo singleton as
 * plain numbers. A category with nothing in use is logged and counts as 0, so no value of earlier
 * tackle stays behind.
 */
#include "data/EquipInfo.h"

#include "data/UserData.h"
#include "engine/base/Log.h"

using namespace engine;

void EquipInfo::ResetAbility() {
    lastEquipAbility = EquipAbilityInfo();
    lastEquipAbilityForUI = EquipAbilityInfo();
}

void EquipUtil::SetEquipInfo() {
    std::map<渔具类别, const Table_渔具*> used = UserData::Instance().装备的渔具();
    auto value = [&](渔具类别 kind) {
        auto it = used.find(kind);
        if (it != used.end()) return it->second->效果值;
        Log::Error(Str("SetEquipInfo: no tackle in use of category ", static_cast<int>(kind), "; its value is 0"));
        return 0.f;
    };
    const float rod = value(渔具类别::鱼竿);
    const float line = value(渔具类别::鱼线);
    const float hook = value(渔具类别::鱼钩);
    const float reel = value(渔具类别::渔轮);
    const float floater = value(渔具类别::浮漂);
    const float bait = value(渔具类别::鱼饵);
    EquipInfo& info = EquipInfo::Instance();
    info.鱼竿强度 = rod;
    info.鱼线强度 = line;
    info.鱼钩强度 = hook;
    info.渔轮速度 = reel;
    // A strength of 2.5 gives a maximum of 20; with no line in use it is 0.
    info.鱼线张力最大值 = line * 8;
    info.鱼漂灵敏度 = floater;
    info.鱼饵重量 = bait;
}
