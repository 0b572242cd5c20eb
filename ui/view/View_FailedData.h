#pragma once
// Open data of the fishing-failure screen "View_Failed" (View_钓鱼失败): the fishing state
// fills it; the screen fills and arms itself from it when it opens.
#include <functional>
#include <optional>
#include <string>

#include "data/TableRows.h"

struct View_FailedData {
    bool 鱼线断了 = false;             // the line broke; else the fish got away
    std::optional<Table_鱼> table;     // the lost fish's row; none when no fish was hooked
    std::string 提示str;               // the tip under the fish
    std::function<void()> 打开商店;    // the shop button
    std::function<void()> 重新钓鱼;    // retry and back
};
