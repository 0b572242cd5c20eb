/*
 * Tells the time in 100-nanosecond ticks, from the system clock or from a fixed start plus elapsed
 * seconds. Both paths add shift_, and local time is UTC plus a stored offset.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClock::WallClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Read once, so a later daylight saving change isn't followed; 19800 seconds gives 330.
    offsetMinutes_ = static_cast<int>(local.tm_gmtoff / 60);
}

WallClock::WallClock(DateTime utcStart, int utcOffsetMinutes, std::function<double()> elapsedSeconds)
    : fixed_(true), start_(utcStart), offsetMinutes_(utcOffsetMinutes), elapsed_(std::move(elapsedSeconds)) {}

DateTime WallClock::UtcNow() const {
    if (!fixed_) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
        return DateTime(DateTime::UnixEpochTicks + ticks + shift_.Ticks(), DateTimeKind::Utc);
    }
    // Without a callback, time moves only through shift_.
    double elapsed = elapsed_ ? elapsed_() : 0.0;
    return DateTime(start_.Ticks() + TimeSpan::FromSeconds(elapsed).Ticks() + shift_.Ticks(), DateTimeKind::Utc);
}

DateTime WallClock::Now() const { return ToLocal(UtcNow()); }

}  // namespace engine
