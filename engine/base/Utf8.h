#pragma once
// Character counts and cuts of UTF-8 text: a byte count would cut a Chinese character apart.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Characters in `text`: every byte that is not a continuation byte starts one.
inline size_t Utf8Count(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The first `count` characters of `text` (all of it when it has fewer).
inline std::string Utf8Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) break;
    return std::string(text.substr(0, i));
}

}  // namespace engine
