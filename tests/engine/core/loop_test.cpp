// The loop's order inside a fixed step and its frame hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class FixedRecorder : public Behaviour {
public:
    Events* events = nullptr;

protected:
    void FixedUpdate() override { events->push_back("FixedUpdate"); }
};

class LoopTest : public test::EngineTest {};

// A behaviour enabled before the game's tick was hooked still runs after it: the order is the
// phase's, not the order things were made in.
TEST_F(LoopTest, EachFixedStepRunsPhysicsWaitsTheGameTickThenFixedUpdate) {
    E().GetTime().fixedDeltaTime = 1.0f / 60.0f;  // one step per frame
    Events events;
    GameObject::Create("early")->AddComponent<FixedRecorder>()->events = &events;
    TaskScope owner;
    Connection tick = E().AddHook(FramePhase::FixedTick, owner, [&] { events.push_back("tick"); });
    Connection physics = E().AddHook(FramePhase::FixedStep, owner, [&] { events.push_back("physics"); });
    owner.Run([&]() -> Task<> {
        for (;;) {
            co_await NextFixedStep();
            events.push_back(Time::InFixedStep() ? "wait" : "wait outside the step");
        }
    }).Forget();
    E().RunFrames(2);
    EXPECT_EQ(events, (Events{"physics", "wait", "tick", "FixedUpdate", "physics", "wait", "tick", "FixedUpdate"}));
}

TEST_F(LoopTest, HookRunsUntilItsConnectionGoesOrItsOwnerDies) {
    int byConnection = 0, byObject = 0, byScope = 0;
    TaskScope scope;
    GameObject* object = GameObject::Create("owner");
    Connection a = E().AddHook(FramePhase::Tween, scope, [&] { ++byConnection; });
    Connection b = E().AddHook(FramePhase::Tween, *object, [&] { ++byObject; });
    Connection c = E().AddHook(FramePhase::Tween, scope, [&] { ++byScope; });
    E().Step();
    EXPECT_EQ(byConnection + byObject + byScope, 3);
    EXPECT_TRUE(b.Connected());

    a.Disconnect();
    Destroy(object);
    E().Step();
    EXPECT_EQ(byConnection, 1) << "a disconnected hook is not called";
    EXPECT_EQ(byObject, 1) << "a hook whose owner was destroyed is not called";
    EXPECT_FALSE(b.Connected());
    EXPECT_EQ(E().GetLoop().HookCount(FramePhase::Tween), 1u) << "dead hooks are let go at the frame's end";

    scope.CancelAll();
    E().Step();
    EXPECT_EQ(byScope, 2) << "nor one whose scope was cancelled";

    Connection never = E().AddHook(FramePhase::Tween, Owner(), [&] { ++byScope; });
    E().Step();
    EXPECT_EQ(byScope, 2) << "an empty owner is never alive";
}

// Hooks that change the list while it is walked: the walk keeps its length, and what it let
// go of stays in memory until the walk ends.
TEST_F(LoopTest, HooksChangedDuringTheWalkTakeEffectSafely) {
    Events events;
    TaskScope owner;
    Connection first, second, added;
    first = E().AddHook(FramePhase::EndOfFrame, owner, [&] {
        events.push_back("first");
        first.Disconnect();  // its own closure, still running
        second.Disconnect();
        events.push_back(Str("first still has ", events.size()));
        added = E().AddHook(FramePhase::EndOfFrame, owner, [&] { events.push_back("added"); });
    });
    second = E().AddHook(FramePhase::EndOfFrame, owner, [&] { events.push_back("second"); });
    E().Step();
    EXPECT_EQ(events, (Events{"first", "first still has 1"})) << "the one added waits for the next pass";
    E().Step();
    EXPECT_EQ(events, (Events{"first", "first still has 1", "added"}));
    EXPECT_EQ(E().GetLoop().HookCount(FramePhase::EndOfFrame), 1u);
}

TEST(LoopShutdownTest, ConnectionsOutliveTheLoopSafely) {
    Log::SetConsoleEnabled(false);
    Connection kept;
    TaskScope owner;
    {
        Engine e(test::TestConfig());
        kept = e.AddHook(FramePhase::Input, owner, [] {});
        EXPECT_TRUE(kept.Connected());
    }
    EXPECT_FALSE(kept.Connected()) << "the loop that held it is gone";
    kept.Disconnect();
    Log::SetConsoleEnabled(true);
}

// A scale that is not finite would stop game time for good; the loop keeps the last good one.
TEST_F(LoopTest, TimeScaleThatIsNotFiniteKeepsTheLastGoodOne) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(0.5f);
        E().Step();
        log_.Clear();
        E().GetTime().timeScale = bad;
        double before = Time::TimeSinceStart();
        E().Step();
        EXPECT_EQ(Time::TimeScale(), 0.5f);
        EXPECT_NEAR(Time::TimeSinceStart() - before, 0.5 / 60, 1e-9);
        EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
    }
}

}  // namespace
