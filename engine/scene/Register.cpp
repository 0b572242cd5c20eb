/*
 * Adds the scene's component types to the registry it is given, one Add call per type, and keeps
 * no state of its own.
 */
#include "engine/scene/Register.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Rigidbody.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"

namespace engine {

// Collider itself is not added, only its sphere, box and capsule forms. Each type is a template
// argument, so a further component needs its header included above as well as a line here.
void RegisterSceneComponents(ComponentRegistry& r) {
    r.Add<Camera>();
    r.Add<Light>();
    r.Add<Animator>();
    r.Add<Animation>();
    r.Add<SkeletonAnimation>();
    r.Add<ParticleSystem>();
    r.Add<AudioSource>();
    r.Add<LineRenderer>();
    r.Add<TrailRenderer>();
    r.Add<SpriteRenderer>();
    r.Add<MeshRenderer>();
    r.Add<Rigidbody>();
    r.Add<SphereCollider>();
    r.Add<BoxCollider>();
    r.Add<CapsuleCollider>();
}

}  // namespace engine
