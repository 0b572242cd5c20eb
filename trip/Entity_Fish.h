#pragma once
// The landed fish of a trip: its fish row and its rolled length. The fish archive and the
// caught-fish records read it as a LandedFish; the hooked fish's behaviour grows here with the
// trip.
#include <array>
#include <cstdint>

#include "data/LandedFish.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

struct Table_鱼;

class Entity_Fish : public engine::WithFields<Entity_Fish, engine::Behaviour> {
public:
    // Grade score thresholds of a catch; a grade is the number of them not above the score,
    // minus 1.
    static constexpr std::array<int32_t, 10> 等级分数区间 = LandedFish::等级分数区间;

    const Table_鱼* table_Fish = nullptr;  // a row of Resources; set when the fish is rolled
    float 长度 = 0;

    // What the player's records take of it.
    operator LandedFish() const { return LandedFish{table_Fish, 长度}; }

    static void Declare(engine::FieldsOf<Entity_Fish>& f);
};
