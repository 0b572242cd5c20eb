// UserData: tackle states, trials and the tackle in use.
#include <algorithm>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Log.h"

using namespace engine;

// 0 is the default when nothing is stored; 设置渔具状态 writes 2 for tackle in use and 1 for tackle not
// in use.
int32_t UserData::渔具状态(int32_t id) { return GetMigratedInt(Str("渔具_", id), 0); }

void UserData::设置渔具状态(int32_t id, bool 装备) { SetMigratedInt(Str("渔具_", id), 装备 ? 2 : 1); }

// The flag alone is not enough: once no trials remain, a flag still set to 1 no longer counts.
bool UserData::体验渔具中(int32_t id) {
    return GetSettingInt(Str("体验渔具_", id), 0) == 1 && 高级渔具套装剩余体验次数() > 0;
}

void UserData::设置体验渔具状态(int32_t id, bool 体验中) { SetSettingInt(Str("体验渔具_", id), 体验中 ? 1 : 0); }

// Picks one row per category by walking the table from the lowest level up, then fills the gaps
// with starter tackle.
std::map<渔具类别, const Table_渔具*> UserData::装备的渔具() {
    std::vector<const Table_渔具*> byLevel;
    for (const Table_渔具& row : Resources::Instance().渔具s()) byLevel.push_back(&row);
    std::stable_sort(byLevel.begin(), byLevel.end(),
                     [](const Table_渔具* a, const Table_渔具* b) { return a->等级 < b->等级; });

    std::map<渔具类别, const Table_渔具*> used;
    bool open[渔具类别Count] = {true, true, true, true, true, true};
    for (const Table_渔具* row : byLevel) {
        const auto kind = static_cast<int32_t>(row->类别);
        if (体验渔具中(row->ID)) {
            // With level 3 in use and level 5 on trial, the trial replaces level 3. With only a
            // level 2 trial before it, level 3 in use replaces the trial.
            used[row->类别] = row;  // a trial takes its category and leaves it open
        } else if (open[kind] && 渔具状态(row->ID) == 2) {
            used[row->类别] = row;
            // Closes the category to further rows in use, so the lowest level marked 2 wins; a
            // trial further up can still replace it.
            open[kind] = false;
        }
    }
    for (int32_t kind = 0; kind < 渔具类别Count; ++kind) {
        const auto category = static_cast<渔具类别>(kind);
        // Reached by a category with neither a trial nor tackle in use, such as that of a new
        // player.
        if (used.count(category)) continue;
        auto starter = std::find_if(byLevel.begin(), byLevel.end(), [&](const Table_渔具* row) {
            return row->类别 == category && row->等级 == 1 && row->花费类型 == 货币类型::金币;
        });
        if (starter != byLevel.end())
            used[category] = *starter;
        else
            Log::Error(Str("装备的渔具: the tackle table has no level-1 coin row of category ", kind));
    }
    return used;
}

std::vector<Table_Affix> UserData::GetRodUnLockAffix(int32_t) { return Resources::Instance().OnLoadAffixFromEquipId(0); }

std::vector<Table_Affix> UserData::GetReelUnLockAffix(int32_t) { return Resources::Instance().OnLoadAffixFromEquipId(0); }

bool UserData::IsCanResetAffix(AffixConfig::AffixType, int32_t) const { return false; }
