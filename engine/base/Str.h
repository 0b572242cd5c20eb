#pragma once
// Small string helpers shared by every layer of the engine.
#include <sstream>
#include <string>

namespace engine {

// Concatenates anything streamable: Str("touristId:", id).
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace engine
