#pragma once
// The physics of one engine run, a service of its loop: made when the first collider or body
// is enabled (or gravity is set), gone with the run. It keeps the run's gravity, its enabled
// colliders and bodies in id order, and the pairs that are meeting, and hands the geometry to
// a PhysicsBackend (the plain one unless another is set).
//
// Its step runs first in every fixed step (the loop's FixedStep hook, before FixedUpdate):
// the bodies integrate, in id order, then the backend finds the pairs that overlap, and the
// contact messages of the meetings that ended and began go out (see engine/scene/Collider.h):
// every Exit before every Enter, each list in order of the pair's collider ids, the lower id's
// collider first. Listeners may enable, disable or destroy colliders and cast rays; what they
// change counts from the next step. Once warm a step allocates nothing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskScope.h"
#include "engine/scene/Physics.h"
#include "engine/scene/PhysicsBackend.h"

namespace engine {

class Collider;
class Loop;
class Rigidbody;

class PhysicsScene {
public:
    explicit PhysicsScene(Loop& loop);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The run's physics, or nullptr when nothing asked for it in this run.
    static PhysicsScene* Current();
    // The run's physics, made (and hooked into the fixed step) on first use; nullptr without a
    // running engine or while its run ends.
    static PhysicsScene* Ensure();

    // Settings
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);  // must be finite; other values log and are ignored
    // Another engine behind the same queries and messages; null puts the plain one back.
    void SetBackend(std::unique_ptr<PhysicsBackend> backend);
    PhysicsBackend& Backend() { return *backend_; }

    // Queries, as Physics checked them: a unit direction and a distance that is not negative.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit& hit);
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                    std::vector<RaycastHit>& out);

    // One step of `dt` seconds; the fixed-step hook runs it with the fixed step.
    void Step(float dt);
    int StepCount() const { return steps_; }
    size_t ColliderCount() const { return colliders_.size(); }
    // Pairs meeting since the last step.
    size_t ContactCount() const { return contacts_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    // A meeting of two colliders, a < b.
    struct Contact {
        ObjectId a;
        ObjectId b;
        bool trigger = false;
    };
    static bool Less(const Contact& x, const Contact& y);

    // Enabled colliders and bodies add and remove themselves.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

    // The live colliders in id order into `out`: those a query's mask and trigger option let
    // through, or every one for a step (no mask).
    void Gather(std::vector<PhysicsShape>& out, std::optional<int> layerMask, QueryTriggers triggers);
    void Cast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);
    RaycastHit HitOf(const Ray& ray, const ShapeHit& h) const;
    void Send(ObjectId self, ObjectId other, bool trigger, bool enter);

    Loop& loop_;
    TaskScope hookOwner_;  // what the fixed-step hook belongs to: lives as long as this
    Connection hook_;
    Vector3 gravity_ = Physics::kDefaultGravity;
    std::unique_ptr<PhysicsBackend> backend_;
    std::vector<ObjectId> colliders_;  // enabled ones, in id order
    std::vector<ObjectId> bodies_;     // enabled ones, in id order
    std::vector<Contact> contacts_;    // meeting now, in order
    int steps_ = 0;
    bool stepping_ = false;  // a listener cannot run a step inside a step
    // Kept between calls so a warm step or query allocates nothing.
    std::vector<PhysicsShape> stepShapes_;
    std::vector<ShapePair> pairs_;
    std::vector<Contact> next_;
    std::vector<Contact> exits_;
    std::vector<Contact> enters_;
    std::vector<PhysicsShape> queryShapes_;
    std::vector<ShapeHit> queryHits_;
};

}  // namespace engine
