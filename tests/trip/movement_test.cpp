// Movement integrated in code and on a physics body: the integration step, the speed limits,
// angles in degrees, look-at, and input that is not usable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Rigidbody.h"
#include "tests/common/EngineFixture.h"
#include "trip/Movement.h"
#include "trip/RigidBodyMovement.h"

using namespace engine;

namespace {

// Checks movement computed by hand against two implementations: Movement, which integrates
// position and angle itself, and RigidBodyMovement, which hands everything to a physics body. Both
// start with maximum speeds of 0, so a test has to raise the maximum before it sets a velocity, or
// the velocity is cut to nothing. Movement shows its result right after Update, while a body that
// is not kinematic has to take a physics step first. Angles are in degrees at the interface and in
// radians on the body.
constexpr float kEps = 1e-4f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares each component by itself, so a failure names the axis. Callers pass a wider tolerance
// for values that went through a rotation, which loses some precision.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what << ": " << actual;
    EXPECT_NEAR(actual.y, expected.y, eps) << what << ": " << actual;
    EXPECT_NEAR(actual.z, expected.z, eps) << what << ": " << actual;
}

// --- Movement -------------------------------------------------------------------------------

TEST(MovementTest, UpdateAddsVelocityTimesTPlusHalfTheAccelerationTimesTSquaredThenSpeedsUp) {
    Movement m;
    m.SetMaxSpeed(100);
    m.SetPosition({1, 0, 0});
    m.SetVelocity({1, 2, 0});
    m.SetAccelerate({0, -10, 4});
    // With t = 0.5, x is 1 + 1 × 0.5 = 1.5, y is 2 × 0.5 - 10 × 0.25 / 2 = -0.25 and z is 4 × 0.25
    // / 2 = 0.5. The position uses the velocity from before the step; only then does y speed go
    // from 2 to 2 - 5 = -3.
    m.Update(0.5f);
    ExpectNear(m.Position(), {1.5f, 1 - 1.25f, 0.5f}, "position");
    ExpectNear(m.Velocity(), {1, -3, 2}, "velocity after the step");

    // The sped-up velocity is held to the maximum.
    m.SetMaxSpeed(5);
    m.SetVelocity({0, 0, 4});
    m.SetAccelerate({0, 0, 10});
    // The step would bring the speed to 4 + 10 = 14, and the maximum cuts it to 5.
    m.Update(1);
    ExpectNear(m.Velocity(), {0, 0, 5}, "velocity held to max speed");
}

TEST(MovementTest, VelocitiesAreHeldToTheirMaximaWhichStartAtZero) {
    // The vector (3, 4, 0) has length 5, so a maximum of 2 scales it by 2 / 5 to (1.2, 1.6, 0).
    // The tiny vector must come out as zero and not as the result of a division by almost nothing.
    const struct {
        float max;
        Vector3 in, out;
    } cases[] = {
        {2, {3, 4, 0}, {1.2f, 1.6f, 0}},  // scaled to the maximum
        {10, {3, 4, 0}, {3, 4, 0}},       // below it: unchanged
        {0, {3, 4, 0}, {0, 0, 0}},        // the initial maximum stops everything
        {0, {1e-6f, 0, 0}, {0, 0, 0}},    // no direction left
    };
    for (const auto& c : cases) {
        Movement m;
        m.SetMaxSpeed(c.max);
        m.SetVelocity(c.in);
        ExpectNear(m.Velocity(), c.out, "velocity");
        // The same table serves the angular side at ten times the size: (30, 40, 0) under a
        // maximum of 20 becomes (12, 16, 0).
        m.SetMaxAngleSpeed(c.max * 10);
        m.SetAngleVelocity(c.in * 10);
        ExpectNear(m.AngleVelocity(), c.out * 10, "angular velocity");
    }

    Movement fresh;
    fresh.SetVelocity({1, 0, 0});
    fresh.SetAngleVelocity({0, 90, 0});
    EXPECT_EQ(fresh.Speed(), 0) << "max speed starts at 0";
    EXPECT_EQ(fresh.AngleSpeed(), 0) << "max angular speed starts at 0";

    // Lowering a maximum holds the current velocity to it at once.
    Movement m;
    m.SetMaxSpeed(10);
    m.SetVelocity({3, 4, 0});
    // No velocity is set after this, so the setter itself has to apply the new limit.
    m.SetMaxSpeed(2);
    ExpectNear(m.Velocity(), {1.2f, 1.6f, 0}, "after lowering the maximum");
}

TEST(MovementTest, SpeedKeepsTheDirectionAndLeavesARestingMovementAtRest) {
    Movement m;
    m.SetMaxSpeed(20);
    // A resting movement has no direction to scale, so asking for a speed leaves it at zero
    // instead of choosing an axis.
    m.SetSpeed(5);
    ExpectNear(m.Velocity(), {0, 0, 0}, "resting");
    m.SetVelocity({3, 4, 0});
    // The direction (0.6, 0.8, 0) times 10 gives (6, 8, 0).
    m.SetSpeed(10);
    ExpectNear(m.Velocity(), {6, 8, 0}, "same direction, new speed");
    m.SetSpeed(50);
    EXPECT_NEAR(m.Speed(), 20, kEps) << "held to the maximum";

    m.SetMaxAngleSpeed(90);
    m.SetAngleSpeed(45);
    EXPECT_EQ(m.AngleSpeed(), 0) << "a resting turn stays at rest";
    m.SetAngleVelocity({0, 0, 30});
    m.SetAngleSpeed(60);
    ExpectNear(m.AngleVelocity(), {0, 0, 60}, "angular speed");
}

TEST(MovementTest, AnglesAreDegreesInZeroTo360AndTurnWithTheAngularVelocity) {
    Movement m;
    // Angles are read back within one turn: -90 + 360 = 270, and 370 - 360 = 10 below.
    m.SetEulerAngle({0, -90, 0});
    ExpectNear(m.EulerAngle(), {0, 270, 0}, "negative angle wrapped", 1e-2f);
    m.SetEulerAngle({0, 370, 0});
    ExpectNear(m.EulerAngle(), {0, 10, 0}, "angle past a full turn", 1e-2f);

    m.SetEulerAngle({0, 0, 0});
    m.SetMaxAngleSpeed(360);
    m.SetAngleVelocity({0, 90, 0});
    m.Update(1);
    ExpectNear(m.EulerAngle(), {0, 90, 0}, "a second at 90°/s", 1e-2f);
    ExpectNear(m.Rotation() * Vector3::forward(), Vector3::right(), "forward now points right", 1e-3f);
    // Three more seconds at 90°/s complete the turn, 90 + 270 = 360.
    m.Update(3);
    const Vector3 e = m.EulerAngle();
    // Rounding can leave the angle just above 0 or just below 360, and both mean the same heading.
    EXPECT_TRUE(e.y < 1e-2f || e.y > 360 - 1e-2f) << "a full turn is back at 0: " << e;

    Movement spin;
    spin.SetMaxAngleSpeed(100);
    spin.SetAngleAccelerate({0, 20, 0});
    // From rest, one second at 20°/s² turns 20 / 2 = 10° and leaves a speed of 20°/s.
    spin.Update(1);
    ExpectNear(spin.EulerAngle(), {0, 10, 0}, "half the angular acceleration", 1e-2f);
    ExpectNear(spin.AngleVelocity(), {0, 20, 0}, "angular velocity after the step");
}

TEST(MovementTest, LookAtTurnsForwardOntoTheDirectionWithTheGivenUp) {
    Movement m;
    m.LookAt({1, 0, 0});
    ExpectNear(m.Rotation() * Vector3::forward(), {1, 0, 0}, "forward", 1e-3f);
    ExpectNear(m.Rotation() * Vector3::up(), {0, 1, 0}, "world up by default", 1e-3f);
    // The up vector is at right angles to the new direction, so it can be met exactly along with
    // the forward one.
    m.LookAt({0, 0, 1}, {1, 0, 0});
    ExpectNear(m.Rotation() * Vector3::forward(), {0, 0, 1}, "forward", 1e-3f);
    ExpectNear(m.Rotation() * Vector3::up(), {1, 0, 0}, "the given up", 1e-3f);
}

TEST(MovementTest, InputThatIsNotUsableChangesNothingAndSaysSo) {
    LogCapture log;
    Movement m;
    m.SetMaxSpeed(10);
    // A valid velocity other than zero comes first, so that a rejected call can be told from one
    // that reset it.
    m.SetVelocity({1, 0, 0});
    m.SetVelocity({kNaN, 0, 0});
    m.SetPosition({0, kNaN, 0});
    // This and each of the other five unusable inputs, NaN and negative time steps and the zero
    // direction among them, must give one warning, six in total.
    m.SetMaxSpeed(std::numeric_limits<float>::infinity());
    m.Update(kNaN);
    m.Update(-1);
    m.LookAt({0, 0, 0});
    ExpectNear(m.Velocity(), {1, 0, 0}, "velocity kept");
    ExpectNear(m.Position(), {0, 0, 0}, "position kept");
    EXPECT_EQ(m.MaxSpeed(), 10);
    EXPECT_EQ(m.Rotation(), Quaternion::identity()) << "a zero look direction keeps the rotation";
    EXPECT_EQ(log.Count(LogLevel::Warning), 6) << log.Dump();

    // A negative maximum is finite, so it is raised to 0 instead of being refused as infinity was.
    m.SetMaxSpeed(-3);
    EXPECT_EQ(m.MaxSpeed(), 0) << "a negative maximum is 0";
    ExpectNear(m.Velocity(), {0, 0, 0}, "and holds the velocity to it");
}

// --- RigidBodyMovement ----------------------------------------------------------------------

class RigidBodyMovementTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* g = GameObject::Create("Body");
        body_ = g->AddComponent<Rigidbody>();
        // Gravity and angular drag would change the velocities between steps and blur the exact
        // values expected below.
        body_->SetUseGravity(false);
        body_->SetAngularDrag(0);
    }
    // Frames until the body has taken `steps` more physics steps.
    void RunSteps(int steps) {
        // Counts the body's physics steps and not frames, which need not match one to one. A
        // timeout fails the test but returns only from this helper.
        const int until = body_->StepCount() + steps;
        ASSERT_TRUE(E().RunUntil([&] { return body_->StepCount() >= until; }, 1));
    }

    Rigidbody* body_ = nullptr;
};

TEST_F(RigidBodyMovementTest, VelocitiesAreTheBodysHeldToTheMaximaAndAnglesAreDegrees) {
    RigidBodyMovement m(*body_);
    m.SetVelocity({3, 4, 0});
    ExpectNear(body_->Velocity(), {0, 0, 0}, "max speed starts at 0");
    m.SetMaxSpeed(2);
    // The velocity has to be set again: the first call was cut to zero, and raising the maximum
    // does not bring it back.
    m.SetVelocity({3, 4, 0});
    ExpectNear(body_->Velocity(), {1.2f, 1.6f, 0}, "body velocity");
    EXPECT_NEAR(m.Speed(), 2, kEps);

    m.SetMaxAngleSpeed(90);
    // The limit of 90 halves the requested 180°/s, and the body receives it as π / 2 radians per
    // second.
    m.SetAngleVelocity({0, 180, 0});
    ExpectNear(body_->AngularVelocity(), {0, Mathf::PI / 2, 0}, "radians on the body");
    ExpectNear(m.AngleVelocity(), {0, 90, 0}, "degrees at the interface");
    m.SetMaxAngleSpeed(45);
    ExpectNear(m.AngleVelocity(), {0, 45, 0}, "lowered maximum re-applied");
}

TEST_F(RigidBodyMovementTest, AKinematicBodyIsPlacedAtOnceAnyOtherAtItsNextStep) {
    RigidBodyMovement m(*body_);
    const Quaternion turned = Quaternion::Euler(0, 90, 0);

    // Position and rotation are both only requested here; the body shows them after the step
    // below.
    m.SetPosition({1, 2, 3});
    m.SetRotation(turned);
    ExpectNear(body_->transform().Position(), {0, 0, 0}, "a moving body waits for its step");
    RunSteps(1);
    ExpectNear(body_->transform().Position(), {1, 2, 3}, "moved by the step");
    EXPECT_LT(Quaternion::Angle(body_->transform().Rotation(), turned), 0.01f);

    body_->SetIsKinematic(true);
    // No step is run after these calls, so the transform has to follow within the call.
    m.SetPosition({-1, 0, 0});
    m.LookAt({0, 0, -1});
    ExpectNear(body_->transform().Position(), {-1, 0, 0}, "kinematic: at once");
    ExpectNear(body_->transform().Rotation() * Vector3::forward(), {0, 0, -1}, "looking back", 1e-3f);
}

TEST_F(RigidBodyMovementTest, UpdateGivesTheBodyTheAccelerationsAsVelocityChanges) {
    RigidBodyMovement m(*body_);
    m.SetAccelerate({0, 0, 10});
    m.SetAngleAccelerate({0, 180, 0});
    // Half a second of 10 gives 5, and half a second of 180°/s² gives 90°/s. The maxima are still
    // 0 here, so the velocity changes Update hands to the body are not held to them.
    m.Update(0.5f);
    RunSteps(1);
    ExpectNear(body_->Velocity(), {0, 0, 5}, "accelerate × t");
    ExpectNear(m.AngleVelocity(), {0, 90, 0}, "angleAccelerate × t, in degrees", 1e-2f);
}

TEST_F(RigidBodyMovementTest, AMovementWhoseBodyIsGoneReadsRestAndWarnsOnce) {
    RigidBodyMovement m(*body_);
    Destroy(&body_->gameObject());
    E().Step();
    // Clears whatever was logged before, so the count covers only the calls on the body that is
    // gone: several calls, one warning.
    log_.Clear();
    m.SetMaxSpeed(5);
    m.SetVelocity({1, 0, 0});
    m.Update(0.1f);
    ExpectNear(m.Velocity(), {0, 0, 0}, "velocity");
    EXPECT_EQ(m.Rotation(), Quaternion::identity());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << log_.Dump();
}

}  // namespace
