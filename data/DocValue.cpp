/*
 * Converts a JSON value of whatever kind to the number, bool or text a caller asks for. TryInt32
 * narrows the result of TryInt64, and TryFloat narrows that of TryDouble, so the parsing rules
 * live in the wide versions. The Try functions write their output on every path, which lets the To
 * functions ignore the success flag and still return a defined value. ToText works on its own and
 * reports no failure.
 */
#include "data/DocValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

using engine::Json;

namespace DocValue {
namespace {
// Returns a view into the caller's text, which must outlive it. Only spaces and tabs go; a line
// break stays and makes the number parse fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool FromDouble(double d, int64_t& out) {
    out = 0;
    if (!std::isfinite(d)) return false;
    // 2.5 becomes 2 and 3.5 becomes 4.
    d = std::nearbyint(d);  // the default rounding: half to even
    // As a double this literal is 2^63, the first value that does not fit, so the test needs >= to
    // keep the cast below defined.
    if (d >= 9223372036854775807.0)
        out = std::numeric_limits<int64_t>::max();
    else if (d <= -9223372036854775808.0)
        out = std::numeric_limits<int64_t>::min();
    else
        out = static_cast<int64_t>(d);
    return true;
}
}  // namespace

bool TryInt64(const Json& value, int64_t& out) {
    out = 0;
    switch (value.type()) {
        case Json::value_t::null: return true;
        case Json::value_t::boolean: out = value.get<bool>() ? 1 : 0; return true;
        case Json::value_t::number_integer: out = value.get<int64_t>(); return true;
        case Json::value_t::number_unsigned: {
            uint64_t u = value.get<uint64_t>();
            out = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                  : static_cast<int64_t>(u);
            return true;
        }
        case Json::value_t::number_float: return FromDouble(value.get<double>(), out);
        case Json::value_t::string: {
            std::string_view s = Trim(value.get_ref<const std::string&>());
            // from_chars knows a minus but no plus, so "+7" needs this step to read as 7.
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return true;
            // A partial parse has already written its prefix: "12abc" leaves 12 in out, which must
            // not reach the caller.
            out = 0;
            return false;
        }
        default: return false;
    }
}

bool TryInt32(const Json& value, int32_t& out) {
    int64_t wide = 0;
    bool ok = TryInt64(value, wide);
    // A value TryInt64 cut to the end of its own range is still outside this one, so it fails here
    // as well. 3000000000 gives 2147483647 and false.
    if (wide > std::numeric_limits<int32_t>::max() || wide < std::numeric_limits<int32_t>::min()) {
        wide = wide > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        ok = false;
    }
    out = static_cast<int32_t>(wide);
    return ok;
}

bool TryBool(const Json& value, bool& out) {
    out = false;
    switch (value.type()) {
        case Json::value_t::null: return true;
        case Json::value_t::boolean: out = value.get<bool>(); return true;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            double d = value.get<double>();
            // NaN reads as false and reports failure; an infinity counts as true.
            out = d != 0 && !std::isnan(d);
            return !std::isnan(d);
        }
        case Json::value_t::string: {
            std::string_view s = Trim(value.get_ref<const std::string&>());
            auto equalsIgnoringCase = [&](std::string_view word) {
                if (s.size() != word.size()) return false;
                // Only the text is lowered, so the word passed in must be lower case. The cast
                // matters because tolower is undefined for negative char values.
                for (size_t i = 0; i < s.size(); ++i)
                    if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
                return true;
            };
            // The assignment is also the return value. For "false" the output already holds false,
            // so only the success flag differs from that of an unknown word.
            if (equalsIgnoringCase("true")) return out = true;
            return equalsIgnoringCase("false");
        }
        default: return false;
    }
}

bool TryDouble(const Json& value, double& out) {
    out = 0;
    switch (value.type()) {
        case Json::value_t::null: return true;
        case Json::value_t::boolean: out = value.get<bool>() ? 1 : 0; return true;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            double d = value.get<double>();
            if (!std::isfinite(d)) return false;
            out = d;
            return true;
        }
        case Json::value_t::string: {
            std::string_view s = Trim(value.get_ref<const std::string&>());
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            // Parsed into a local so that a failed read, such as "2.5x", leaves the output at 0.
            // The finite test rejects "inf" and "nan", which from_chars accepts.
            double d = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
            if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(d)) return false;
            out = d;
            return true;
        }
        default: return false;
    }
}

bool TryFloat(const Json& value, float& out) {
    double d = 0;
    // 1e39 is a valid double but too large for a float, so it fails and gives 0.
    bool ok = TryDouble(value, d) && std::isfinite(static_cast<float>(d));
    out = ok ? static_cast<float>(d) : 0.f;
    return ok;
}

int64_t ToInt64(const Json& value) {
    int64_t v = 0;
    TryInt64(value, v);
    return v;
}

// Out-of-range input gives the nearest end of the range, not 0.
int32_t ToInt32(const Json& value) {
    int32_t v = 0;
    TryInt32(value, v);
    return v;
}

bool ToBool(const Json& value) {
    bool v = false;
    TryBool(value, v);
    return v;
}

std::string ToText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return {};
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        // Invalid UTF-8 is written as the replacement character; the default handler would throw.
        default: return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace DocValue
