#pragma once
// Readable class names for logs, object names and registry keys. Names come from the compiler's
// type information, demangled; an anonymous namespace is left out so test-only types read as
// plainly as game types.
#include <string>
#include <string_view>
#include <typeinfo>

namespace TypeNames {

// "Common::Pool::ObjectPoolCompoent", template arguments included.
std::string Full(const std::type_info& type);
// The last name of a full name: "ObjectPoolCompoent" (template arguments kept).
std::string Short(const std::type_info& type);
std::string ShortOf(std::string_view fullName);

}  // namespace TypeNames

template <class T>
const std::string& FullTypeName() {
    static const std::string name = TypeNames::Full(typeid(T));
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = TypeNames::Short(typeid(T));
    return name;
}
