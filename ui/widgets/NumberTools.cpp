/*
 * Shortens an integer to a quotient, at most one truncated decimal and a unit, taken from the
 * first table row whose limit lies above it.
 */
#include "ui/widgets/NumberTools.h"

namespace {
struct UnitRow {
    int below;      // the row serves numbers below this
    int divisor;    // q = num / divisor
    const char* unit;
};
// Must stay in ascending order of limit, since the first match wins.
constexpr UnitRow kRows[] = {
    {10'000, 1'000, "千"},
    {10'000'000, 10'000, "万"},
    {100'000'000, 10'000'000, "千万"},
    {1'000'000'000, 100'000'000, "亿"},
};
}  // namespace

std::string NumberTools::FormatInt(int num) {
    if (num < 1'000) return std::to_string(num);
    for (const UnitRow& row : kRows) {
        if (num >= row.below) continue;
        const int q = num / row.divisor;
        // First digit of the remainder: 25,600 gives q = 2 and 5,600 / 1,000 = 5, so "2.5万";
        // 20,300 gives 0 and reads "2万".
        const int d = (num % row.divisor) / (row.divisor / 10);
        std::string text = std::to_string(q);
        if (d != 0) {
            text += '.';
            text += std::to_string(d);
        }
        text += row.unit;
        return text;
    }
    return std::to_string(num);
}
