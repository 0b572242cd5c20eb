/*
 * Holds compile-time limits and factors; no object is needed to read them.
 */
#pragma once
// Fixed physics constants of reel power, gear ratio and line tension.
class EquipData {
public:
    static constexpr float SecPowerMin = 0.0198f;
    static constexpr float SecPowerMax = 54221.f;
    static constexpr float GearRatioMin = 0.001f;
    static constexpr float GearRatioMax = 0.005f;
    // Not the reciprocal of the gear ratio range: 1 / 0.005 is 200, far above 3, so neither pair
    // can be derived from the other.
    static constexpr float InvGearRatioMin = 0.1f;
    static constexpr float InvGearRatioMax = 3.f;
    static constexpr float TensionConst = 5.f;
    static constexpr float GroggyMaxTensionConst = 0.17f;
    static constexpr float GroggyMinTensionConst = 0.01f;
    static constexpr float MaxTensionConst = 0.19f;
    static constexpr float MinTensionConst = 0.01f;
};
