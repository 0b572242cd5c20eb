/*
 * Keeps sorted id lists of enabled colliders and bodies, and turns them into shape arrays for the
 * backend on each query or step. Queries go through Gather and Cast, then HitOf maps shape indices
 * back to colliders. A step moves the bodies, compares the new sorted contacts with the previous
 * ones and sends the differences as exit and enter events. Id order runs through all of this: it
 * settles ties, makes the set operations valid and fixes the message order.
 */
#include "engine/scene/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Rigidbody.h"

namespace engine {

namespace {
bool IdLess(ObjectId x, ObjectId y) { return x.index != y.index ? x.index < y.index : x.generation < y.generation; }

void Insert(std::vector<ObjectId>& ids, ObjectId id) {
    // Binary search keeps the list sorted, and an id already present is not added twice.
    auto it = std::lower_bound(ids.begin(), ids.end(), id, IdLess);
    if (it == ids.end() || !(*it == id)) ids.insert(it, id);
}

void Erase(std::vector<ObjectId>& ids, ObjectId id) {
    // An absent id is ignored. That happens when DropDead has already removed a destroyed object
    // before its own removal call arrives.
    auto it = std::lower_bound(ids.begin(), ids.end(), id, IdLess);
    if (it != ids.end() && *it == id) ids.erase(it);
}

void DropDead(std::vector<ObjectId>& ids) {
    // Removal keeps the order of the remaining ids, so the binary searches stay valid.
    std::erase_if(ids, [](ObjectId id) { return Object::Resolve(id) == nullptr; });
}

// The range test comes first because shifting a 32-bit value by 32 or more is undefined. With the
// mask ~(1 << 2), layer 2 gives 0 and layer 3 gives 1; layer 40 fails even with a mask of -1.
bool InMask(int layer, int mask) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }
}  // namespace

PhysicsScene::PhysicsScene(Loop& loop) : loop_(loop), backend_(std::make_unique<PlainPhysicsBackend>()) {
    hook_ = loop_.AddHook(FramePhase::FixedStep, hookOwner_, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsScene::~PhysicsScene() = default;

PhysicsScene* PhysicsScene::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<PhysicsScene>() : nullptr;
}

PhysicsScene* PhysicsScene::Ensure() {
    Loop* loop = Loop::Current();
    if (!loop) return nullptr;
    if (PhysicsScene* existing = loop->Services().Find<PhysicsScene>()) return existing;
    // Creating a service while the services are being cleared, or without a world, is refused. The
    // lookup above comes first, so a scene that can still be found is returned regardless.
    if (loop->Services().IsClearing() || !loop->WorldOrNull()) return nullptr;
    return &loop->Services().GetOrCreate<PhysicsScene>([loop] { return std::make_unique<PhysicsScene>(*loop); });
}

void PhysicsScene::SetGravity(Vector3 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::Warning(Str("Physics: gravity ", gravity.ToString(), " ignored; keeping ", gravity_.ToString()));
        return;
    }
    gravity_ = gravity;
}

void PhysicsScene::SetBackend(std::unique_ptr<PhysicsBackend> backend) {
    // backend_ is thus not null after this call, which Cast and Step rely on when they use it
    // unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<PlainPhysicsBackend>();
}

// --- members -------------------------------------------------------------------------------

void PhysicsScene::Add(Collider& c) { Insert(colliders_, c.Id()); }
void PhysicsScene::Remove(Collider& c) { Erase(colliders_, c.Id()); }
void PhysicsScene::Add(Rigidbody& b) { Insert(bodies_, b.Id()); }
void PhysicsScene::Remove(Rigidbody& b) { Erase(bodies_, b.Id()); }

void PhysicsScene::Gather(std::vector<PhysicsShape>& out, std::optional<int> layerMask, QueryTriggers triggers) {
    // A destroyed collider leaves at once; its OnDisable comes only at the end of the frame.
    DropDead(colliders_);
    out.clear();
    for (ObjectId id : colliders_) {
        const auto* c = static_cast<const Collider*>(Object::Resolve(id));
        // An empty optional skips the layer test altogether, so a step also gets colliders whose
        // layer is outside 0 to 31.
        if (layerMask && !InMask(c->gameObject().Layer(), *layerMask)) continue;
        if (c->IsTrigger() && triggers == QueryTriggers::Ignore) continue;
        out.push_back(PhysicsShape{id, c->Shape(), c->IsTrigger(), c->AttachedRigidbody() != nullptr});
    }
}

// --- queries -------------------------------------------------------------------------------

void PhysicsScene::Cast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    // The results stay in queryShapes_ and queryHits_ until the next Cast, so callers must build
    // their hits before casting again.
    Gather(queryShapes_, layerMask, triggers);
    queryHits_.clear();
    backend_->Raycast(queryShapes_, ray, maxDistance, queryHits_);
}

RaycastHit PhysicsScene::HitOf(const Ray& ray, const ShapeHit& h) const {
    // No null check: Gather dropped dead ids earlier in the same query.
    auto* c = static_cast<Collider*>(Object::Resolve(queryShapes_[static_cast<size_t>(h.shape)].collider));
    RaycastHit hit;
    hit.point = ray.GetPoint(h.hit.distance);
    hit.normal = h.hit.normal;
    hit.distance = h.hit.distance;
    hit.collider = c;
    hit.gameObject = &c->gameObject();
    return hit;
}

bool PhysicsScene::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                           RaycastHit& hit) {
    Cast(ray, maxDistance, layerMask, triggers);
    if (queryHits_.empty()) return false;
    // Shapes are in id order, so the lower index wins a tie.
    auto nearest = std::min_element(queryHits_.begin(), queryHits_.end(), [](const ShapeHit& x, const ShapeHit& y) {
        return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance : x.shape < y.shape;
    });
    hit = HitOf(ray, *nearest);
    return true;
}

void PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                              std::vector<RaycastHit>& out) {
    Cast(ray, maxDistance, layerMask, triggers);
    // Same order as in Raycast, so the first element is the hit Raycast would return. The backend
    // promises no order of its own.
    std::sort(queryHits_.begin(), queryHits_.end(), [](const ShapeHit& x, const ShapeHit& y) {
        return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance : x.shape < y.shape;
    });
    out.clear();
    out.reserve(queryHits_.size());
    for (const ShapeHit& h : queryHits_) out.push_back(HitOf(ray, h));
}

// --- the step ------------------------------------------------------------------------------

bool PhysicsScene::Less(const Contact& x, const Contact& y) {
    if (!(x.a == y.a)) return IdLess(x.a, y.a);
    if (!(x.b == y.b)) return IdLess(x.b, y.b);
    // The trigger flag is part of the key. If a touching pair changes from solid to trigger, the
    // old contact ends with a collision exit and a new one begins with a trigger enter.
    return x.trigger < y.trigger;
}

void PhysicsScene::Step(float dt) {
    // A nested step would overwrite the exit and enter lists that the outer step is still walking.
    if (stepping_) {
        Log::Warning("Physics: a step asked for inside a step is skipped");
        return;
    }
    stepping_ = true;
    ++steps_;

    // Bodies first, so contacts see where they are now. Integration calls no game code.
    DropDead(bodies_);
    for (ObjectId id : bodies_) static_cast<Rigidbody*>(Object::Resolve(id))->Step(dt);

    Gather(stepShapes_, std::nullopt, QueryTriggers::Collide);
    pairs_.clear();
    backend_->Step(stepShapes_, pairs_);
    next_.clear();
    for (const ShapePair& p : pairs_) {
        const PhysicsShape& x = stepShapes_[static_cast<size_t>(p.a)];
        const PhysicsShape& y = stepShapes_[static_cast<size_t>(p.b)];
        const bool trigger = x.isTrigger || y.isTrigger;
        // Contact needs a < b by id, whichever way round the backend reports a pair; otherwise the
        // same meeting could look like a new one.
        if (IdLess(y.collider, x.collider))
            next_.push_back({y.collider, x.collider, trigger});
        else
            next_.push_back({x.collider, y.collider, trigger});
    }
    // std::unique and both set differences below need sorted input. Duplicates are dropped so that
    // a pair reported twice sends its messages once.
    std::sort(next_.begin(), next_.end(), Less);
    next_.erase(std::unique(next_.begin(), next_.end(),
                            [](const Contact& x, const Contact& y) { return !Less(x, y) && !Less(y, x); }),
                next_.end());

    exits_.clear();
    enters_.clear();
    // With old contacts (1,2), (1,3) and new ones (1,3), (2,3), exits_ gets (1,2) and enters_ gets
    // (2,3); (1,3) goes on without a message.
    std::set_difference(contacts_.begin(), contacts_.end(), next_.begin(), next_.end(), std::back_inserter(exits_),
                        Less);
    std::set_difference(next_.begin(), next_.end(), contacts_.begin(), contacts_.end(), std::back_inserter(enters_),
                        Less);
    // Swapped before the listeners run, so ContactCount() already shows the new state to them.
    // next_ takes over the old storage for reuse.
    contacts_.swap(next_);

    // Listeners run last, on lists of ids that nothing they do can change.
    for (const Contact& c : exits_) {
        Send(c.a, c.b, c.trigger, false);
        Send(c.b, c.a, c.trigger, false);
    }
    for (const Contact& c : enters_) {
        Send(c.a, c.b, c.trigger, true);
        Send(c.b, c.a, c.trigger, true);
    }
    // Cleared only after the last message, so the guard covers the listeners as well.
    stepping_ = false;
}

void PhysicsScene::Send(ObjectId self, ObjectId other, bool trigger, bool enter) {
    // Ids are resolved at each send, so a collider destroyed by an earlier listener gets no
    // message. If only the other one is gone, the event still fires, with a null argument.
    auto* c = static_cast<Collider*>(Object::Resolve(self));
    if (!c) return;
    auto* o = static_cast<Collider*>(Object::Resolve(other));
    Collider::ContactEvent& e =
        trigger ? (enter ? c->triggerEnter_ : c->triggerExit_) : (enter ? c->collisionEnter_ : c->collisionExit_);
    e.Invoke(o);
}

}  // namespace engine
