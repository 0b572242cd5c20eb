/*
 * Forwards to the engine's class-name functions, so the header with the templates needs no engine
 * include.
 */
#include "framework/util/TypeName.h"

#include "engine/base/ClassName.h"

namespace TypeNames {

std::string Full(const std::type_info& type) { return engine::FullClassName(type); }
std::string Short(const std::type_info& type) { return engine::ClassName(type); }
std::string ShortOf(std::string_view fullName) { return engine::ShortClassName(fullName); }

}  // namespace TypeNames
