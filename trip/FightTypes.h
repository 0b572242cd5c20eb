#pragma once
// The shared states of a fishing trip: the trip controller writes them, the trip's scene
// objects and the fight widgets read them.
#include <cstdint>

// Phase of a trip.
enum class FightState : int32_t {
    None = 0,
    Failed = 1,
    Idel = 2,
    WaitCasting = 3,
    Casting = 4,
    WaitingBite = 5,
    Bite = 6,
    Pull = 7,
    Fight = 8,
    StartFight = 9,
    Success = 10,
};

// Spin of the reel, set by the trip controller every tick.
enum class ReelState : int32_t {
    Idel = 0,
    Clockwise_Slow = 1,
    Clockwise_Normal = 2,
    Clockwise_Fast = 3,
    Clockwise_High = 4,
    AntiClockwise_Slow = 5,
    AntiClockwise_Normal = 6,
    AntiClockwise_Fast = 7,
    AntiClockwise_High = 8,
    Struggle = 9,
};

// Behaviour state of the hooked fish (its 鱼状态).
enum class FishAnalysisStateType : int32_t {
    Normal = 0,
    Fight = 1,
    FightYellow = 2,
    Jerk = 3,
    Blue = 4,
    JerkFail = 5,
    Dead = 6,
    None = 7,
};
