#pragma once
// Conversions between 100-nanosecond date ticks and whole seconds, in 64-bit integers: present
// dates are ~6e17 ticks, far beyond what a float holds exactly.
#include <cstdint>

class TimeTool {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    // Truncated toward zero.
    static constexpr int64_t DateTicksToSecond(int64_t ticks) { return ticks / kTicksPerSecond; }
    // Saturates at the ends of the 64-bit range.
    static constexpr int64_t SecondToDateTicks(int64_t seconds) {
        constexpr int64_t limit = INT64_MAX / kTicksPerSecond;
        if (seconds > limit) return INT64_MAX;
        if (seconds < -limit) return INT64_MIN;
        return seconds * kTicksPerSecond;
    }
};
