#pragma once
// The calendar clock. Injectable: a headless run starts it at a fixed moment and advances it
// with the run's own clock, so dates replay exactly.
#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
public:
    // System clock with the machine's time zone.
    WallClock();
    // Fixed start; then advances with `elapsedSeconds` (the engine's real-time clock).
    WallClock(DateTime utcStart, int utcOffsetMinutes, std::function<double()> elapsedSeconds);

    DateTime UtcNow() const;
    DateTime Now() const;  // local time
    int UtcOffsetMinutes() const { return offsetMinutes_; }
    void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    DateTime ToLocal(DateTime utc) const { return DateTime(utc.Ticks() + offsetMinutes_ * 600'000'000LL, DateTimeKind::Local); }
    DateTime ToUtc(DateTime local) const { return DateTime(local.Ticks() - offsetMinutes_ * 600'000'000LL, DateTimeKind::Utc); }
    bool IsFixed() const { return fixed_; }
    // Moves a fixed clock forward (tests of day changes, offline time).
    void Advance(TimeSpan span) { shift_ = shift_ + span; }

private:
    bool fixed_ = false;
    DateTime start_;
    TimeSpan shift_;
    int offsetMinutes_ = 0;
    std::function<double()> elapsed_;
};

}  // namespace engine
