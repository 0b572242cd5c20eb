#pragma once
// Template fields the widgets need and the engine's tables have no shape for: lists of sprite
// names ("numberSpriteArray": ["num_0", ...]) and lists of references into the widget's tree
// ("toggle_stars": ["@star0", "@star1"]). A copy of a widget points its references at the
// copied tree, as single references do.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/ui/UiRef.h"

namespace widgets {

// A list of texts; nullopt when the value is not an array of texts.
std::optional<std::vector<std::string>> AsNameList(const engine::Json& value);

template <class C>
void NameListField(engine::FieldsOf<C>& f, std::string key, std::vector<std::string> C::*member) {
    f.Custom(
        key,
        [member, key](C& c, const engine::Json& v, const engine::FieldScope& s) {
            if (v.is_null()) return;
            if (auto names = AsNameList(v))
                c.*member = std::move(*names);
            else
                s.Mistyped(key, "a list of names");
        },
        [member](const C& from, C& to) { to.*member = from.*member; },
        [member](const C& c) {
            std::string out;
            for (const std::string& n : c.*member) out += (out.empty() ? "" : ",") + n;
            return out;
        });
}

template <class C, class T>
void RefListField(engine::FieldsOf<C>& f, std::string key, std::vector<engine::UiRef<T>> C::*member) {
    f.Custom(
        key,
        [member, key](C& c, const engine::Json& v, const engine::FieldScope& s) {
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped(key, "a list of references \"@path\"");
                return;
            }
            std::vector<engine::UiRef<T>> refs;
            for (const engine::Json& entry : v) {
                engine::UiRef<T>& ref = refs.emplace_back();
                engine::GameObject* g = entry.is_string() ? s.Context().Object(entry) : nullptr;
                T* target = g ? g->GetComponent<T>() : nullptr;
                if (!target)
                    engine::Log::Warning(engine::Str(s.Where(), ": field '", key, "': entry ", refs.size() - 1,
                                                     " names no object with the component it needs; left empty"));
                ref.Set(target);
            }
            c.*member = std::move(refs);
        },
        [member](const C& from, C& to) {
            std::vector<engine::UiRef<T>> refs;
            for (const engine::UiRef<T>& r : from.*member) refs.push_back(r.CopyFor(from));
            to.*member = std::move(refs);
        },
        [member](const C& c) { return std::to_string((c.*member).size()) + " refs"; });
}

}  // namespace widgets
