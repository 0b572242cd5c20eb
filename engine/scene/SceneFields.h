#pragma once
// Readers for the value shapes the scene components take from template data. Each returns
// nullopt when the field is absent and also, after one warning naming `where`, when it is
// malformed, so the caller keeps its current value either way.
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine::scenefields {

// "#RRGGBB[AA]", a colour name, or [r, g, b(, a)] with channels in 0..1.
std::optional<Color> ReadColor(const Json& fields, const char* key, const std::string& where);
// [x, y, z] or {"x":, "y":, "z":} (missing members are 0).
std::optional<Vector3> ReadVector3(const Json& fields, const char* key, const std::string& where);
// [x, y, width, height].
std::optional<Rect> ReadRect(const Json& fields, const char* key, const std::string& where);
// A layer mask: an int, "Everything", "Nothing", a layer name, or a list of layer names.
std::optional<int> ReadLayerMask(const Json& fields, const char* key, const std::string& where);
// A number field as float; a non-number logs and gives nullopt.
std::optional<float> ReadFloat(const Json& fields, const char* key, const std::string& where);
std::optional<bool> ReadBool(const Json& fields, const char* key, const std::string& where);
std::optional<std::string> ReadString(const Json& fields, const char* key, const std::string& where);

// "Camera on 'Main Camera'": the owner named in template warnings.
std::string Where(const char* type, const std::string& objectName);

}  // namespace engine::scenefields
