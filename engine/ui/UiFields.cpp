/*
 * Reads single template fields into typed values. The readers for pairs, colours and names share
 * one pattern: an absent key returns the fallback silently, an accepted shape is converted, and
 * anything else falls through to Warn and the fallback. RelativePath stands apart and works on the
 * object hierarchy instead of JSON.
 */
#include "engine/ui/UiFields.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"

namespace engine {

void UiFields::Warn(const Component& who, std::string_view key, std::string_view problem) {
    Log::Warning(Str(who.TypeName().empty() ? std::string("UI component") : who.TypeName(), " on '", who.Name(),
                     "': field '", key, "' ", problem));
}

Vector2 UiFields::Vec2(const Json& fields, const char* key, Vector2 fallback, const Component& who) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    const Json& v = *it;
    // The array must hold exactly two numbers; the object form needs both x and y, and ignores
    // other keys.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return {v[0].get<float>(), v[1].get<float>()};
    if (v.is_object()) {
        auto x = v.find("x"), y = v.find("y");
        if (x != v.end() && y != v.end() && x->is_number() && y->is_number())
            return {x->get<float>(), y->get<float>()};
    }
    Warn(who, key, Str("is not a pair of numbers; kept ", fallback.ToString()));
    return fallback;
}

Color UiFields::Colour(const Json& fields, const char* key, Color fallback, const Component& who) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    const Json& v = *it;
    if (v.is_string()) {
        if (auto c = Color::ParseHtmlColor(v.get<std::string>())) return *c;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        bool numbers = true;
        // Every element is checked before any is converted, so one wrong entry rejects the whole
        // colour. Three numbers leave alpha at 1.
        for (auto& e : v) numbers = numbers && e.is_number();
        if (numbers)
            return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
    }
    Warn(who, key, Str("is not a colour; kept ", fallback.ToHex()));
    return fallback;
}

// Names must match exactly, case included. An integer is taken as the index itself: with three
// names, 2 is accepted and 3 warns. The fallback must be a valid index into the names, because the
// warning looks its name up.
int UiFields::EnumName(const Json& fields, const char* key, std::initializer_list<std::string_view> names,
                       int fallback, const Component& who) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        int i = 0;
        for (std::string_view n : names) {
            if (n == text) return i;
            ++i;
        }
    } else if (it->is_number_integer()) {
        int i = it->get<int>();
        if (i >= 0 && i < static_cast<int>(names.size())) return i;
    }
    std::string known;
    for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    Warn(who, key, Str("is not one of ", known, "; kept ", *(names.begin() + fallback)));
    return fallback;
}

// A value that is not a boolean counts as absent and gives no warning, unlike in the other
// readers.
std::optional<bool> UiFields::Enabled(const Json& fields) {
    auto it = fields.find("enabled");
    if (it != fields.end() && it->is_boolean()) return it->get<bool>();
    return std::nullopt;
}

// Climbs from the target towards the root, collecting objects until it meets the start, then joins
// the names in reverse. For a Button in a Panel under the start, the chain is Button, Panel and
// the path "Panel/Button". The start itself is left out, so asking for the same object gives an
// empty path, which differs from nullopt.
std::optional<std::string> UiFields::RelativePath(const GameObject& from, const GameObject& to) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &to; g; g = g->ParentObject()) {
        if (g == &from) {
            std::string path;
            for (auto i = chain.rbegin(); i != chain.rend(); ++i) path += (path.empty() ? "" : "/") + (*i)->Name();
            return path;
        }
        chain.push_back(g);
    }
    return std::nullopt;
}

}  // namespace engine
