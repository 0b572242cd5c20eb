// Pooled projectiles on the simulated clock: resting until launched, a flight of `lifeTime`
// seconds and the way back to the pool, the collider's two states, and hits that hand the
// actions' changes to the target in order.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Rigidbody.h"
#include "tests/common/EngineFixture.h"
#include "trip/ChangeToTarget.h"
#include "trip/ProjectileAction.h"
#include "trip/ProjectileManager.h"
#include "trip/RigidBodyMovement.h"

using namespace engine;
using namespace PrismFramework::Projectile;

namespace {

// Follows projectiles from the pool through launch and flight back to the pool, and delivers hits
// to a target that records them. Make takes one from the manager, Aim gives it a speed and Lanuch
// starts the countdown; before the launch neither the velocity nor the life time has any effect.
// Running out of time parks the object again, and the next request gets the same one back at rest.
// The hit test calls the hit handler directly, so it needs no collision.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what << ": " << actual;
    EXPECT_NEAR(actual.y, expected.y, eps) << what << ": " << actual;
    EXPECT_NEAR(actual.z, expected.z, eps) << what << ": " << actual;
}

// Records every change it is given, with the position it came at.
class RecordingTarget : public IProjectileTarget {
public:
    struct Got {
        std::string message;
        Vector3 position;
        int data = 0;
    };
    // Stores -1 as the data when the change does not carry an int, so an unexpected type shows up
    // in the comparison. The entry is stored before the callback runs, so a callback that changes
    // the projectile cannot affect what was recorded.
    void DoChange(const std::shared_ptr<IChangeToTarget>& change) override {
        const auto* typed = dynamic_cast<const ChangeToTarget<int>*>(change.get());
        got.push_back({change->Message(), change->Position(), typed ? typed->Data() : -1});
        if (onChange) onChange();
    }
    Vector3 GetPosition() const override { return transform().Position(); }

    std::vector<Got> got;
    std::function<void()> onChange;
};

// Packs the pairs into one action, keeping their order, which the hit test relies on.
std::shared_ptr<ProjectileAction> ActionOf(std::vector<std::pair<std::string, int>> changes) {
    std::vector<std::shared_ptr<IChangeToTarget>> list;
    for (auto& [message, data] : changes) list.push_back(std::make_shared<ChangeToTarget<int>>(message, data));
    return std::make_shared<ProjectileAction>(std::move(list));
}

class ProjectileTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* g = GameObject::Create("Bolt");
        template_ = g->AddComponent<Projectile>();
        g->AddComponent<SphereCollider>();
        // The template itself stays out of play; the manager makes the projectiles in use from it.
        g->SetActive(false);
    }
    Projectile* Make(Vector3 at = {}, Quaternion turn = Quaternion::identity()) {
        // A null result is only recorded as a failure here and is still returned to the test.
        Projectile* p = ProjectileManager::Instance().Creat(template_, at, turn);
        EXPECT_NE(p, nullptr) << log_.Dump();
        return p;
    }
    // A projectile aimed along +z at `speed`.
    static void Aim(Projectile& p, float speed) {
        // The maximum has to come first, since a velocity set under the initial maximum of 0 would
        // be cut to zero.
        p.Movement()->SetMaxSpeed(speed);
        p.Movement()->SetVelocity({0, 0, speed});
    }
    static bool Parked(Projectile& p) {
        // The pool's waiting entries are references, so each is resolved and compared by address.
        const auto& waiting = p.GetManager()->UnUse();
        for (const auto& w : waiting)
            if (w.Get() == &p) return true;
        return false;
    }

    Projectile* template_ = nullptr;
};

TEST_F(ProjectileTest, ANeverLaunchedProjectileNeitherMovesNorExpires) {
    Projectile* p = Make({1, 2, 3});
    ASSERT_NE(p->Movement(), nullptr) << "a projectile is handed out with a movement";
    // Given a speed on purpose: staying in place must come from not being launched, not from
    // having no velocity.
    Aim(*p, 4);
    ASSERT_NE(p->Collider(), nullptr);
    EXPECT_TRUE(p->Collider()->IsTrigger()) << "a trigger while not launched";

    // Two seconds beyond the life time, so an expiry that ran without a launch would show.
    E().RunFor(p->lifeTime + 2);
    EXPECT_TRUE(p->gameObject().ActiveSelf());
    EXPECT_FALSE(Parked(*p));
    ExpectNear(p->transform().Position(), {1, 2, 3}, "where it was put");
    EXPECT_FALSE(p->IsLanuched());
}

TEST_F(ProjectileTest, ALaunchedProjectileFliesForItsLifeTimeThenReturnsToItsPool) {
    Projectile* p = Make({0, 1, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_LT(Quaternion::Angle(p->transform().Rotation(), Quaternion::Euler(0, 90, 0)), 0.01f) << "turned";
    // The velocity is in world axes: although the projectile is turned by 90°, it is expected to
    // travel along z.
    Aim(*p, 2);
    // Set before the launch, which copies it into the countdown.
    p->lifeTime = 1.5f;
    p->Lanuch();
    EXPECT_FALSE(p->Collider()->IsTrigger()) << "solid while launched";
    EXPECT_FLOAT_EQ(p->time, 1.5f);

    // One second at speed 2 gives z = 2 and leaves 1.5 - 1 = 0.5 s of life.
    E().RunFor(1);
    EXPECT_TRUE(p->gameObject().ActiveSelf());
    ExpectNear(p->transform().Position(), {0, 1, 2}, "the object follows its movement", 0.05f);
    EXPECT_NEAR(p->time, 0.5f, 0.02f);

    auto* passed = GameObject::Create("Passed")->AddComponent<RecordingTarget>();
    // Added in mid-flight so the check below can show that the way back to the pool empties the
    // list.
    p->ignore.push_back(passed);
    ASSERT_TRUE(E().RunUntil([&] { return Parked(*p); }, 1)) << "back in its pool after its life";
    EXPECT_FALSE(p->gameObject().ActiveSelf());
    EXPECT_FALSE(p->IsLanuched());
    EXPECT_TRUE(p->Collider()->IsTrigger());
    EXPECT_TRUE(p->ignore.empty());

    // Reused: at rest where it is put this time, not where the last flight ended.
    Projectile* again = Make({5, 0, 0});
    EXPECT_EQ(again, p) << "the pool hands the same projectile out again";
    ExpectNear(again->transform().Position(), {5, 0, 0}, "placed");
    ExpectNear(again->Movement()->Position(), {5, 0, 0}, "the movement starts there");
    ExpectNear(again->Movement()->Velocity(), {0, 0, 0}, "at rest");
    // The last flight's velocity and countdown must not carry over, so the reused projectile stays
    // put for half a second.
    E().RunFor(0.5);
    ExpectNear(again->transform().Position(), {5, 0, 0}, "and waits for its launch");
}

TEST_F(ProjectileTest, PausedGameTimeHoldsTheFlight) {
    Projectile* p = Make();
    Aim(*p, 1);
    p->Lanuch();
    // At scale 0 frames still run but game time stands still, so neither the countdown nor the
    // position may change.
    Time::SetTimeScale(0);
    E().RunFor(5);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(p->time, p->lifeTime);
    ExpectNear(p->transform().Position(), {0, 0, 0}, "held");
    EXPECT_TRUE(p->IsLanuched());
}

TEST_F(ProjectileTest, ATemplateWithABodyFliesByItsBody) {
    // The body is added to the template before the projectile is made, since it decides which kind
    // of movement the projectile gets. Gravity is off so that z alone changes.
    Rigidbody* body = template_->gameObject().AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    Projectile* p = Make({0, 0, 0});
    ASSERT_NE(dynamic_cast<RigidBodyMovement*>(p->Movement()), nullptr);
    Aim(*p, 3);
    p->Lanuch();
    E().RunFor(1);
    // The tolerance of 0.1 is about 0.03 s of flight at speed 3, room for the physics steps not
    // ending exactly on the second.
    ExpectNear(p->transform().Position(), {0, 0, 3}, "moved by the physics steps", 0.1f);
}

TEST_F(ProjectileTest, AHitDeliversEveryActionsChangesInOrderAtTheHitPoint) {
    Projectile* p = Make();
    p->SetAction(ActionOf({{"ignored", 0}}));
    p->SetAction(ActionOf({{"damage", 5}, {"slow", 2}}));
    // The "ignored" action was replaced by the second call, and the null is dropped here, which
    // leaves two actions with three changes.
    p->AddActions({ActionOf({{"burn", 1}}), nullptr});
    ASSERT_EQ(p->GetAction().size(), 2u) << "SetAction replaces, an empty action is left out";
    p->GetAction().clear();
    EXPECT_EQ(p->GetAction().size(), 2u) << "GetAction is a copy";

    auto* target = GameObject::Create("Target")->AddComponent<RecordingTarget>();
    // A target that re-arms the projectile while it is hit gets this hit's actions only.
    target->onChange = [&] { p->SetAction(ActionOf({{"late", 9}})); };
    // The callback replaces the actions at each of the three changes, yet "slow" and "burn" still
    // arrive, so the hit has to work from the list as it stood at the start.
    p->OnHitEnter(*target, {1, 2, 3});

    ASSERT_EQ(target->got.size(), 3u);
    const char* expected[] = {"damage", "slow", "burn"};
    const int data[] = {5, 2, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(target->got[i].message, expected[i]);
        EXPECT_EQ(target->got[i].data, data[i]);
        ExpectNear(target->got[i].position, {1, 2, 3}, expected[i]);
    }

    // Stops the re-arming, so the second hit delivers just what the first one left behind: a
    // single "late".
    target->onChange = nullptr;
    target->got.clear();
    p->OnHitEnter(*target, {0, 0, 7});
    ASSERT_EQ(target->got.size(), 1u);
    EXPECT_EQ(target->got[0].message, "late");
    ExpectNear(target->got[0].position, {0, 0, 7}, "the next hit's point");
}

TEST_F(ProjectileTest, ALifeTimeThatIsNotFiniteFallsBackToTheDefault) {
    Projectile* p = Make();
    // Comparisons with NaN are false, so a countdown starting from it would never be found to have
    // run out.
    p->lifeTime = std::numeric_limits<float>::quiet_NaN();
    p->Lanuch();
    EXPECT_FLOAT_EQ(p->time, Projectile::kDefaultLifeTime);
    EXPECT_TRUE(log_.Contains("life time")) << log_.Dump();
    // Half a second beyond the default leaves room for the frame on which the projectile is
    // parked.
    ASSERT_TRUE(E().RunUntil([&] { return Parked(*p); }, Projectile::kDefaultLifeTime + 0.5));
}

}  // namespace
