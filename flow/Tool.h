#pragma once
// Spare fish formulas and a strict ID number format check. The game calls none of them.
#include <cstdint>
#include <string>

class Tool {
public:
    // max(baseLength, ((bigFishRate + lure + mapWrokmanship) / 200 + 1) × baseLength × m) / 100,
    // m from a draw of 1 to 10000: 1.5 for 1, 1.4 to 100, 1.3 to 1000, 1.2 to 3500, 1.1 to 6500, else 1.
    static float GetFishLength(float baseLength, uint16_t lure, uint16_t bigFishRate, uint16_t mapWrokmanship);
    // The localized shape word (texts 43222 to 43226) of (bigFishRate / 100 + 1) × a draw of 0 to 99.
    static std::string GetFishShape(float baseLength, uint16_t bigFishRate);
    // ((lure + colllectionAddtition + BigFishRate × 100) / 100 + 1) × tempLen × 100, two decimals,
    // halves to even.
    static float GetNewFishLength(float tempLen, uint16_t lure, uint16_t colllectionAddtition);
    static bool GetAquariumOver() { return false; }

    // 18 characters, no leading zero, a known region, a calendar birth date and the check digit.
    static bool CheckChinaIDCardNumberFormat(const std::string& idCardNumber);
};
