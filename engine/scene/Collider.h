#pragma once
// Colliders: a sphere, a box or a capsule on a scene object, solid or a trigger. While active
// and enabled a collider is part of its run's physics scene (engine/scene/PhysicsScene.h): rays
// find it on its object's layer, and its contact messages fire when it starts or stops
// overlapping another collider.
//
// Shape in world space: `center` and the sizes are in the object's space, so the object's
// position, rotation and scale apply. Scale is taken per axis from the lossy scale, by its size:
// a box scales each of its axes; a sphere's radius takes the largest axis, so it always holds
// the scaled ellipsoid; a capsule's height takes its own axis and its radius the larger of the
// other two. Skew (a rotated child under a parent scaled unevenly) is ignored.
//
// Contact messages: a pair of colliders meets when, at the end of a physics step, they overlap
// and at least one of them moves with a Rigidbody (on its object or a parent); two static
// colliders never meet. The pair is a trigger contact when either collider is a trigger,
// a collision when both are solid. Enter fires once when a meeting starts and Exit once when it
// ends: when they separate, when either leaves the physics scene (disabled, deactivated,
// destroyed), or when the pair changes between trigger and collision (Exit of the old kind,
// then Enter of the new). Nothing pushes colliders apart: solids pass through each other and
// only hear the messages.
#include <cstdint>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/ColliderGeometry.h"

namespace engine {

class Rigidbody;

class Collider : public WithFields<Collider, Behaviour> {
public:
    // The listener's argument is the other collider of the pair; nullptr when that collider has
    // been destroyed (an Exit after it died, or a message it did not live to see delivered).
    using ContactEvent = Event<Collider*>;
    using ContactSink = Sink<Collider*>;

    // Settings
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);  // must be finite; other values log and are ignored

    // The Rigidbody this collider moves with: on its object or the nearest parent; nullptr for a
    // static collider.
    Rigidbody* AttachedRigidbody() const;
    // The shape in world space, from the transform as it is now.
    virtual WorldShape Shape() const = 0;

    // Contact messages, raised by the physics step (see the top of this file).
    ContactSink OnTriggerEnter() { return triggerEnter_; }
    ContactSink OnTriggerExit() { return triggerExit_; }
    ContactSink OnCollisionEnter() { return collisionEnter_; }
    ContactSink OnCollisionExit() { return collisionExit_; }

    static void Declare(FieldsOf<Collider>& f);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // The world centre of the shape and the transform's lossy scale, made positive.
    Vector3 WorldCenter() const;
    Vector3 WorldScale() const;

private:
    friend class PhysicsScene;

    bool isTrigger_ = false;
    Vector3 center_;
    ContactEvent triggerEnter_;
    ContactEvent triggerExit_;
    ContactEvent collisionEnter_;
    ContactEvent collisionExit_;
    mutable Ref<Rigidbody> body_;        // AttachedRigidbody as last found
    mutable uint64_t bodyVersion_ = 0;   // the world's hierarchy version it was found at
};

class SphereCollider : public WithFields<SphereCollider, Collider> {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // finite and not negative; other values log and are ignored

    WorldShape Shape() const override;

    static void Declare(FieldsOf<SphereCollider>& f);

private:
    float radius_ = 0.5f;
};

class BoxCollider : public WithFields<BoxCollider, Collider> {
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);  // finite and not negative on each axis; other values log and are ignored

    WorldShape Shape() const override;

    static void Declare(FieldsOf<BoxCollider>& f);

private:
    Vector3 size_ = Vector3::one();
};

// The capsule's axis in the object's space.
enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider : public WithFields<CapsuleCollider, Collider> {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // finite and not negative; other values log and are ignored
    // End to end along its axis, the rounded ends included; a height under twice the radius
    // makes a sphere.
    float Height() const { return height_; }
    void SetHeight(float height);  // finite and not negative; other values log and are ignored
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection d) { direction_ = d; }

    WorldShape Shape() const override;

    static void Declare(FieldsOf<CapsuleCollider>& f);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
