#pragma once
// Reading a value of the save document as the type its accessor wants. After a round trip
// through JSON every whole number is a 64-bit integer and a nested object a JSON object, so
// every read converts. A missing or null value is 0, false or the empty text.
#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace DocValue {

// False when the value cannot be read as that type (a word where a number belongs, a number
// that is not finite, a list, a number out of range); `out` is then the type's zero, or the
// nearest end of its range. Fractions round half to even; texts are read whole ("12", " -3 ").
bool TryInt64(const engine::Json& value, int64_t& out);
bool TryInt32(const engine::Json& value, int32_t& out);
bool TryBool(const engine::Json& value, bool& out);  // numbers: not 0; texts: "true"/"false", any case
// Finite numbers, and texts that hold one whole ("2.5").
bool TryDouble(const engine::Json& value, double& out);
bool TryFloat(const engine::Json& value, float& out);  // also finite as a 32-bit number

int64_t ToInt64(const engine::Json& value);
int32_t ToInt32(const engine::Json& value);
bool ToBool(const engine::Json& value);
// Texts as they are; numbers in decimal; true/false as "True"/"False"; objects and lists as
// compact JSON.
std::string ToText(const engine::Json& value);

}  // namespace DocValue
