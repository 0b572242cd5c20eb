#pragma once
// Small string helpers shared by every layer of the engine.
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// Concatenates anything streamable: Str("touristId:", id).
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

// Percent-encodes every byte but the unreserved ones (letters, digits, "-._~") and those in
// `keep`, with upper-case hex: for query values, form fields and file: URIs.
inline std::string PercentEncode(std::string_view text, std::string_view keep = {}) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != keep.npos) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace engine
