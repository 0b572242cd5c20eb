#pragma once
// The data a screen (a view or a form) is opened with, read back as the type the screen expects.
// Openers hand it over as std::any; a screen never falls back to defaults in silence: data of
// another type is one error line naming the screen and both types, and so is absent data where
// the screen needs some.
#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

// Whether a screen may be opened without data.
enum class OpenDataAbsent { Allowed, Error };

namespace OpenDataCheck {

// The error line: "<screen>: open data is <given>, expected <expected>", or for none
// "<screen>: opened without open data, expected <expected>".
void Report(const std::any& data, std::string_view screen, std::string_view expected);
// Readable (demangled) name of a type.
std::string TypeName(const std::type_info& type);

// The data as T; nullptr when it is absent or of another type (reported as above).
template <class T>
const T* Get(const std::any& data, std::string_view screen, OpenDataAbsent absent) {
    if (const T* p = std::any_cast<T>(&data)) return p;
    if (data.has_value() || absent == OpenDataAbsent::Error) Report(data, screen, TypeName(typeid(T)));
    return nullptr;
}

}  // namespace OpenDataCheck
