#pragma once
// Readable names of C++ classes, from the compiler's type information, demangled. An anonymous
// namespace is left out, so a test's own types read as plainly as the game's.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// "Tweening::TweenAnimation", template arguments included.
std::string FullClassName(const std::type_info& type);
// The last name of a full name: "TweenAnimation" (template arguments kept).
std::string ShortClassName(std::string_view fullName);
// The class's own name, as the component registry files it.
std::string ClassName(const std::type_info& type);

}  // namespace engine
