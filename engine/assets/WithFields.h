#pragma once
// The base a component with template fields derives from in place of its own base class. The
// class writes its fields once, in Declare; the base's fields come first by themselves:
//
//   class Image : public WithFields<Image, Graphic> {
//   public:
//       static void Declare(FieldsOf<Image>& f);
//       ...
//   };
//   void Image::Declare(FieldsOf<Image>& f) {
//       f.Field("sprite", &Image::sprite_, read::Name).Set(&Image::SetSprite).ShowUnless("");
//       f.Enum("imageType", &Image::type_, {"Simple", "Sliced", "Tiled", "Filled"});
//   }
//
// WithFields supplies DeclaredFields() (the table, built once) and Fields(), which applying a
// template, copying for Instantiate and dumps walk. The base's fields are its DeclaredFields(),
// else "enabled" for a behaviour, else none. A class with nothing to add writes no Declare and
// still gets a table of its own, so its copies are of its own class. Declare is public: the base
// calls it. The base class's constructors are inherited; one that takes arguments is reached
// through WithFields (`HorizontalLayoutGroup() : WithFields(false) {}`).
#include <concepts>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {

// A table of T that starts with the fields Base has.
template <class T, class Base>
FieldsOf<T> FieldsOver() {
    if constexpr (requires {
                      { Base::DeclaredFields() } -> std::same_as<const FieldList&>;
                  })
        return FieldsOf<T>(Base::DeclaredFields());
    else if constexpr (std::is_base_of_v<Behaviour, Base>)
        return FieldsOf<T>(BehaviourFields());
    else
        return FieldsOf<T>();
}

}  // namespace detail

template <class T, class Base>
class WithFields : public Base {
public:
    using Base::Base;

    static const FieldList& DeclaredFields() {
        static_assert(std::is_base_of_v<WithFields, T>, "T derives from WithFields<T, Base>");
        static const FieldList table = [] {
            FieldsOf<T> f = detail::FieldsOver<T, Base>();
            T::Declare(f);
            return f;
        }();
        return table;
    }
    const FieldTable* Fields() const override { return &DeclaredFields(); }

    // Nothing of its own; T's Declare hides this one.
    static void Declare(FieldsOf<T>& f) { (void)f; }
};

}  // namespace engine
