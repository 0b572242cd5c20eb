#pragma once
// What the player's records take of a landed fish: its fish row and its length. The trip's
// fish entity (Entity_Fish) converts to it, so the records need nothing of the trip.
#include <array>
#include <cstdint>

struct Table_鱼;

struct LandedFish {
    // Grade score thresholds of a catch (Entity_Fish::等级分数区间); a grade is the number of
    // them not above the score, minus 1.
    static constexpr std::array<int32_t, 10> 等级分数区间 = {0, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000};

    const Table_鱼* table_Fish = nullptr;  // a row of Resources
    float 长度 = 0;
};
