#pragma once
// Curve ids of the own tween engine. The numbers are stored in data and templates: never renumber.
#include <cstdint>

namespace MiniAnimation {

enum class MiniCurve : int32_t {
    None = 0,
    Linear = 1,
    InBack = 2,
    OutBack = 3,
    InOutBack = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InSine = 17,
    OutSine = 18,
    InOutSine = 19,
    InExpo = 20,
    OutExpo = 21,
    InOutExpo = 22,
    InCirc = 23,
    OutCirc = 24,
    InOutCirc = 25,
    InBounce = 26,
    OutBounce = 27,
    InOutBounce = 28,
    InElastic = 29,
    OutElastic = 30,
    InOutElastic = 31,
};

// Which half of an easing family a formula serves.
enum class LEaseMode : int32_t { EaseIn = 0, EaseOut = 1, EaseInOut = 2 };

// How a further pass of a looping animation begins.
enum class LoopType : int32_t { ResetStart = 0, Yoyo = 1 };

}  // namespace MiniAnimation
