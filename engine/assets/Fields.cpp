/*
 * Moves values between template JSON and component fields, driven by tables of fields. The readers
 * turn a JSON value into a typed one or an empty optional, and the Show functions turn values back
 * into text. A FieldList runs its entries' stored functions to apply JSON, copy a component or
 * describe it; an entry may lack some of them, which is why the loops test before calling.
 * References to other objects are resolved by the TemplateContext that Apply passes on inside a
 * FieldScope.
 */
#include "engine/assets/Fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/Layers.h"

namespace engine {

// --- template context ------------------------------------------------------------------------

GameObject* TemplateContext::Object(const Json& reference) const {
    if (!reference.is_string()) return nullptr;
    std::string ref = reference.get<std::string>();
    if (ref.empty() || ref[0] != '@') {
        Log::Warning(Str("template '", templateName_, "': reference '", ref, "' does not start with @"));
        return nullptr;
    }
    // The view points into ref, so ref must stay alive and unchanged until the warning below is
    // written. A bare "@" leaves the path empty and means the template's root.
    std::string_view path = std::string_view(ref).substr(1);
    if (path.empty()) return &root_;
    GameObject* found = nullptr;
    if (path[0] == '/') {
        // "@/Canvas/Loading/bar": from a root object of the loaded scenes, by name.
        path.remove_prefix(1);
        // Only the first segment is looked up by name. For "@/Canvas/Loading/bar" that is
        // "Canvas", and Find gets "Loading/bar"; without a second slash the top object is itself
        // the result.
        size_t slash = path.find('/');
        GameObject* top = GameObject::FindByName(path.substr(0, slash));
        found = !top || slash == std::string_view::npos ? top : top->Find(path.substr(slash + 1));
    } else {
        found = root_.Find(path);
    }
    if (!found) Log::Warning(Str("template '", templateName_, "': no object at '", path, "'"));
    return found;
}

// --- readers ---------------------------------------------------------------------------------

namespace read {
namespace {

std::string Fixed2(float v) {
    // Large enough for the longest finite float: a sign, 39 digits, the point, two decimals and
    // the terminator take 44 characters.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Every element of an array of `size` elements as a float; false when one is not a number.
bool Floats(const Json& v, size_t size, float* out) {
    if (!v.is_array() || v.size() != size) return false;
    for (size_t i = 0; i < size; ++i) {
        // After a failure out may already hold the leading elements, so it must be read only when
        // the result is true.
        auto f = AsFloat(v[i]);
        if (!f) return false;
        out[i] = *f;
    }
    return true;
}

}  // namespace

std::optional<float> AsFloat(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Beyond float's range the value would turn into infinity.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> AsInt(const Json& v) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned values also count as integers, so they are taken first. Read as long long,
    // 18446744073709551615 would become -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<long long>();
        if (i < static_cast<long long>(lo) || i > static_cast<long long>(hi)) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Whole-valued floats are accepted: 3.0 gives 3, while 3.5 is refused. The range test has
        // to come before the cast, because converting an out-of-range double to int is undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d > hi) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<bool> AsBool(const Json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<std::string> AsString(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vector2> AsVector2(const Json& v) {
    float f[2];
    if (Floats(v, 2, f)) return Vector2{f[0], f[1]};
    if (v.is_object()) {
        auto x = v.find("x"), y = v.find("y");
        // The object form needs both members; {"x": 1} alone gives no value.
        if (x == v.end() || y == v.end()) return std::nullopt;
        auto fx = AsFloat(*x), fy = AsFloat(*y);
        if (fx && fy) return Vector2{*fx, *fy};
    }
    return std::nullopt;
}

std::optional<Vector3> AsVector3(const Json& v) {
    float f[3];
    if (Floats(v, 3, f)) return Vector3{f[0], f[1], f[2]};
    if (v.is_object()) {
        Vector3 out;
        // Each key is paired with the address of its slot in out, so writing through slot fills
        // the vector. One rejected member drops the whole value.
        for (auto [key, slot] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
            auto m = Member(v, key, Float, 0.0f);
            if (!m) return std::nullopt;
            *slot = *m;
        }
        return out;
    }
    return std::nullopt;
}

std::optional<Color> AsColor(const Json& v) {
    if (v.is_string()) return Color::ParseHtmlColor(v.get<std::string>());
    float f[4];
    // Floats demands the exact length, so the two attempts cannot both match. Three numbers get
    // full alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    if (Floats(v, 3, f)) return Color{f[0], f[1], f[2], 1.f};
    if (Floats(v, 4, f)) return Color{f[0], f[1], f[2], f[3]};
    return std::nullopt;
}

std::optional<Rect> AsRect(const Json& v) {
    float f[4];
    if (Floats(v, 4, f)) return Rect(f[0], f[1], f[2], f[3]);
    return std::nullopt;
}

std::optional<int> AsLayerMask(const Json& v) {
    // An integer is taken as the mask's bits, within int's range. A float such as 3.0 is refused
    // here, although AsInt alone would accept it.
    if (v.is_number_integer()) return AsInt(v);
    auto named = [](const std::string& name) {
        if (name == "Everything") return -1;
        if (name == "Nothing") return 0;
        return Layers::Mask(name);
    };
    if (v.is_string()) return named(v.get<std::string>());
    if (!v.is_array()) return std::nullopt;
    // An empty array gives 0, the same as "Nothing". "Everything" sets all bits, so it decides the
    // result wherever it stands in the array.
    int mask = 0;
    for (auto& e : v) {
        if (!e.is_string()) return std::nullopt;
        mask |= named(e.get<std::string>());
    }
    return mask;
}

std::optional<int> AsLayer(const Json& v) {
    if (v.is_string()) {
        const int layer = Layers::NameToLayer(v.get<std::string>());
        if (layer >= 0) return layer;
        return std::nullopt;
    }
    auto i = AsInt(v);
    // Keeps the index within the 32 bits of a layer mask. A whole-valued float such as 3.0 passes,
    // as AsInt does the conversion.
    if (i && *i >= 0 && *i < 32) return i;
    return std::nullopt;
}

std::string ShowFloat(const float& v) { return Fixed2(v); }
std::string ShowInt(const int& v) { return std::to_string(v); }
std::string ShowBool(const bool& v) { return v ? "true" : "false"; }
std::string ShowBare(const std::string& v) { return v; }

std::string ShowQuoted(const std::string& v) {
    std::string out = "\"";
    // Escaping the newline keeps the text on one line, and escaping quotes and backslashes keeps
    // the closing quote unambiguous. Other characters pass through as they are.
    for (char c : v) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "\"";
}

std::string ShowVector2(const Vector2& v) { return Str("(", Fixed2(v.x), ",", Fixed2(v.y), ")"); }
std::string ShowVector3(const Vector3& v) { return Str("(", Fixed2(v.x), ",", Fixed2(v.y), ",", Fixed2(v.z), ")"); }
std::string ShowColor(const Color& v) { return v.ToHex(); }
std::string ShowRect(const Rect& v) {
    return Str("(", Fixed2(v.x), ",", Fixed2(v.y), ",", Fixed2(v.width), ",", Fixed2(v.height), ")");
}

}  // namespace read

// --- owners ----------------------------------------------------------------------------------

std::string FieldOwner::Where() const {
    if (!component_) return where_;
    const std::string& type = component_->TypeName();
    return Str(type.empty() ? std::string("component") : type, " on '", component_->Name(), "'");
}

void FieldOwner::Mistyped(std::string_view key, std::string_view expected, std::string_view outcome) const {
    Log::Warning(Str(Where(), ": field '", key, "' is not ", expected, "; ", outcome));
}

const Json* FindField(const Json& fields, std::string_view key) {
    // An explicit null counts as an absent field. The pointer returned leads into fields, so it is
    // valid only while that JSON lives unchanged.
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

// --- tables ----------------------------------------------------------------------------------

FieldList::Entry& FieldList::Add(std::string key) {
    Entry& e = entries_.emplace_back();
    // The label is copied before key is moved away below; the other order would leave it with a
    // moved-from string.
    e.label = key;
    e.level = level_;
    e.keys.push_back(std::move(key));
    return e;
}

FieldList::Entry* FieldList::Find(std::string_view name) {
    for (auto& e : entries_)
        if (e.label == name) return &e;
    return nullptr;
}

void FieldList::Apply(Component& target, const Json& fields, TemplateContext& ctx) const {
    if (!fields.is_object()) return;
    const FieldScope scope(target, fields, ctx);
    for (const Entry& e : entries_) {
        if (!e.apply) continue;
        // Entries run in table order, whatever the order in the JSON. An entry's keys are tried in
        // turn and the first one present wins: with keys "a" and "b" both in the JSON, "b" is
        // ignored. A null value still counts as present here, unlike in FindField.
        for (const std::string& key : e.keys) {
            auto it = fields.find(key);
            if (it == fields.end()) continue;
            e.apply(target, key, *it, scope);
            break;
        }
    }
}

void FieldList::Copy(const Component& from, Component& to) const {
    // These hooks all run before the first field is copied, so they see the target as it was on
    // entry.
    for (auto& fn : beforeCopy_) fn(from, to);
    for (const Entry& e : entries_)
        if (e.copy) e.copy(from, to);
}

std::unique_ptr<Component> FieldList::Clone(const Component& original) const {
    // A subclass that declares no table of its own would come out as its base class.
    if (!make_ || !type_ || typeid(original) != *type_) return nullptr;
    std::unique_ptr<Component> copy = make_();
    // Only what the hooks and the entries' copy functions handle is carried over; the rest keeps
    // the state make_ gave it.
    Copy(original, *copy);
    copy->SetTypeName(original.TypeName());
    return copy;
}

bool FieldList::Describe(const Component& c, std::vector<ShownField>& out) const {
    // The headline, then the class's own fields, then its bases' (a slider's value before its
    // interactable flag).
    bool listed = listed_;
    // With level_ 1 the table is walked four times: headlines of level 1, headlines of level 0,
    // then the other fields of level 1 and of level 0. Within one walk the table order holds.
    for (bool headline : {true, false})
        for (int level = level_; level >= 0; --level)
            for (const Entry& e : entries_) {
                // Both functions are tested before shown is called, since calling an empty one
                // would throw.
                if (e.headline != headline || e.level != level || !e.shown || !e.text || !e.shown(c)) continue;
                out.push_back({headline ? std::string() : e.label, e.text(c)});
                listed = true;
            }
    return listed;
}

std::vector<std::string> FieldList::Names() const {
    std::vector<std::string> out;
    // Lists only what JSON can set, each entry under its first key; its alternative keys are left
    // out.
    for (const Entry& e : entries_)
        if (e.apply) out.push_back(e.keys.front());
    return out;
}

std::optional<std::string> FieldList::ValueText(const Component& c, std::string_view name) const {
    // The first entry with that label decides, even if it has no text. The shown test is not
    // consulted, so a field that Describe leaves out can still be read here.
    for (const Entry& e : entries_)
        if (e.label == name) return e.text ? std::optional<std::string>(e.text(c)) : std::nullopt;
    return std::nullopt;
}

const FieldList& BehaviourFields() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const FieldList table = [] {
        FieldsOf<Behaviour> f;
        f.Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled, read::Bool);
        return f;
    }();
    return table;
}

}  // namespace engine
