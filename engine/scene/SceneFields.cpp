/*
 * Turns loosely typed JSON values into engine types for scene components. Each reader looks its
 * key up through Field, returns quietly when there is nothing to read, tries the accepted shapes
 * in turn and ends in Bad when none fits. Callers therefore cannot tell an absent field from a
 * malformed one by the result; only the log differs.
 */
#include "engine/scene/SceneFields.h"

#include "engine/core/Layers.h"
#include "engine/base/Log.h"

namespace engine::scenefields {
namespace {

void Bad(const std::string& where, const char* key, const char* expected) {
    Log::Warning(Str(where, ": field '", key, "' is not ", expected, "; kept as it was"));
}

// Returns nullptr for a missing key, an explicit null and a `fields` that is not an object, so all
// three count as absent and log nothing. The pointer refers into `fields` and is valid only as
// long as that is.
const Json* Field(const Json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

std::string Where(const char* type, const std::string& objectName) { return Str(type, " on '", objectName, "'"); }

std::optional<Color> ReadColor(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    if (v->is_string()) {
        // A string that does not parse falls through to the warning below.
        if (auto c = Color::ParseHtmlColor(v->get<std::string>())) return c;
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        bool numbers = true;
        for (auto& e : *v) numbers = numbers && e.is_number();
        // Three channels get alpha 1. Values are passed on without a range check here.
        if (numbers)
            return Color((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                         v->size() == 4 ? (*v)[3].get<float>() : 1.0f);
    }
    Bad(where, key, "a colour");
    return std::nullopt;
}

std::optional<Vector3> ReadVector3(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
        return Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
    if (v->is_object()) {
        // A missing or non-numeric member reads as 0 without a warning: {"x": 2} gives (2, 0, 0),
        // and an empty object gives the zero vector.
        auto member = [&](const char* k) {
            auto it = v->find(k);
            return it != v->end() && it->is_number() ? it->get<float>() : 0.0f;
        };
        return Vector3(member("x"), member("y"), member("z"));
    }
    Bad(where, key, "a vector [x, y, z]");
    return std::nullopt;
}

std::optional<Rect> ReadRect(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    if (v->is_array() && v->size() == 4) {
        bool numbers = true;
        for (auto& e : *v) numbers = numbers && e.is_number();
        if (numbers) return Rect((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>());
    }
    Bad(where, key, "a rect [x, y, width, height]");
    return std::nullopt;
}

std::optional<int> ReadLayerMask(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    // Integers are taken as the raw bits; a number with a fraction ends in the warning.
    if (v->is_number_integer()) return v->get<int>();
    auto named = [](const std::string& name) {
        // -1 has every bit set, so it matches all layers.
        if (name == "Everything") return -1;
        if (name == "Nothing") return 0;
        return Layers::Mask(name);
    };
    if (v->is_string()) return named(v->get<std::string>());
    if (v->is_array()) {
        // Names are OR-ed together, so an empty list gives 0, the same as "Nothing", and
        // "Everything" anywhere in the list gives -1.
        int mask = 0;
        for (auto& e : *v) {
            // One entry that is not a string discards the whole list, not just that entry.
            if (!e.is_string()) {
                Bad(where, key, "a list of layer names");
                return std::nullopt;
            }
            mask |= named(e.get<std::string>());
        }
        return mask;
    }
    Bad(where, key, "a layer mask");
    return std::nullopt;
}

std::optional<float> ReadFloat(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    // Whole numbers are accepted too and converted.
    if (v->is_number()) return v->get<float>();
    Bad(where, key, "a number");
    return std::nullopt;
}

std::optional<bool> ReadBool(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    // 0 and 1 are not taken as booleans.
    if (v->is_boolean()) return v->get<bool>();
    Bad(where, key, "true or false");
    return std::nullopt;
}

std::optional<std::string> ReadString(const Json& fields, const char* key, const std::string& where) {
    const Json* v = Field(fields, key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    Bad(where, key, "a text");
    return std::nullopt;
}

}  // namespace engine::scenefields
