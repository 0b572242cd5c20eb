#pragma once
// One JSON type for the whole game. nlohmann keeps 64-bit integers as integers.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace engine
