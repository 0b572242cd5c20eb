#pragma once
// Scalar helpers with the semantics game code expects: angles in degrees, clamped lerps,
// banker's rounding, Sign(0) == 1. Everything small is inline; the rest is in Mathf.cpp.
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  // smallest positive float
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;

// --- plain wrappers, float only so call sites never promote to double ---
inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int v) { return v < 0 ? -v : v; }
inline constexpr float Min(float a, float b) { return a < b ? a : b; }
inline constexpr int Min(int a, int b) { return a < b ? a : b; }
inline constexpr float Max(float a, float b) { return a > b ? a : b; }
inline constexpr int Max(int a, int b) { return a > b ? a : b; }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }  // 1 for zero

// --- rounding to int: NaN gives 0 and out-of-range values saturate instead of being UB ---
int FloorToInt(float f);
int CeilToInt(float f);
float Round(float f);    // halves go to the even neighbour (2.5 -> 2, 3.5 -> 4)
int RoundToInt(float f); // same rule as Round

// --- clamping and interpolation ---
inline constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value sits between a and b, clamped to 0..1; 0 when a == b.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Steps by at most maxDelta and lands exactly on target; a negative maxDelta moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// --- wrapping and angles (degrees) ---
float Repeat(float t, float length);    // wraps into [0, length]; works for negative t
float PingPong(float t, float length);  // bounces between 0 and length
float DeltaAngle(float current, float target);  // shortest signed difference, in (-180, 180]
float LerpAngle(float a, float b, float t);     // lerps the short way round, clamped t
float MoveTowardsAngle(float current, float target, float maxDelta);

// Relative comparison that still works near zero.
inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Critically damped spring towards target: never overshoots, reaches it in about smoothTime.
// currentVelocity is the caller's state between frames. deltaTime <= 0 leaves everything as is.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

}  // namespace engine::Mathf
