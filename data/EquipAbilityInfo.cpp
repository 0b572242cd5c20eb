/*
 * Rounds to six decimals by scaling, splitting off the fraction and settling ties by the parity of
 * the whole part: a scaled 2.5 gives 2, 3.5 gives 4.
 */
#include "data/EquipAbilityInfo.h"

#include <cmath>

float EquipAbilityInfo::Round(float value) {
    if (value == 0) return 0;
    const float v = value * 1000000.0f;  // in 32-bit float, as the values were authored
    const float whole = std::trunc(v);
    const float fraction = v - whole;
    const bool even = std::fmod(whole, 2.0f) == 0;
    float rounded;
    if (v >= 0)
        rounded = fraction == 0.5f ? (even ? whole : whole + 1) : std::floor(v + 0.5f);
    else
        rounded = fraction == -0.5f ? (even ? whole : whole - 1) : std::ceil(v - 0.5f);
    return rounded / 1000000.0f;
}
