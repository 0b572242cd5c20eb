#pragma once
// Every tuning constant of the fight, in one place. The rules that apply them live with the
// trip controller (Game) and the casting and float bars.
#include <array>

namespace FightTuning {

// Cast
inline constexpr int kHooksPerCast = 5;
inline constexpr int kFewestHooksRefused = 4;  // a cast needs more than this
inline constexpr float kBobbingWaitMin = 2.2f, kBobbingWaitMax = 3.5f;  // lure landing to bobbing, s
inline constexpr float kStrikeToFight = 0.5f;                           // s

// Casting bar: centre range, cursor range (degrees), cursor speed (degrees per second) and the
// grade bands by the cursor's angle from the centre (perfect, good, normal; else a miss).
inline constexpr float kCastCentreRange = 34, kCastCursorRange = 40, kCastCursorSpeed = 60;
inline constexpr std::array<float, 3> kCastGradeBands = {1.5f, 6, 20};

// Float bar: bobbing count thresholds, the strike window (s; halved for a short-tempered fish),
// the strike grade bands (distance from 0.5) and the hook-damage ratio of each grade.
inline constexpr std::array<float, 16> kBobbingThresholds = {0,    50,   60,   70,   80,   90,   99.1f, 99.2f,
                                                             99.3f, 99.4f, 99.5f, 99.6f, 99.7f, 99.8f, 99.9f, 100};
inline constexpr float kStrikeWindowMin = 0.5f, kStrikeWindowMax = 2.5f;
inline constexpr std::array<float, 3> kStrikeGradeBands = {0.05f, 0.15f, 0.35f};
inline constexpr std::array<float, 4> kHookDamageRatios = {1, 0.7f, 0.5f, 0};
inline constexpr float kStrikeDamagePerHook = 10;  // × hook strength × ratio

// Score ranges (inclusive) by grade 1 to 4.
inline constexpr std::array<std::array<int, 2>, 4> kScoreRanges = {{{600, 1000}, {500, 800}, {400, 600}, {1, 500}}};

// Tension
inline constexpr float kTensionPerLineStrength = 2;  // capacity = line strength × this
inline constexpr float kGearPowerFactor = 0.62f;     // × (rod + line + hook strength)
inline constexpr float kSlackPerRodStrength = 0.5f;  // tension lost per second and rod strength
inline constexpr float kReelSpeedMin = 100, kReelSpeedMax = 250, kReelSpeedRise = 30;  // %, %/s
inline constexpr float kEnergyBandLow = 0.85f, kOverloadRatio = 0.99f;
inline constexpr float kOverloadPerStrength = 1.5f;      // × the fish's 最大力量
inline constexpr float kTensionAfterOverload = 0.9f;     // × capacity
inline constexpr float kTensionAfterGuideOverload = 0.95f;
inline constexpr float kDangerVibrationLow = 0.9f, kDangerVibrationHigh = 1.0f, kDangerPulse = 0.1f;
inline constexpr float kTensionOnReturn = 0.5f;

// Energy and drag skill
inline constexpr float kEnergyMax = 10;
inline constexpr float kEnergyPerPeak = 1, kEnergyPerPeakEndangered = 0.5f;
inline constexpr float kNaturalStepPull = 0.1f;  // × capacity of pull per natural step
inline constexpr float kNaturalStepEnergy = 0.01f, kNaturalStepEnergyEndangered = 0.005f;  // × maximum
inline constexpr float kReleaseDrain = 2;        // s
inline constexpr float kDragDamage = 200;
inline constexpr float kDragRoll = 50, kDragReturn = 1;  // degrees the rod snaps over, s to come back
inline constexpr float kReleaseDangBack = 0.4f;          // s for the danger text to shrink back

// Danger: the fish at this share of the line length or more.
inline constexpr float kDangerDistance = 0.8f;

}  // namespace FightTuning
