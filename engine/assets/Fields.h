#pragma once
// Template fields, declared once per component class in one table. A field is a name, the
// member (or getter and setter) that holds it and a reader for its JSON shape. Applying a
// template's fields, copying for Instantiate and the UI dump's description all come from the
// table, so adding a field is one line in the class's Declare (engine/assets/WithFields.h
// supplies the rest):
//
//   void Image::Declare(FieldsOf<Image>& f) {  // Graphic's fields come before these
//       f.Field("sprite", &Image::sprite_, read::Name).Set(&Image::SetSprite).ShowUnless("");
//       f.Enum("imageType", &Image::type_, {"Simple", "Sliced", "Tiled", "Filled"});
//   }
//
// Fields apply in table order. A setter given with Set runs its side effects on apply; copies
// take the member as it is, so a copy made before it is added to an object touches nothing. A
// field that is absent (or null) is left alone; one present with another shape keeps its value
// and logs one warning naming the component and the field, so a typo in a template never stops
// a screen from opening.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// What fields see while a template is being instantiated: the tree's root, for references by
// path ("@Pad/button_Left"; "@" alone is the root; "@/Canvas/bar" starts at an active object of
// the loaded scenes named "Canvas").
class TemplateContext {
public:
    explicit TemplateContext(GameObject& root, std::string templateName)
        : root_(root), templateName_(std::move(templateName)) {}

    GameObject& Root() const { return root_; }
    const std::string& TemplateName() const { return templateName_; }

    // The object a reference names; nullptr (with a warning) when the path is not in the tree.
    GameObject* Object(const Json& reference) const;
    template <class T>
    T* Find(const Json& reference) const {  // a component of the referenced object
        GameObject* g = Object(reference);
        return g ? g->GetComponent<T>() : nullptr;
    }

private:
    GameObject& root_;
    std::string templateName_;
};

// --- readers ---------------------------------------------------------------------------------

// Turns one JSON value into a T, or nullopt when the value has another shape. `expected` names
// the shape in warnings; `show` writes a value as a dump does.
template <class T>
struct Reader {
    std::optional<T> (*read)(const Json& value);
    const char* expected;
    std::string (*show)(const T& value);
};

namespace read {

// The shapes, as plain functions for readers of records made of them.
std::optional<float> AsFloat(const Json& v);          // a finite number
std::optional<int> AsInt(const Json& v);              // a whole number within int
std::optional<bool> AsBool(const Json& v);
std::optional<std::string> AsString(const Json& v);
std::optional<Vector2> AsVector2(const Json& v);      // [x, y] or {"x": .., "y": ..}
std::optional<Vector3> AsVector3(const Json& v);      // [x, y, z] or {"x", "y", "z"}, missing members 0
std::optional<Color> AsColor(const Json& v);          // "#RRGGBB[AA]", a colour name, or [r, g, b(, a)] in 0..1
std::optional<Rect> AsRect(const Json& v);            // [x, y, width, height]
std::optional<int> AsLayerMask(const Json& v);        // an int, "Everything", "Nothing", a layer name or a list of them
std::optional<int> AsLayer(const Json& v);            // a layer name, or a number 0..31

std::string ShowFloat(const float& v);  // two decimals
std::string ShowInt(const int& v);
std::string ShowBool(const bool& v);
std::string ShowQuoted(const std::string& v);  // in quotes, with \n, \" and \\ escaped
std::string ShowBare(const std::string& v);
std::string ShowVector2(const Vector2& v);     // (x,y), two decimals
std::string ShowVector3(const Vector3& v);
std::string ShowColor(const Color& v);         // #RRGGBBAA
std::string ShowRect(const Rect& v);

inline constexpr Reader<float> Float{&AsFloat, "a number", &ShowFloat};
inline constexpr Reader<int> Int{&AsInt, "a whole number", &ShowInt};
inline constexpr Reader<bool> Bool{&AsBool, "true or false", &ShowBool};
inline constexpr Reader<std::string> Text{&AsString, "a text", &ShowQuoted};
inline constexpr Reader<std::string> Name{&AsString, "a name", &ShowBare};  // sprites, clips, objects
inline constexpr Reader<Vector2> Vec2{&AsVector2, "a pair of numbers", &ShowVector2};
inline constexpr Reader<Vector3> Vec3{&AsVector3, "a vector [x, y, z]", &ShowVector3};
inline constexpr Reader<Color> Colour{&AsColor, "a colour", &ShowColor};
inline constexpr Reader<Rect> Rectangle{&AsRect, "a rect [x, y, width, height]", &ShowRect};
inline constexpr Reader<int> LayerMask{&AsLayerMask, "a layer mask", &ShowInt};
inline constexpr Reader<int> Layer{&AsLayer, "a layer name or a number 0..31", &ShowInt};

}  // namespace read

template <class>
inline constexpr bool kNoDefaultReader = false;

// The reader a member of type T gets when its field names none.
template <class T>
constexpr Reader<T> DefaultReader() {
    if constexpr (std::is_same_v<T, float>) return read::Float;
    else if constexpr (std::is_same_v<T, int>) return read::Int;
    else if constexpr (std::is_same_v<T, bool>) return read::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return read::Text;
    else if constexpr (std::is_same_v<T, Vector2>) return read::Vec2;
    else if constexpr (std::is_same_v<T, Vector3>) return read::Vec3;
    else if constexpr (std::is_same_v<T, Color>) return read::Colour;
    else if constexpr (std::is_same_v<T, Rect>) return read::Rectangle;
    else static_assert(kNoDefaultReader<T>, "no default reader for this member type: give one");
}

// Who fields belong to, as their warnings name it: "Text on 'label'", "template 'View_Sample':
// object 'Pad'".
class FieldOwner {
public:
    explicit FieldOwner(const Component& component) : component_(&component) {}
    explicit FieldOwner(std::string where) : where_(std::move(where)) {}

    std::string Where() const;
    // "<where>: field '<key>' is not <expected>; <outcome>"
    void Mistyped(std::string_view key, std::string_view expected, std::string_view outcome = "kept as it was") const;

private:
    const Component* component_ = nullptr;
    std::string where_;
};

// The value of `key`; nullptr when it is absent or null (or `fields` is not an object).
const Json* FindField(const Json& fields, std::string_view key);

// The field `key` as `reader` reads it: nullopt when absent or null, and also, after one
// warning, when it has another shape.
template <class T>
std::optional<T> ReadField(const Json& fields, std::string_view key, const Reader<T>& reader, const FieldOwner& who) {
    const Json* v = FindField(fields, key);
    if (!v) return std::nullopt;
    if (auto value = reader.read(*v)) return value;
    who.Mistyped(key, reader.expected);
    return std::nullopt;
}

// A member of a record being read: `fallback` when absent, nullopt when present with another
// shape (the reader of the record then rejects the whole record).
template <class T>
std::optional<T> Member(const Json& record, std::string_view key, const Reader<T>& reader, T fallback) {
    const Json* v = FindField(record, key);
    if (!v) return fallback;
    return reader.read(*v);
}

// What an entry sees while fields are applied: the owner for warnings, the component's whole
// fields (for a field that depends on a neighbour) and the template context.
class FieldScope : public FieldOwner {
public:
    FieldScope(const Component& component, const Json& fields, const TemplateContext& ctx)
        : FieldOwner(component), fields_(fields), ctx_(ctx) {}
    const Json& AllFields() const { return fields_; }
    const TemplateContext& Context() const { return ctx_; }

private:
    const Json& fields_;
    const TemplateContext& ctx_;
};

// --- references ------------------------------------------------------------------------------

// How a reference member is set from a template, read back and copied. Ref<T> keeps its target
// in a copy; engine/ui/UiRef.h adds UiRef<T>, which a copy points at the copied tree.
template <class M>
struct FieldRef;

template <class T>
struct FieldRef<Ref<T>> {
    using Target = T;
    static void Set(Ref<T>& ref, T* target) { ref = target; }
    static T* Get(const Ref<T>& ref, const Component&) { return ref.Get(); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Component&) { to = from; }
};

template <class M>
concept FieldReference = requires { typename FieldRef<M>::Target; };

// --- tables ----------------------------------------------------------------------------------

template <class C, class T>
class FieldDecl;

// A class's declared fields, its base classes' first. Built with FieldsOf<C>, which adds only
// typed ways to add entries, and kept in a function-local static.
class FieldList : public FieldTable {
public:
    void Apply(Component& target, const Json& fields, TemplateContext& ctx) const override;
    std::unique_ptr<Component> Clone(const Component& original) const override;
    bool Describe(const Component& c, std::vector<ShownField>& out) const override;

    // Copies every declared field of `from` into `to` (the table's class or a subclass of it):
    // members as they are, properties through their setters.
    void Copy(const Component& from, Component& to) const;
    // The template fields in apply order (aliases left out).
    std::vector<std::string> Names() const;
    // A field's value as a dump writes it; nullopt for an unknown name or a field with no text.
    std::optional<std::string> ValueText(const Component& c, std::string_view name) const;

protected:
    template <class, class>
    friend class FieldDecl;
    using ApplyFn = std::function<void(Component&, std::string_view key, const Json& value, const FieldScope&)>;
    struct Entry {
        std::vector<std::string> keys;  // the template name, then its aliases; empty for dump-only
        std::string label;              // the name in dumps
        ApplyFn apply;                                                // null: not read from templates
        std::function<void(const Component& from, Component& to)> copy;  // null: not copied
        std::function<std::string(const Component&)> text;           // the value as dumps write it
        std::function<bool(const Component&)> shown;                 // null: left out of dumps
        bool headline = false;                                       // written as Type=value
        int level = 0;                                               // 0 for the root class's fields
    };
    Entry& Add(std::string key);
    Entry* Find(std::string_view name);

    std::vector<Entry> entries_;
    std::vector<std::function<void(const Component&, Component&)>> beforeCopy_;
    std::function<std::unique_ptr<Component>()> make_;  // null: the class cannot be made
    const std::type_info* type_ = nullptr;
    int level_ = 0;  // of the fields added now: one more than the base table's
    bool listed_ = false;
};

// The typed builder of C's table; see the top of this file.
template <class C>
class FieldsOf : public FieldList {
public:
    FieldsOf() { Own(); }
    explicit FieldsOf(const FieldList& base) : FieldList(base) {
        ++level_;
        Own();
    }

    // A member, read by `reader` (by default the one for its type).
    template <class T>
        requires(!FieldReference<T>)
    FieldDecl<C, T> Field(std::string key, T C::*member, Reader<T> reader = DefaultReader<T>());
    // A reference by path ("@Pad/fill", see TemplateContext); null empties it.
    template <FieldReference M>
    void Field(std::string key, M C::*member);
    // An enum member written as one of `names` (in the enum's order) or as its index.
    template <class E>
    FieldDecl<C, E> Enum(std::string key, E C::*member, std::vector<std::string> names);
    // A value kept behind a getter and a setter, applied and copied through them.
    template <class T, class Get, class Set>
    FieldDecl<C, T> Property(std::string key, Get get, Set set, Reader<T> reader = DefaultReader<T>());
    // Read from templates only: `act(component, value)` runs when the field is present.
    template <class T, class Act>
    void Action(std::string key, Reader<T> reader, Act act);
    // A field of its own shape: `apply` gets the present value (null included), `copy` copies
    // it and `text` writes it.
    void Custom(std::string key, std::function<void(C&, const Json& value, const FieldScope&)> apply,
                std::function<void(const C& from, C& to)> copy = nullptr,
                std::function<std::string(const C&)> text = nullptr);

    // Dumps only: a computed value, always shown.
    template <class T, class Get>
    void Shown(std::string label, Get get, std::string (*show)(const T&));
    // An inherited field shown in dumps whatever its value.
    void ShowAlways(std::string_view key);
    // Listed in dumps even when none of its fields is shown.
    void Listed() { listed_ = true; }
    // State that is no template field but must follow a copy; runs before the fields are copied.
    void BeforeCopy(std::function<void(const C& from, C& to)> fn);

private:
    void Own();
};

// The declaration of one field, for its options: FieldsOf::Field(...).Set(...).ShowUnless(...).
template <class C, class T>
class FieldDecl {
public:
    // Applies through `setter` (a member function or a callable taking C& and the value), so
    // its side effects run; copies still take the member.
    template <class S>
    FieldDecl& Set(S setter) {
        set_ = [setter](C& c, const T& v) { std::invoke(setter, c, v); };
        Rebuild();
        return *this;
    }
    // Another name the field may have in templates; the first name present wins.
    FieldDecl& Alias(std::string key) {
        entry_.keys.push_back(std::move(key));
        return *this;
    }
    // Shown in dumps: always, while the value differs from `value`, or when `when` holds.
    FieldDecl& Show() {
        entry_.shown = [](const Component&) { return true; };
        return *this;
    }
    FieldDecl& ShowUnless(T value) {
        entry_.shown = [get = get_, value](const Component& c) { return !(get(static_cast<const C&>(c)) == value); };
        return *this;
    }
    FieldDecl& ShowIf(std::function<bool(const C&)> when) {
        entry_.shown = [when](const Component& c) { return when(static_cast<const C&>(c)); };
        return *this;
    }
    // Always shown, right after the component's type: Text="Hello".
    FieldDecl& Headline() {
        entry_.headline = true;
        return Show();
    }

private:
    template <class>
    friend class FieldsOf;
    using Read = std::function<std::optional<T>(const Json&)>;
    FieldDecl(FieldList::Entry& entry, Read read, std::string expected, std::function<T(const C&)> get,
              std::function<void(C&, const T&)> set)
        : entry_(entry), read_(std::move(read)), expected_(std::move(expected)), get_(std::move(get)),
          set_(std::move(set)) {
        Rebuild();
    }
    void Rebuild() {
        entry_.apply = [read = read_, expected = expected_, set = set_](Component& c, std::string_view key,
                                                                        const Json& v, const FieldScope& s) {
            if (v.is_null()) return;
            if (auto value = read(v))
                set(static_cast<C&>(c), *value);
            else
                s.Mistyped(key, expected);
        };
    }

    FieldList::Entry& entry_;  // valid while the declaration statement runs
    Read read_;
    std::string expected_;
    std::function<T(const C&)> get_;
    std::function<void(C&, const T&)> set_;
};

// The fields every behaviour has: "enabled".
const FieldList& BehaviourFields();

// --- FieldsOf --------------------------------------------------------------------------------

template <class C>
void FieldsOf<C>::Own() {
    type_ = &typeid(C);
    if constexpr (std::is_default_constructible_v<C>)
        make_ = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
    else
        make_ = nullptr;
}

template <class C>
template <class T>
    requires(!FieldReference<T>)
FieldDecl<C, T> FieldsOf<C>::Field(std::string key, T C::*member, Reader<T> reader) {
    Entry& e = Add(std::move(key));
    e.copy = [member](const Component& from, Component& to) {
        static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
    };
    auto get = [member](const C& c) { return c.*member; };
    if (reader.show)
        e.text = [get, show = reader.show](const Component& c) { return show(get(static_cast<const C&>(c))); };
    return FieldDecl<C, T>(e, reader.read, reader.expected, get, [member](C& c, const T& v) { c.*member = v; });
}

template <class C>
template <FieldReference M>
void FieldsOf<C>::Field(std::string key, M C::*member) {
    using R = FieldRef<M>;
    using T = typename R::Target;
    Entry& e = Add(std::move(key));
    e.apply = [member](Component& c, std::string_view k, const Json& v, const FieldScope& s) {
        if (!v.is_null() && !v.is_string()) {
            s.Mistyped(k, "a reference \"@path\"");
            return;
        }
        T* target = nullptr;
        if (v.is_string()) {
            GameObject* g = s.Context().Object(v);
            if constexpr (std::is_same_v<T, GameObject>) {
                target = g;
            } else if (g) {
                target = g->GetComponent<T>();
                if (!target)
                    Log::Warning(Str(s.Where(), ": field '", k, "': the object at '", v.get<std::string>(),
                                     "' lacks the component it needs; left empty"));
            }
        }
        R::Set(static_cast<C&>(c).*member, target);
    };
    e.copy = [member](const Component& from, Component& to) {
        R::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, from);
    };
    e.text = [member](const Component& c) -> std::string {
        T* t = R::Get(static_cast<const C&>(c).*member, c);
        if (!t) return "none";
        if constexpr (std::is_same_v<T, GameObject>)
            return t->Name();
        else
            return t->gameObject().Name();
    };
}

template <class C>
template <class E>
FieldDecl<C, E> FieldsOf<C>::Enum(std::string key, E C::*member, std::vector<std::string> names) {
    Entry& e = Add(std::move(key));
    std::vector<std::string> list = std::move(names);
    std::string expected = "one of";
    for (size_t i = 0; i < list.size(); ++i) expected += (i ? ", " : " ") + list[i];
    e.copy = [member](const Component& from, Component& to) {
        static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
    };
    e.text = [member, list](const Component& c) {
        const auto i = static_cast<size_t>((static_cast<const C&>(c).*member));
        return i < list.size() ? list[i] : std::to_string(i);
    };
    auto parse = [list](const Json& v) -> std::optional<E> {
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i] == s) return static_cast<E>(i);
        } else if (auto i = read::AsInt(v); i && *i >= 0 && *i < static_cast<int>(list.size())) {
            return static_cast<E>(*i);
        }
        return std::nullopt;
    };
    return FieldDecl<C, E>(e, parse, expected, [member](const C& c) { return c.*member; },
                           [member](C& c, const E& v) { c.*member = v; });
}

template <class C>
template <class T, class Get, class Set>
FieldDecl<C, T> FieldsOf<C>::Property(std::string key, Get get, Set set, Reader<T> reader) {
    Entry& e = Add(std::move(key));
    auto getter = [get](const C& c) -> T { return std::invoke(get, c); };
    auto setter = [set](C& c, const T& v) { std::invoke(set, c, v); };
    e.copy = [getter, setter](const Component& from, Component& to) {
        setter(static_cast<C&>(to), getter(static_cast<const C&>(from)));
    };
    if (reader.show)
        e.text = [getter, show = reader.show](const Component& c) { return show(getter(static_cast<const C&>(c))); };
    return FieldDecl<C, T>(e, reader.read, reader.expected, getter, setter);
}

template <class C>
template <class T, class Act>
void FieldsOf<C>::Action(std::string key, Reader<T> reader, Act act) {
    Entry& e = Add(std::move(key));
    e.apply = [reader, act](Component& c, std::string_view k, const Json& v, const FieldScope& s) {
        if (v.is_null()) return;
        if (auto value = reader.read(v))
            std::invoke(act, static_cast<C&>(c), *value);
        else
            s.Mistyped(k, reader.expected, "ignored");
    };
}

template <class C>
void FieldsOf<C>::Custom(std::string key, std::function<void(C&, const Json&, const FieldScope&)> apply,
                         std::function<void(const C&, C&)> copy, std::function<std::string(const C&)> text) {
    Entry& e = Add(std::move(key));
    e.apply = [apply](Component& c, std::string_view, const Json& v, const FieldScope& s) {
        apply(static_cast<C&>(c), v, s);
    };
    if (copy)
        e.copy = [copy](const Component& from, Component& to) {
            copy(static_cast<const C&>(from), static_cast<C&>(to));
        };
    if (text) e.text = [text](const Component& c) { return text(static_cast<const C&>(c)); };
}

template <class C>
template <class T, class Get>
void FieldsOf<C>::Shown(std::string label, Get get, std::string (*show)(const T&)) {
    Entry& e = entries_.emplace_back();
    e.label = std::move(label);
    e.level = level_;
    e.text = [get, show](const Component& c) { return show(std::invoke(get, static_cast<const C&>(c))); };
    e.shown = [](const Component&) { return true; };
}

template <class C>
void FieldsOf<C>::ShowAlways(std::string_view key) {
    if (Entry* e = Find(key)) e->shown = [](const Component&) { return true; };
}

template <class C>
void FieldsOf<C>::BeforeCopy(std::function<void(const C&, C&)> fn) {
    beforeCopy_.push_back([fn](const Component& from, Component& to) {
        fn(static_cast<const C&>(from), static_cast<C&>(to));
    });
}

}  // namespace engine
