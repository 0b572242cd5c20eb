// Colliders, rays and contact messages through the run's physics scene, driven by the engine
// loop with its simulated clock.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ColliderGeometry.h"
#include "engine/scene/Physics.h"
#include "engine/scene/PhysicsScene.h"
#include "engine/scene/Rigidbody.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Builds small physics worlds for the cases below: Place makes a collider from template fields,
// Body lets it take part in meetings, and Move with Steps changes the world and lets physics
// notice.
class PhysicsTest : public test::EngineTest {
protected:
    // Creates an object, puts it in position, then adds the component and feeds it template
    // fields, so values go through the same parsing as real data. With no fields given, the empty
    // object leaves the component's defaults. The returned pointer belongs to the object, so
    // callers must not delete it.
    template <class T>
    T* Place(const char* name, Vector3 position, const Json& fields = Json::object()) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform().SetPosition(position);
        T* c = g->AddComponent<T>();
        TemplateContext ctx(*g, "physics_test");
        c->ApplyFields(fields, ctx);
        return c;
    }
    // A body that only moves where it is put.
    static Rigidbody* Body(Collider* c) {
        // Two colliders without a body never meet, so the one that is moved in a contact case
        // needs this. Gravity is off, otherwise the body would fall away between the positions the
        // case sets.
        auto* rb = c->gameObject().AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        return rb;
    }
    // Jumps the collider straight to p with nothing swept in between. Physics compares the new
    // place with the old contacts in its next step, so run a step before reading messages.
    static void Move(Collider* c, Vector3 p) { c->transform().SetPosition(p); }
    // Frames until `n` more physics steps have run (a frame is shorter than a fixed step).
    void Steps(int n) {
        // Counts steps instead of time, because some frames run no physics step at all. The last
        // check asks for the exact count: a frame that ran two steps would overshoot the target,
        // and a case that expects one step's messages would see two. A failed ASSERT leaves only
        // this helper, not the calling test.
        PhysicsScene* scene = PhysicsScene::Current();
        ASSERT_NE(scene, nullptr);
        const int target = scene->StepCount() + n;
        ASSERT_TRUE(E().RunUntil([&] { return scene->StepCount() >= target; }, 1));
        ASSERT_EQ(scene->StepCount(), target);
    }
};

// Writes every contact message one collider hears, as "<kind> <other>", "<kind> -" for a
// destroyed other. Its listeners read its own fields: one called after it died would show
// under ASan.
class Heard : public Behaviour {
public:
    void Listen(Collider& c) {
        // Makes one listener for each kind of message. The inner lambda keeps the kind pointer by
        // value, which is fine because string literals last for the whole program. It also holds a
        // raw this, which is why the listeners are registered with this component as their owner.
        auto add = [this](const char* kind) {
            return [this, kind](Collider* other) {
                lines.push_back(std::string(kind) + " " + (other ? other->gameObject().Name() : std::string("-")));
            };
        };
        // The returned connections have to be kept: a Connection that is destroyed takes its
        // listener with it, so dropping these results would leave the component deaf.
        connections.push_back(c.OnTriggerEnter().AddListener(*this, add("trigger+")));
        connections.push_back(c.OnTriggerExit().AddListener(*this, add("trigger-")));
        connections.push_back(c.OnCollisionEnter().AddListener(*this, add("collision+")));
        connections.push_back(c.OnCollisionExit().AddListener(*this, add("collision-")));
    }
    // Hands over the lines heard so far and leaves the list empty, so each check sees just the
    // messages since the previous Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<Connection> connections;
};

// Puts the ears on an object of their own. Cases deactivate or destroy the collider's object, and
// a listener living on it would be switched off or die together with what it is meant to report.
Heard* Listen(Collider* c) {
    auto* h = GameObject::Create(c->gameObject().Name() + " ears")->AddComponent<Heard>();
    h->Listen(*c);
    return h;
}

using Lines = std::vector<std::string>;

// Orders ids by index and then by generation, the order in which physics breaks ties: (3, 1) comes
// before (3, 2), and both come before (4, 0).
bool IdLess(ObjectId a, ObjectId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }

}  // namespace

// --- rays ----------------------------------------------------------------------------------

TEST_F(PhysicsTest, RaysHitTheNearestColliderTheirMaskAndTriggerOptionLetThrough) {
    // Along +z from the origin: a trigger, a solid, then a box on the "Water" layer.
    Place<SphereCollider>("Ghost", {0, 0, 5}, {{"radius", 1}, {"isTrigger", true}});
    // The near surface is at z = 10 - 1 = 9, which the solid hit and the line casts further down
    // rely on.
    Place<SphereCollider>("Ball", {0, 0, 10}, {{"radius", 1}});
    // Half of the size is 1, so the near face is at z = 19. It is reached either by a mask that
    // holds only this layer or by a ray that collects every hit.
    Place<BoxCollider>("Back", {0, 0, 20}, {{"size", {2, 2, 2}}})->gameObject().SetLayer(Layers::NameToLayer("Water"));
    // A box turned 45 degrees about y: the ray meets its slanted right face, not a face at z = 9.
    Place<BoxCollider>("Crate", {10, 0, 10}, {{"size", {2, 2, 2}}})->transform().SetEulerAngles({0, 45, 0});
    // An upright capsule: its side, its rounded top, and its side off the axis.
    Place<CapsuleCollider>("Post", {-10, 0, 10}, {{"radius", 0.5}, {"height", 4}});
    // Scaled (1, 3, 1): the radius takes the largest axis.
    Place<SphereCollider>("Balloon", {0, 20, 10})->transform().SetLocalScale({1, 3, 1});
    // Layer 2 is left out of the default ray mask but is part of kAllLayers. The last two cases
    // ask both.
    Place<SphereCollider>("Hidden", {0, -10, 10}, {{"radius", 1}})->gameObject().SetLayer(2);
    // A capsule lying along x, its centre raised by a template's offset.
    Place<CapsuleCollider>("Log", {0, 40, 10},
                           {{"radius", 0.5}, {"height", 3}, {"direction", "X"}, {"center", {0, 1, 0}}});
    E().Step();

    // Sine and cosine of 45 degrees. The turned crate's corners lie 1/s = 1.414 from its centre.
    // At x = 10.5 the ray is 0.5 off centre, so it meets the slanted face at z = 10 - (1.414 -
    // 0.5) = 9.086, which is 10.5 - 1/s. That face's normal is (s, 0, -s).
    const float s = 0.70710678f;
    const int water = Layers::Mask("Water");
    // One ray and its answer. Distance is in world units along the direction, whatever the
    // direction's length: (0, 0, 7) still gives 4 for the ghost. When expected is empty the
    // distance and the normal are not looked at.
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        QueryTriggers triggers;
        const char* expected;  // "" for no hit
        float distance;
        Vector3 normal;
    };
    // The capsule numbers come from circles. Post, 0.2 off its axis with radius 0.5: the surface
    // is sqrt(0.25 - 0.04) = 0.458 before the axis, and the normal is (0.2, -0.458) / 0.5. Log has
    // height 3 including its caps, so the cap centres are at x = -1 and 1. At x = 1.4 the surface
    // is sqrt(0.25 - 0.16) = 0.3 before the axis, giving 9.7, and at 1.6 the ray is past the tip
    // at 1.5. Balloon's default radius 0.5 times 3 gives 10 - 1.5 = 8.5.
    const Case cases[] = {
        {"the nearest of several, a trigger", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Ghost", 4, {0, 0, -1}},
        {"triggers left out", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Ignore, "Ball", 9, {0, 0, -1}},
        {"the mask leaves the nearer ones out", {0, 0, 0}, {0, 0, 1}, Mathf::Infinity, water, QueryTriggers::Collide,
         "Back", 19, {0, 0, -1}},
        {"a direction of any length", {0, 0, 0}, {0, 0, 7}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Ghost", 4, {0, 0, -1}},
        {"the surface at exactly maxDistance", {0, 0, 0}, {0, 0, 1}, 4, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Ghost", 4, {0, 0, -1}},
        {"short of it", {0, 0, 0}, {0, 0, 1}, 3.9f, Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "", 0, {}},
        {"starting inside a collider passes it", {0, 0, 5}, {0, 0, 1}, Mathf::Infinity,
         Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "Ball", 4, {0, 0, -1}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, Mathf::Infinity, Physics::kAllLayers, QueryTriggers::Collide, "", 0,
         {}},
        {"beside everything", {0, 3, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers, QueryTriggers::Collide, "",
         0, {}},
        {"a rotated box", {10.5f, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Crate", 10.5f - 1 / s, {s, 0, -s}},
        {"a capsule's side", {-10, 1.2f, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Post", 9.5f, {0, 0, -1}},
        {"a capsule's rounded top", {-10, 10, 10}, {0, -1, 0}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Post", 8, {0, 1, 0}},
        {"a capsule off its axis", {-9.8f, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Post", 10 - 0.45825757f, {0.4f, 0, -0.91651514f}},
        {"a capsule along x, raised by its centre", {0.9f, 41, 0}, {0, 0, 1}, Mathf::Infinity,
         Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "Log", 9.5f, {0, 0, -1}},
        {"its rounded end", {1.4f, 41, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Log", 9.7f, {0.8f, 0, -0.6f}},
        {"past the capsule's end", {1.6f, 41, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "", 0, {}},
        {"a scaled sphere", {0, 20, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kDefaultRaycastLayers,
         QueryTriggers::Collide, "Balloon", 8.5f, {0, 0, -1}},
        {"\"Ignore Raycast\" is out of the default mask", {0, -10, 0}, {0, 0, 1}, Mathf::Infinity,
         Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "", 0, {}},
        {"but in every layer", {0, -10, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers, QueryTriggers::Collide,
         "Hidden", 9, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        // An empty expected string starts with its terminating zero, so this comparison reads as
        // "should hit something". It has to be an ASSERT, since the checks after it read the hit
        // object.
        ASSERT_EQ(hitSomething, *c.expected != 0)
            << c.what << (hitSomething ? ": hit " + hit.gameObject->Name() : std::string());
        if (!hitSomething) continue;
        ASSERT_TRUE(hit.collider) << c.what;
        EXPECT_EQ(hit.gameObject->Name(), c.expected) << c.what;
        EXPECT_EQ(hit.collider->gameObject().Name(), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        // The expected point is rebuilt from the case's own distance and not from hit.distance, so
        // a point and a distance that are wrong in the same way cannot agree with each other.
        const Vector3 point = c.origin + c.direction.Normalized() * c.distance;
        EXPECT_NEAR((hit.point - point).Magnitude(), 0, 1e-4f) << c.what;
        EXPECT_NEAR((hit.normal - c.normal).Magnitude(), 0, 1e-4f) << c.what << ": " << hit.normal.ToString();
    }

    std::vector<std::string> names;
    // Starts at z = -50 to cross all three colliders on the axis. The trigger counts here because
    // no trigger option is passed, and kAllLayers brings in the one on the Water layer.
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, -50}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers))
        names.push_back(h.gameObject->Name());
    EXPECT_EQ(names, (Lines{"Ghost", "Ball", "Back"})) << "every hit, nearest first";

    RaycastHit hit;
    // Triggers are ignored because the ghost's surface at z = 4 would end both lines early. The
    // ball's surface is at 9, so a line to 8.9 misses and one to exactly 9 hits.
    EXPECT_FALSE(
        Physics::Linecast({0, 0, 0}, {0, 0, 8.9f}, hit, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 9}, hit, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject->Name(), "Ball") << "a line reaches its end point";
}

TEST_F(PhysicsTest, EqualDistancesGoToTheLowerColliderIdAndBadRaysHitNothing) {
    Collider* first = Place<SphereCollider>("Twin", {0, 0, 10});
    Collider* second = Place<SphereCollider>("Twin", {0, 0, 10});
    // The two spheres fill the same space, so their distances are equal at 9.5 and only the ids
    // can order them. The ids are compared here instead of assuming that the object made first has
    // the lower one.
    Collider* lower = IdLess(first->Id(), second->Id()) ? first : second;
    Collider* higher = lower == first ? second : first;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), lower);
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.Get(), lower);
    EXPECT_EQ(all[1].collider.Get(), higher);

    // Emptied so that the count of four covers just the bad rays below: three single casts and one
    // RaycastAll, each with one warning.
    log_.Clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1)) << "a negative distance";
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, hit)) << "an origin that is not a number";
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, nan, 1}).empty());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 4) << log_.Dump();
    // The hit still holds the result of the first successful cast, so callers must go by the
    // returned bool and not by whether the hit is filled in.
    EXPECT_EQ(hit.collider.Get(), lower) << "a miss leaves the hit as it was";

    // No frame runs between this and the next cast. Queries leave out a destroyed collider
    // immediately, although the object itself is released later.
    Destroy(&lower->gameObject());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "a destroyed collider is out at once";
    EXPECT_EQ(hit.collider.Get(), higher);
    higher->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "so is a disabled one";
}

TEST_F(PhysicsTest, ARayThroughAScreenPointHitsWhatTheCameraShowsThere) {
    GameObject* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    camObj->GetTransform().SetPosition({0, 5, -10});
    camObj->GetTransform().LookAt({0, 0, 0});
    Place<SphereCollider>("Centre", {0, 0, 0});
    // Where the screen point (200, 1500) lies 8 units in front of the camera.
    const Vector3 side = cam->ScreenToWorldPoint({200, 1500, 8});
    Place<SphereCollider>("Side", side, {{"radius", 0.2}});

    const float w = static_cast<float>(Camera::ScreenWidth()), h = static_cast<float>(Camera::ScreenHeight());
    struct Case {
        Vector3 screen;
        // The middle of the screen looks at the origin, where LookAt pointed the camera. The point
        // (900, 300) has neither sphere behind it. The cases leave depth at 0, since a ray needs
        // just the x and y of the pixel.
        const char* expected;
    } cases[] = {{{w / 2, h / 2, 0}, "Centre"}, {{200, 1500, 0}, "Side"}, {{900, 300, 0}, ""}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(*cam, c.screen, hit);
        ASSERT_EQ(any, *c.expected != 0) << c.screen.ToString();
        if (!any) continue;
        EXPECT_EQ(hit.gameObject->Name(), c.expected);
        // The hit lies on the collider's surface, facing the camera.
        const Vector3 centre = hit.collider->transform().Position();
        // The cast holds because spheres are the only colliders this test places. Reading the
        // radius from the hit collider covers both sizes: 0.5 by default for Centre and 0.2 for
        // Side.
        const float radius = static_cast<SphereCollider*>(hit.collider.Get())->Radius();
        EXPECT_NEAR((hit.point - centre).Magnitude(), radius, 1e-4f) << c.expected;
        // A negative dot product means that the normal points back towards the camera, so the near
        // side was hit and not the far one.
        EXPECT_LT(Vector3::Dot(hit.normal, camObj->GetTransform().Forward()), 0) << c.expected;
    }
}

// --- overlaps ------------------------------------------------------------------------------

TEST(ColliderGeometry, ShapesOverlapExactlyEachPairOfKinds) {
    auto sphere = [](Vector3 c, float r) {
        WorldShape s;
        s.kind = ShapeKind::Sphere;
        s.center = c;
        s.radius = r;
        return s;
    };
    // Takes half extents, not the full size that a BoxCollider takes: a half of (1, 1, 1) is a
    // cube two units wide.
    auto box = [](Vector3 c, Vector3 half, Quaternion q = Quaternion::identity()) {
        WorldShape s;
        s.kind = ShapeKind::Box;
        s.center = c;
        s.halfExtents = half;
        s.rotation = q;
        return s;
    };
    // Built from the centres of the two round ends, so the radius reaches beyond both. From (0,
    // -1.5, 0) to (0, 1.5, 0) with radius 0.5 the shape spans y from -2 to 2. The shape itself
    // stores the midpoint and half of the segment.
    auto capsule = [](Vector3 a, Vector3 b, float r) {
        WorldShape s;
        s.kind = ShapeKind::Capsule;
        s.center = (a + b) * 0.5f;
        s.halfSegment = (b - a) * 0.5f;
        s.radius = r;
        return s;
    };
    const Vector3 one = Vector3::one();
    // Turned by 45 degrees, the unit cube has an edge on the x axis at 1.414. A sphere at x = 2 is
    // then 0.586 away, between the tried radii 0.6 and 0.55. Against an unturned cube the limit is
    // 1 + 1.414 = 2.414, between the tried offsets 2.3 and 2.5.
    const Quaternion turnY = Quaternion::Euler(0, 45, 0);
    // Two cubes turned so that only the cross product of an edge of each can part them: their
    // extents along y are sqrt(2) each, so they part above a gap of 2 sqrt(2) = 2.83.
    const Quaternion aboutX = Quaternion::Euler(45, 0, 0), aboutZ = Quaternion::Euler(0, 0, 45);
    // Most pairs sit just inside and just outside their limit. For the slanted capsule the segment
    // runs along x + y = 3 and the cube's edge is at (1, 1), so they are 1 / sqrt(2) = 0.707
    // apart: radius 0.75 overlaps and 0.65 does not. Shapes that exactly touch count as
    // overlapping.
    struct Case {
        const char* what;
        WorldShape a, b;
        bool overlap;
    } cases[] = {
        {"spheres that touch", sphere({0, 0, 0}, 1), sphere({2, 0, 0}, 1), true},
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.001f, 0, 0}, 1), false},
        {"a sphere at a turned box's corner", sphere({2, 0, 0}, 0.6f), box({0, 0, 0}, one, turnY), true},
        {"a sphere short of it", sphere({2, 0, 0}, 0.55f), box({0, 0, 0}, one, turnY), false},
        {"a sphere inside a box", box({0, 0, 0}, one), sphere({0.2f, 0, 0}, 0.1f), true},
        {"a sphere at a capsule's end", sphere({0, 2.4f, 0}, 0.5f), capsule({0, -1.5f, 0}, {0, 1.5f, 0}, 0.5f), true},
        {"a sphere past it", sphere({0, 2.6f, 0}, 0.5f), capsule({0, -1.5f, 0}, {0, 1.5f, 0}, 0.5f), false},
        {"boxes whose edges cross", box({0, 0, 0}, one, aboutX), box({0, 2.7f, 0}, one, aboutZ), true},
        {"boxes parted by their edges' axis", box({0, 0, 0}, one, aboutX), box({0, 3.0f, 0}, one, aboutZ), false},
        {"a turned box's corner in a box", box({0, 0, 0}, one), box({2.3f, 0, 0}, one, turnY), true},
        {"a turned box short of it", box({0, 0, 0}, one), box({2.5f, 0, 0}, one, turnY), false},
        {"a capsule along a box's face", box({0, 0, 0}, one), capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), true},
        {"a capsule above it", box({0, 0, 0}, one), capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), false},
        {"a capsule past a box's edge", box({0, 0, 0}, one), capsule({0.5f, 2.5f, 0}, {2.5f, 0.5f, 0}, 0.75f), true},
        {"a thinner one", box({0, 0, 0}, one), capsule({0.5f, 2.5f, 0}, {2.5f, 0.5f, 0}, 0.65f), false},
        {"a capsule through a box", capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), box({0, 0, 0}, one, turnY), true},
        {"crossing capsules", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"crossing capsules apart", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), capsule({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f),
         false},
        {"parallel capsules", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), capsule({-1, 0.99f, 0}, {5, 0.99f, 0}, 0.5f),
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.what;
        // Each pair is asked in both orders, so the answer cannot depend on which kind of shape
        // comes first.
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.what << ", the other way round";
    }
}

// --- contact messages ----------------------------------------------------------------------

TEST_F(PhysicsTest, ATriggerHearsEachMeetingOnceHoweverLongItLasts) {
    // The box reaches from y = -1 to its top face at y = 1. The heights given to the bob, whose
    // radius is 0.25, are chosen against that face.
    Collider* water = Place<BoxCollider>("Water", {0, 0, 0}, {{"size", {4, 2, 4}}, {"isTrigger", true}});
    Collider* bob = Place<SphereCollider>("Bob", {0, 5, 0}, {{"radius", 0.25}});
    Body(bob);
    Heard* waterHeard = Listen(water);
    Heard* bobHeard = Listen(bob);
    E().RunFor(0.5);
    EXPECT_TRUE(waterHeard->Take().empty());

    // Spans y from 0.25 to 0.75, wholly inside the box. A solid volume is being tested, not just
    // its faces.
    Move(bob, {0, 0.5f, 0});
    E().RunFor(2.0);  // a hundred steps inside
    EXPECT_EQ(waterHeard->Take(), (Lines{"trigger+ Bob"}));
    EXPECT_EQ(bobHeard->Take(), (Lines{"trigger+ Water"})) << "both colliders hear it";

    // At 1.2 the bob spans 0.95 to 1.45, so it still cuts the face at y = 1 and the meeting goes
    // on without a message.
    Move(bob, {0, 1.2f, 0});  // still through the top face
    E().RunFor(0.5);
    EXPECT_TRUE(waterHeard->Take().empty());
    Move(bob, {0, 3, 0});
    E().RunFor(0.5);
    Move(bob, {0, 0, 0});
    E().RunFor(0.5);
    EXPECT_EQ(waterHeard->Take(), (Lines{"trigger- Bob", "trigger+ Bob"})) << "out, then a second meeting";
    EXPECT_EQ(bobHeard->Take(), (Lines{"trigger- Water", "trigger+ Water"}));
    // One meeting counts as one contact, although both of its colliders were told about it.
    EXPECT_EQ(PhysicsScene::Current()->ContactCount(), 1u);

    // Leaving the physics scene ends the meeting; coming back is a new one.
    bob->SetEnabled(false);
    // Each switch gets a step of its own, so that the Exit and the new Enter come from different
    // steps.
    Steps(1);
    bob->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(waterHeard->Take(), (Lines{"trigger- Bob", "trigger+ Bob"}));
    water->gameObject().SetActive(false);
    Steps(1);
    // The bob's messages were last taken before it was disabled, so this holds three: the Exit and
    // Enter from its own switching, then the Exit caused by the water going inactive.
    EXPECT_EQ(bobHeard->Take(), (Lines{"trigger- Water", "trigger+ Water", "trigger- Water"}));
    EXPECT_EQ(waterHeard->Take(), (Lines{"trigger- Bob"})) << "a deactivated collider still hears its Exit";

    // A trigger no longer: the trigger meeting ends and a collision begins, in one step.
    water->gameObject().SetActive(true);
    Steps(1);
    // Throws away the Enter that reactivating the water caused, so the next check starts from an
    // empty list with the two already in contact.
    waterHeard->Take();
    water->SetIsTrigger(false);
    Steps(1);
    EXPECT_EQ(waterHeard->Take(), (Lines{"trigger- Bob", "collision+ Bob"}));

    // The bob pointer must not be used after this. The Exit is found in the next step with nothing
    // left to name, so listeners get a null collider and must check for it.
    Destroy(&bob->gameObject());
    Steps(1);
    EXPECT_EQ(waterHeard->Take(), (Lines{"collision- -"})) << "the other side died: Exit without it";
    EXPECT_EQ(PhysicsScene::Current()->ContactCount(), 0u);
}

TEST_F(PhysicsTest, SolidsMeetWhenOneMovesWithABodyHeardBeforeFixedUpdateOfTheSameStep) {
    // Two static solids overlap: nothing moves, so they never meet.
    Collider* rock = Place<SphereCollider>("Rock", {0, 0, 0}, {{"radius", 1}});
    // The default box is one unit wide, so it spans x from 0.5 to 1.5 and overlaps the rock, which
    // spans -1 to 1.
    Collider* reef = Place<BoxCollider>("Reef", {1, 0, 0});
    Heard* rockHeard = Listen(rock);
    Heard* reefHeard = Listen(reef);
    // A fish (x - 0.6 to x + 0.6) swims along +x through both, 0.1 a step: its nose reaches
    // the rock (x = -1) in the step that takes it from -1.65 to -1.55.
    Collider* fish =
        Place<CapsuleCollider>("Fish", {-5.05f, 0, 0}, {{"radius", 0.3}, {"height", 1.2}, {"direction", "X"}});
    Rigidbody* swim = Body(fish);
    // Dividing by the fixed step makes the fish move exactly 0.1 in each step, whatever that step
    // is. Starting at -5.05 puts its stops at -1.65 and -1.55, either side of first contact at
    // -1.6, so rounding cannot shift the meeting to another step.
    swim->SetVelocity({0.1f / Time::FixedDeltaTime(), 0, 0});
    Heard* fishHeard = Listen(fish);

    // Physics runs first in each fixed step: the FixedUpdate that first sees the fish touching
    // has heard the message already.
    struct Watch : Behaviour {
        // Notes where the fish is when its ears first hold a line. The position is stored in last
        // after the check, so at that moment last is still the position from the previous
        // FixedUpdate.
        void FixedUpdate() override {
            const float x = fish->transform().Position().x;
            if (!heard && !ears->lines.empty()) {
                heard = true;
                xBefore = last;
                xHeard = x;
            }
            last = x;
        }
        Heard* ears = nullptr;
        Collider* fish = nullptr;
        bool heard = false;
        float last = 0, xBefore = 0, xHeard = 0;
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<Watch>();
    // Both pointers have to be set before the engine runs again, because FixedUpdate reads through
    // them without a check.
    watch->ears = fishHeard;
    watch->fish = fish;

    E().RunFor(3.0);
    EXPECT_GT(fish->transform().Position().x, 5) << "the fish swam through";
    EXPECT_EQ(rockHeard->Take(), (Lines{"collision+ Fish", "collision- Fish"}));
    EXPECT_EQ(reefHeard->Take(), (Lines{"collision+ Fish", "collision- Fish"})) << "nothing between Rock and Reef";
    // The order follows from where the fish is: its nose passes -1 and then 0.5, and its tail, 0.6
    // behind the centre, leaves the rock at 1 and then the reef at 1.5.
    EXPECT_EQ(fishHeard->Take(), (Lines{"collision+ Rock", "collision+ Reef", "collision- Rock", "collision- Reef"}));
    ASSERT_TRUE(watch->heard);
    EXPECT_NEAR(watch->xBefore, -1.65f, 1e-3f) << "not touching at the FixedUpdate before";
    EXPECT_NEAR(watch->xHeard, -1.55f, 1e-3f) << "heard in the step that brought it in";

    // One step that leaves a trigger and enters another: every Exit before every Enter.
    Place<SphereCollider>("B", {30, 0, 0}, {{"isTrigger", true}});
    // A is placed after B on purpose. Messages sent simply in creation order would put B's Enter
    // first, so the expected lines show that Exits come before Enters by rule.
    Place<SphereCollider>("A", {20, 0, 0}, {{"isTrigger", true}});
    // Stops the swim. Otherwise the fish would drift 0.1 from each place that Move puts it during
    // the step that follows.
    swim->SetVelocity({});
    Move(fish, {20, 0, 0});
    Steps(1);
    EXPECT_EQ(fishHeard->Take(), (Lines{"trigger+ A"}));
    Move(fish, {30, 0, 0});
    Steps(1);
    EXPECT_EQ(fishHeard->Take(), (Lines{"trigger- A", "trigger+ B"}));
}

TEST_F(PhysicsTest, AListenerIsNotCalledOnceItsOwnerDiedOrItsConnectionWent) {
    Collider* pond = Place<SphereCollider>("Pond", {0, 0, 0}, {{"radius", 2}, {"isTrigger", true}});
    Collider* bob = Place<SphereCollider>("Bob", {0, 10, 0}, {{"radius", 0.2}});
    Body(bob);

    // Its connections outlive it: only the owner's death can keep its listeners quiet (and
    // ASan would see a call into its freed fields).
    Heard* dying = Listen(pond);
    // Taken out of the component, since connections destroyed along with it would remove the
    // listeners by themselves and the owner's death would not be tried at all.
    std::vector<Connection> outliving = std::move(dying->connections);
    Destroy(&dying->gameObject());

    // Owns the three listeners below and lives to the end of the test, so only what happens to
    // each connection decides whether its listener is called.
    TaskScope scope;
    int dropped = 0, live = 0;
    Connection disconnected = pond->OnTriggerEnter().AddListener(scope, [&](Collider*) { ++dropped; });
    disconnected.Disconnect();
    { Connection gone = pond->OnTriggerEnter().AddListener(scope, [&](Collider*) { ++dropped; }); }
    Connection kept = pond->OnTriggerEnter().AddListener(scope, [&](Collider* other) {
        ++live;
        EXPECT_EQ(other, bob);
    });
    E().Step();  // the dying listener is released at the end of this frame

    Move(bob, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(dropped, 0) << "a connection disconnected or destroyed takes its listener with it";
    // The dead owner's listener, the disconnected one and the one whose connection left its scope
    // are gone from the list, not merely skipped when it is called.
    EXPECT_EQ(pond->OnTriggerEnter().ListenerCount(), 1);
}

// --- components and the run ----------------------------------------------------------------

TEST_F(PhysicsTest, CollidersReadTheirTemplateFieldsAndCopyThroughInstantiate) {
    for (const char* name : {"SphereCollider", "BoxCollider", "CapsuleCollider"})
        EXPECT_TRUE(E().GetComponentRegistry().Has(name)) << name;

    auto* capsule = Place<CapsuleCollider>("Eel", {}, {{"isTrigger", true}, {"center", {0, 1, 0}}, {"radius", 0.2},
                                                       {"height", 3}, {"direction", "Z"}});
    EXPECT_TRUE(capsule->IsTrigger());
    EXPECT_EQ(capsule->Center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.2f);
    EXPECT_FLOAT_EQ(capsule->Height(), 3);
    EXPECT_EQ(capsule->Direction(), CapsuleDirection::Z);

    // Starts the count afresh: one warning for the size, one for the negative radius and one for a
    // centre that is not a vector make three.
    log_.Clear();
    auto* box = Place<BoxCollider>("Crate", {}, {{"size", {1, -2, 3}}});
    auto* sphere = Place<SphereCollider>("Ball", {}, {{"radius", -1}, {"center", "up"}});
    // The value is refused as a whole. The usable 1 and 3 are dropped along with the -2, and the
    // default cube stays.
    EXPECT_EQ(box->Size(), Vector3::one()) << "a negative size is refused";
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.5f);
    EXPECT_EQ(sphere->Center(), Vector3::zero());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3) << log_.Dump();

    GameObject* copy = Instantiate(capsule->gameObject());
    auto* copied = copy->GetComponent<CapsuleCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsTrigger());
    EXPECT_EQ(copied->Center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(copied->Height(), 3);
    EXPECT_EQ(copied->Direction(), CapsuleDirection::Z);
}

TEST_F(PhysicsTest, ASecondEngineStartsWithTheDefaultGravityAndNoColliders) {
    Physics::SetGravity({0, -1, 0});
    Place<SphereCollider>("Old", {0, 0, 10});
    ASSERT_EQ(Physics::Gravity(), Vector3(0, -1, 0));

    // The first engine is torn down completely before the next one is made, so the two runs never
    // exist side by side.
    engine_.reset();
    EngineConfig config = test::TestConfig();
    config.dataDir = dataDir_;
    engine_ = std::make_unique<Engine>(config);
    EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity) << "gravity belongs to the run";
    RaycastHit hit;
    // The old sphere lay straight on this ray at z = 10, so any hit would be a collider carried
    // over from the first run.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));

    auto* rb = GameObject::Create("Stone")->AddComponent<Rigidbody>();
    // Stepped by hand with half a second, so the expected speed is exactly -9.81 * 0.5 = -4.905
    // and does not depend on how many steps the loop would run.
    rb->Step(0.5f);
    EXPECT_FLOAT_EQ(rb->Velocity().y, -9.81f * 0.5f);
    log_.Clear();
    // A gravity that is not finite is refused: the value in force stays, with one warning.
    Physics::SetGravity({0, std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << log_.Dump();
}
