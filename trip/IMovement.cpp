/*
 * Vector helpers that set or limit a length while keeping direction, and checks that reject
 * unusable numbers with a warning.
 */
#include "trip/IMovement.h"

#include <cmath>

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kNoDirection = 1e-5f;  // shorter vectors are treated as resting

Vector3 Direction(Vector3 v) {
    const float length = v.Magnitude();
    // Avoids dividing by zero or a tiny length; WithLength therefore returns zero for a resting
    // vector, whatever length is asked.
    return length <= kNoDirection ? Vector3::zero() : v / length;
}

}  // namespace

Vector3 IMovement::ClampLength(Vector3 v, float max) {
    // For example, (3, 4, 0) with max 2 has length 5 and becomes (1.2, 1.6, 0).
    return v.Magnitude() > max ? Direction(v) * max : v;
}

Vector3 IMovement::WithLength(Vector3 v, float length) { return Direction(v) * length; }

bool IMovement::Usable(std::string_view who, std::string_view what, Vector3 v) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
    Log::Warning(Str(who, ": ", what, " ", v, " is not finite; ignored"));
    return false;
}

bool IMovement::Usable(std::string_view who, std::string_view what, float& magnitude) {
    if (!std::isfinite(magnitude)) {
        Log::Warning(Str(who, ": ", what, " ", magnitude, " is not finite; ignored"));
        return false;
    }
    if (magnitude < 0) {
        Log::Warning(Str(who, ": ", what, " ", magnitude, " is negative; 0 used"));
        // Corrects the caller's own variable, so -2 becomes 0 and still counts as usable.
        magnitude = 0;
    }
    return true;
}
