/*
 * Turns a std::type_info into a readable class name by demangling it, cutting out
 * anonymous-namespace markers and, for the short form, dropping the enclosing scopes.
 */
#include "engine/base/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with
    // std::free.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

void EraseAll(std::string& text, std::string_view part) {
    // The search resumes at the same index because erasing moves the rest of the text there;
    // `part` must not be empty, or the loop never ends.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string FullClassName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    EraseAll(name, "(anonymous namespace)::");
    return name;
}

std::string ShortClassName(std::string_view fullName) {
    // The last "::" outside template brackets starts the short name.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            // "a::B<c::D>" gives "B<c::D>", as the inner "::" sits at depth 1; without any scope,
            // start stays 0 and the whole name returns.
            start = i + 2;
            ++i;
        }
    }
    return std::string(fullName.substr(start));
}

std::string ClassName(const std::type_info& type) { return ShortClassName(FullClassName(type)); }

}  // namespace engine
