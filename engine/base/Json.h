#pragma once
// One JSON type for the whole game. nlohmann keeps 64-bit integers as integers.
//
// Every JSON the game reads goes through ReadJson. nlohmann's parser keeps its own stack, but
// copying, dumping and comparing a value recurse, and so do our walks: a text nesting tens of
// thousands of levels would overflow the stack long after it was parsed. ReadJson refuses such
// a text before the parser sees it, so no value read this way can make the writer recurse more
// than its depth limit.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Bounds of one read. Arrays and objects inside one another count as levels: "[]" has one,
// "{"a":[1]}" two.
struct JsonLimits {
    static constexpr int DefaultDepth = 64;
    int maxDepth = DefaultDepth;
    size_t maxBytes = std::numeric_limits<size_t>::max();  // of the text, before anything is parsed
};

// The value of a JSON text, or a discarded value (is_discarded()) when the text is larger than
// the limit, nests deeper, or is not JSON; `why` then says which, in words for a log line
// ("is 9000 bytes, over the limit of 4096", "nests deeper than 64 levels of JSON", "is not
// readable JSON") and never quotes the text.
Json ReadJson(std::string_view text, const JsonLimits& limits = {}, std::string* why = nullptr);

// The nesting of a value as JsonLimits counts it (0 for a number or a text), without recursion.
int JsonDepth(const Json& value);

}  // namespace engine
