/*
 * Converts the members of one JSON row into typed fields. A row's VisitFields hands the reader a
 * name and a field, and the overload for the field's type finds the value through Member, checks
 * it and stores it. Whole numbers pass through ReadWhole and WholeNumber, which work in 64 bits
 * and narrow only after the range check. A failed check ends in Fail, which throws, so the lines
 * after it run only on accepted values.
 */
#include "data/JsonRows.h"

#include <cmath>
#include <limits>

using engine::Json;

namespace {
// A whole JSON number within [lo, hi]; 5.0 counts as whole.
bool WholeNumber(const Json& j, int64_t lo, int64_t hi, int64_t& out) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            // Compared unsigned before the cast: 18446744073709551615 would otherwise become -1,
            // which fits an int32_t.
            if (u > static_cast<uint64_t>(hi)) return false;
            out = static_cast<int64_t>(u);
        } else {
            out = j.get<int64_t>();
        }
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // The range is tested before the cast, since converting a double that does not fit int64_t
        // is undefined; 5.5 fails because its floor is 5.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return false;
        out = static_cast<int64_t>(d);
    } else {
        return false;
    }
    return out >= lo && out <= hi;
}

template <class I>
bool ReadWhole(const Json& j, I& out) {
    int64_t v = 0;
    // The limits of the field types used here fit int64_t, so one check serves them all; for
    // uint16_t, 65535 passes and 65536 fails.
    if (!WholeNumber(j, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), v)) return false;
    out = static_cast<I>(v);
    return true;
}

template <class I>
std::string RangeText() {
    return "is not a whole number from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
           std::to_string(std::numeric_limits<I>::max());
}
}  // namespace

const Json* JsonRowReader::Member(const char* name) const {
    auto it = row_.find(name);
    if (it == row_.end() || it->is_null()) return nullptr;
    return &*it;
}

void JsonRowReader::Fail(const char* member, const std::string& why) const {
    throw DataLoadError(where_ + ": '" + member + "' " + why);
}

void JsonRowReader::operator()(const char* name, int32_t& out) {
    if (const Json* j = Member(name); j && !ReadWhole(*j, out)) Fail(name, RangeText<int32_t>());
}
void JsonRowReader::operator()(const char* name, uint16_t& out) {
    if (const Json* j = Member(name); j && !ReadWhole(*j, out)) Fail(name, RangeText<uint16_t>());
}
void JsonRowReader::operator()(const char* name, uint32_t& out) {
    if (const Json* j = Member(name); j && !ReadWhole(*j, out)) Fail(name, RangeText<uint32_t>());
}
void JsonRowReader::operator()(const char* name, float& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "is not a number");
    double d = j->get<double>();
    // Tested after narrowing: 1e39 is finite as a double but becomes infinity as a float.
    if (!std::isfinite(static_cast<float>(d))) Fail(name, "is not a finite 32-bit number");
    out = static_cast<float>(d);
}
void JsonRowReader::operator()(const char* name, double& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "is not a number");
    out = j->get<double>();
}
void JsonRowReader::operator()(const char* name, std::string& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_string()) Fail(name, "is not a text");
    out = j->get<std::string>();
}
void JsonRowReader::operator()(const char* name, std::optional<std::string>& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_string()) Fail(name, "is not a text");
    out = j->get<std::string>();
}
std::vector<int32_t> JsonRowReader::IntList(const char* name, const Json& list) const {
    if (!list.is_array()) Fail(name, "is not a list of numbers");
    std::vector<int32_t> out;
    for (const Json& item : list) {
        int32_t v = 0;
        // A null entry fails here, unlike a null member, which Member treats as absent.
        if (!ReadWhole(item, v)) Fail(name, "holds an entry that " + RangeText<int32_t>());
        out.push_back(v);
    }
    return out;
}
void JsonRowReader::operator()(const char* name, std::vector<int32_t>& out) {
    if (const Json* j = Member(name)) out = IntList(name, *j);
}
void JsonRowReader::operator()(const char* name, std::vector<double>& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "is not a list of numbers");
    // The list read replaces the default; its entries are not appended to it.
    out.clear();
    for (const Json& item : *j) {
        if (!item.is_number()) Fail(name, "holds an entry that is not a number");
        out.push_back(item.get<double>());
    }
}
void JsonRowReader::operator()(const char* name, RewardList& out) {
    const Json* j = Member(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "is not a list of lists of numbers");
    out.clear();
    // An inner value that is not a list fails in IntList, under the outer member's name.
    for (const Json& inner : *j) out.push_back(IntList(name, inner));
}
