/*
 * Two small value types over a signed 64-bit tick count: TimeSpan is a length, DateTime a point,
 * and the difference of two points is a length. Clock parts come straight from the ticks by
 * division and remainder, while calendar parts need the date conversion in DateTime.cpp. The kind
 * travels with a DateTime through its arithmetic but is only a label: it shifts no ticks and plays
 * no part in comparisons. Sums are not checked for overflow.
 */
#pragma once
// Calendar time as 100-nanosecond ticks since 0001-01-01 00:00, the count the save format uses.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMillisecond = 10'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Anything below one tick is cut off toward zero. A double holds every whole number only up to
    // 2^53, about 28 years of ticks, so longer spans may be off by a few.
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    // Fractions count: 1.5 days become 129,600 seconds, or 1,296,000,000,000 ticks.
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The whole span in one unit: 90 minutes has TotalHours 1.5, but Hours 1 and Minutes 30.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Components of the span, truncated toward zero.
    constexpr int Days() const { return static_cast<int>(ticks_ / (TicksPerSecond * 86400)); }
    // What is left after whole days: 26 hours gives Days 1 and Hours 2. A negative span has
    // negative parts, so -90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    // 719,162 days of 864,000,000,000 ticks each.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc) {
        return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
    }
    static DateTime MinValue() { return DateTime(0); }
    // "2026-12-30T04:46:05Z", "2026-12-30 04:46:05" or "2026-12-30"; nothing for anything else.
    static std::optional<DateTime> Parse(const std::string& text);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    // Truncates toward zero, so half a second before 1970 gives 0, not -1.
    int64_t ToUnixSeconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    // Tick 0 is a midnight, so the remainder is the hour of the day without any offset.
    int Hour() const { return static_cast<int>((ticks_ / (TimeSpan::TicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / (TimeSpan::TicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % (TimeSpan::TicksPerSecond * 86400)); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    // A day is a flat 24 hours here, with no allowance for clock changes.
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    // Equal ticks are equal even when one is labelled Utc and the other Local. Needed beside <=>,
    // since a hand-written <=> does not supply ==.
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    // Subtracts raw ticks without converting kinds; negative when o is the later one.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
