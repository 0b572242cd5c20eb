#pragma once
// Global physics settings. Process-wide: a test that changes gravity puts the default back.
#include "engine/math/Vector.h"

namespace engine {

struct Physics {
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
