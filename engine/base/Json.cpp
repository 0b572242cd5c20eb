#include "engine/base/Json.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Str.h"

namespace engine {
namespace {
// The deepest nesting of brackets outside strings, stopping as soon as it passes `limit`. For a
// text that is JSON this is its depth; for one that is not, the parser stops at the first byte
// where the two part ways, so what it builds is no deeper than this count.
bool NestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}
}  // namespace

Json ReadJson(std::string_view text, const JsonLimits& limits, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return Json(Json::value_t::discarded);
    };
    if (text.size() > limits.maxBytes) return refuse(Str("is ", text.size(), " bytes, over the limit of ", limits.maxBytes));
    if (!NestsWithin(text, limits.maxDepth)) return refuse(Str("nests deeper than ", limits.maxDepth, " levels of JSON"));
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return refuse("is not readable JSON");
    if (why) why->clear();
    return value;
}

int JsonDepth(const Json& value) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> open{{&value, 0}};
    while (!open.empty()) {
        auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *at) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace engine
