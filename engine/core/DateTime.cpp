/*
 * Converts between calendar dates and day counts, and builds the date parts, text form and parsing
 * of DateTime on that. Both conversions start the year on 1 March, which puts the leap day at its
 * end, and work in blocks of 400 years, after which the calendar repeats. The getters derive their
 * part afresh from the ticks and rely on ticks of zero or more, because the division truncates.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {
namespace {
constexpr int64_t TicksPerDay = TimeSpan::TicksPerSecond * 86400;

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, counted from March: (153 * 1 + 2) / 5 gives 31 for April, (153 * 2 +
    // 2) / 5 gives 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000_03_01 = era * 146097 + doe;
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The divisions take out the leap days. On the last day of a block, 146096, this is (146096 -
    // 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year too many.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

// Parts are summed unchecked, so an excess carries over: hour 24 is midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DaysFromCivil(year, month, day) * TicksPerDay +
             (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond),
      kind_(kind) {}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    return static_cast<int>(ticks_ / TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s);
    // Three fields are a date alone, seven a date with its time; a text that stops in between,
    // such as one without seconds, is refused.
    if (n != 3 && n != 7) return std::nullopt;
    if (n == 7 && sep != 'T' && sep != ' ') return std::nullopt;
    // Second 60 passes and carries into the next minute.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    // The Z only sets the kind; no ticks are shifted.
    bool utc = !text.empty() && (text.back() == 'Z' || text.back() == 'z');
    return DateTime(y, mo, d, h, mi, s, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine
