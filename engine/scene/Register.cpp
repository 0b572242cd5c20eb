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

void RegisterSceneComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
    r.Register<Light>("Light");
    r.Register<Animator>("Animator");
    r.Register<Animation>("Animation");
    r.Register<SkeletonAnimation>("SkeletonAnimation");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<AudioSource>("AudioSource");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<TrailRenderer>("TrailRenderer");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<Rigidbody>("Rigidbody");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
