#include "engine/scene/Physics.h"

namespace engine {
namespace {
Vector3 g_gravity = Physics::kDefaultGravity;
}

Vector3 Physics::Gravity() { return g_gravity; }
void Physics::SetGravity(Vector3 gravity) { g_gravity = gravity; }

}  // namespace engine
