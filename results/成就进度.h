#pragma once
// The five achievements of a fishing ground, computed from the caught-fish records each time
// they are shown: nothing about them is stored.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/TableRows.h"

struct 成就进度 {
    int32_t achieved = 0;
    int32_t needed = 0;

    // Reached at or above the need: two kings caught count for the one king asked.
    bool 达成() const { return achieved >= needed; }
    bool operator==(const 成就进度&) const = default;
};

namespace 成就 {

constexpr int32_t kCount = 5;

// Achievement `i` (0 to 4) of a ground whose fish are `fish`, over the player's records by fish
// id; {0, 0} for any other `i`.
//   0 ordinary fish caught / ordinary fish
//   1 rare fish (not kings) caught / rare fish (not kings)
//   2 kings caught / 1
//   3 records graded Aplus or better / all fish
//   4 records graded S or better / all fish
成就进度 计算(const std::vector<const Table_鱼*>& fish, const std::map<int32_t, 已钓的鱼信息类>& records, int32_t i);
std::array<成就进度, kCount> 计算全部(const std::vector<const Table_鱼*>& fish,
                                   const std::map<int32_t, 已钓的鱼信息类>& records);
int32_t 达成数(const std::array<成就进度, kCount>& progress);

// The ground's achievements from the shipped fish list and the player's records; a ground
// without a fish list logs once per call and has nothing to collect.
std::array<成就进度, kCount> 渔场进度(int32_t groundId);

// "我的战绩 03/05"
std::string 战绩Str(int32_t reached, int32_t total);

}  // namespace 成就
