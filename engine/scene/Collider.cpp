/*
 * Turns collider components into world-space shapes for the physics scene. Enabling a collider
 * adds it to the scene and disabling removes it. The setters refuse bad numbers with a warning and
 * keep the old value, so Shape works from finite dimensions that are not negative. Each Shape call
 * reads the transform afresh, combining the local sizes with the absolute world scale.
 */
#include "engine/scene/Collider.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/PhysicsScene.h"
#include "engine/scene/Rigidbody.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// NaN and infinity fail the test, while zero passes, so a collider may be flat or a single point.
bool IsLength(float v) { return std::isfinite(v) && v >= 0; }

float MaxOf(float a, float b, float c) { return Mathf::Max(a, Mathf::Max(b, c)); }
}  // namespace

// --- Collider ------------------------------------------------------------------------------

void Collider::SetCenter(Vector3 center) {
    if (!Finite(center)) {
        Log::Warning(Str(TypeName(), " on '", gameObject().Name(), "': center ", center.ToString(), " ignored"));
        return;
    }
    center_ = center;
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The lookup walks the parents; it holds while nothing in the hierarchy changes.
    const World* w = World::Current();
    const uint64_t version = w ? w->HierarchyVersion() : 0;
    // The cached body is reused only while the hierarchy version stands still. Version 0, which
    // also stands for having no world, never counts as a match, so the parents are then searched
    // on every call. A search that finds no body is remembered as well.
    if (version != bodyVersion_ || version == 0) {
        body_ = gameObject().GetComponentInParent<Rigidbody>();
        bodyVersion_ = version;
    }
    return body_.Get();
}

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

Vector3 Collider::WorldScale() const {
    const Vector3 s = transform().LossyScale();
    // A mirrored object has negative scale; taking the absolute values keeps radii and extents
    // from turning negative.
    return {Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z)};
}

void Collider::OnEnable() {
    if (PhysicsScene* scene = PhysicsScene::Ensure()) scene->Add(*this);
}

void Collider::OnDisable() {
    // Without a current scene there is nothing to leave, so the removal is skipped.
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->Remove(*this);
}

void Collider::Declare(FieldsOf<Collider>& f) {
    f.Field("isTrigger", &Collider::isTrigger_);
    f.Field("center", &Collider::center_).Set(&Collider::SetCenter);
}

// --- shapes --------------------------------------------------------------------------------

void SphereCollider::SetRadius(float radius) {
    if (!IsLength(radius)) {
        Log::Warning(
            Str("SphereCollider on '", gameObject().Name(), "': radius ", radius, " ignored; keeping ", radius_));
        return;
    }
    radius_ = radius;
}

WorldShape SphereCollider::Shape() const {
    const Vector3 s = WorldScale();
    WorldShape w;
    w.kind = ShapeKind::Sphere;
    w.center = WorldCenter();
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    w.radius = radius_ * MaxOf(s.x, s.y, s.z);
    return w;
}

void SphereCollider::Declare(FieldsOf<SphereCollider>& f) {
    f.Field("radius", &SphereCollider::radius_).Set(&SphereCollider::SetRadius);
}

void BoxCollider::SetSize(Vector3 size) {
    if (!IsLength(size.x) || !IsLength(size.y) || !IsLength(size.z)) {
        Log::Warning(Str("BoxCollider on '", gameObject().Name(), "': size ", size.ToString(), " ignored; keeping ",
                         size_.ToString()));
        return;
    }
    size_ = size;
}

WorldShape BoxCollider::Shape() const {
    WorldShape w;
    w.kind = ShapeKind::Box;
    w.center = WorldCenter();
    // Scales each axis, then halves it: size (1, 2, 1) at scale (2, 1, 1) gives half extents (1,
    // 1, 0.5).
    w.halfExtents = Vector3::Scale(size_, WorldScale()) * 0.5f;
    w.rotation = transform().Rotation().Normalized();
    return w;
}

void BoxCollider::Declare(FieldsOf<BoxCollider>& f) {
    f.Field("size", &BoxCollider::size_).Set(&BoxCollider::SetSize);
}

void CapsuleCollider::SetRadius(float radius) {
    if (!IsLength(radius)) {
        Log::Warning(Str("CapsuleCollider on '", gameObject().Name(), "': radius ", radius, " ignored; keeping ",
                         radius_));
        return;
    }
    radius_ = radius;
}

void CapsuleCollider::SetHeight(float height) {
    if (!IsLength(height)) {
        Log::Warning(Str("CapsuleCollider on '", gameObject().Name(), "': height ", height, " ignored; keeping ",
                         height_));
        return;
    }
    height_ = height;
}

WorldShape CapsuleCollider::Shape() const {
    const Vector3 s = WorldScale();
    // The enumerator's value serves as the vector index of the long axis, so its order must stay
    // X, Y, Z. The modulo picks the other two: for axis 1 they are 2 and 0.
    const int axis = static_cast<int>(direction_);
    const float radial = Mathf::Max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    WorldShape w;
    w.kind = ShapeKind::Capsule;
    w.center = WorldCenter();
    w.radius = radius_ * radial;
    Vector3 along;
    // The height includes both round caps, so the radius comes off each half. At scale 1, height 2
    // and radius 0.5 leave a half segment of 0.5. A height below the diameter is held at 0, which
    // makes the capsule a sphere.
    along[axis] = Mathf::Max(0.0f, height_ * s[axis] * 0.5f - w.radius);
    w.halfSegment = transform().Rotation().Normalized() * along;
    // The rotation goes into the segment itself, so w.rotation is not set for a capsule.
    return w;
}

void CapsuleCollider::Declare(FieldsOf<CapsuleCollider>& f) {
    f.Field("radius", &CapsuleCollider::radius_).Set(&CapsuleCollider::SetRadius);
    f.Field("height", &CapsuleCollider::height_).Set(&CapsuleCollider::SetHeight);
    f.Enum("direction", &CapsuleCollider::direction_, {"X", "Y", "Z"});
}

}  // namespace engine
