/*
 * Converts colours to 8-bit channels, hex text and stream output, and parses text back. ToHex goes
 * through Color32, whose constructor clamps and rounds with ToByte, while ParseHtmlColor gathers
 * 0..255 integers and hands them to FromRGB255.
 */
#include "engine/math/Color.h"

#include <array>
#include <ostream>
#include <utility>

namespace engine {

namespace {
// Clamping comes first so HDR values fit a byte: 2.0 gives 255. 0.5 scales to 127.5 and rounds to
// the even 128; NaN ends up as 0.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c{*this};
    const std::array<std::uint8_t, 4> channels{c.r, c.g, c.b, c.a};
    std::string out = "#";
    for (std::size_t i = 0; i < (withAlpha ? 4u : 3u); ++i) {
        // High nibble first: 128 is written as "80".
        out += kDigits[channels[i] >> 4];
        out += kDigits[channels[i] & 0xF];
    }
    return out;
}

std::optional<Color> Color::ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        static constexpr std::array<std::pair<std::string_view, Color>, 10> kNamed{{
            {"white", white()}, {"black", black()}, {"red", red()}, {"green", green()},
            {"blue", blue()}, {"yellow", yellow()}, {"cyan", cyan()}, {"magenta", magenta()},
            {"gray", gray()}, {"clear", clear()},
        }};
        // The match is exact, so "Red" is rejected.
        for (const auto& [name, color] : kNamed)
            if (name == text) return color;
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    const std::size_t n = hex.size();
    // Allowing only these lengths keeps the pair indexing below in bounds.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Alpha starts at 255 and keeps that value when the text has only three channels.
    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136 (0x88) and F becomes 255.
            channels[i] = d * 17;  // "#F80" means "#FF8800"
        } else {
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i] = hi * 16 + lo;
        }
    }
    return FromRGB255(channels[0], channels[1], channels[2], channels[3]);
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // Without the int casts the 8-bit channels would print as characters, not numbers.
    return out << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
