#pragma once
// Readers for the fields of UI templates: pairs of numbers, colours, enum names. A field that
// is present but malformed logs one warning naming the component and keeps the fallback, so
// a typo in a template never stops a screen from opening.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Component;
class GameObject;

class UiFields {
public:
    // [x, y] or {"x": .., "y": ..}.
    static Vector2 Vec2(const Json& fields, const char* key, Vector2 fallback, const Component& who);
    // "#RRGGBBAA", "#RRGGBB", a colour name, or [r, g, b(, a)] in 0..1.
    static Color Colour(const Json& fields, const char* key, Color fallback, const Component& who);
    // One of the names, as its index; the fallback index for an unknown name.
    static int EnumName(const Json& fields, const char* key, std::initializer_list<std::string_view> names,
                        int fallback, const Component& who);
    // "enabled" of a behaviour, when present.
    static std::optional<bool> Enabled(const Json& fields);

    // "View_Login/loginBtn" style path from `from` down to `to`; nullopt when `to` is not
    // `from` or one of its descendants. Used to carry references across Instantiate.
    static std::optional<std::string> RelativePath(const GameObject& from, const GameObject& to);

    static void Warn(const Component& who, std::string_view key, std::string_view problem);
};

}  // namespace engine
