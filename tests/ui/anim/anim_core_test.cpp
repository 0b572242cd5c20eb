// The own tween engine's animations: timing, curves, loops, pause, kill, pooling and tasks,
// on a simulated 60 fps clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "tests/common/GameFixture.h"
#include "ui/anim/MiniAnimate.h"

using namespace MiniAnimation;
using engine::Str;

namespace {

// Length of one simulated frame in seconds, from which the tests work out the value expected after
// a number of steps.
constexpr float kDt = 1.0f / 60;

// Tests count frames with one rule in mind: the first update runs at timer 0, so after n updates
// the timer stands at n - 1 frames.
class AnimCore : public test::GameTest {
protected:
    // A float that records every value written to it.
    struct Traced {
        float value = 0;
        std::vector<float> writes;
        // Declared last, so it is destroyed first, while value and writes still exist for the
        // lambdas that refer to them.
        engine::TaskScope owner;  // the animations and callbacks of this value
        // Both lambdas capture this, so a Traced must stay at its address for as long as its
        // animation can run.
        MiniAnim To(float target, float duration, MiniCurve curve = MiniCurve::None) {
            return MiniAnimate::MiniTo(owner, [this] { return value; },
                                       [this](float v) {
                                           value = v;
                                           writes.push_back(v);
                                       },
                                       target, duration, curve);
        }
    };
    // Count taken after the base SetUp, so animations already in use by then don't disturb the
    // tests. They compare against this number, not against zero.
    int baseInUse_ = 0;
    void SetUp() override {
        test::GameTest::SetUp();
        baseInUse_ = MiniAnimate::InUseCount();
    }
};

// Reads the value only after the await resumes, so the recorded text shows whether the target had
// been written by the time the task resolved. The events and value pointers must outlive the
// coroutine.
engine::Task<> AwaitInto(engine::Task<bool> task, std::vector<std::string>* events, const float* value) {
    bool result = co_await task;
    events->push_back(Str("task ", result, " value ", *value));
}

}  // namespace

TEST_F(AnimCore, StartsAtTheNextUpdateAndStepsOncePerFrame) {
    Traced x;
    x.value = 3;
    MiniAnim anim = x.To(10, 0.5f);
    EXPECT_TRUE(x.writes.empty()) << "no step inside MiniTo";
    x.value = 5;  // the start is read at the first update, not at the call
    anim.SetCurve(MiniCurve::Linear);
    E().Step();
    ASSERT_EQ(x.writes.size(), 1u);
    EXPECT_FLOAT_EQ(x.value, 5) << "the first step writes the start";
    E().Step();
    // The second step is at timer 1/60 s of 0.5 s, a thirtieth of the way from 5 to 10, so about
    // 5.167.
    EXPECT_NEAR(x.value, 5 + 5 * kDt / 0.5f, 1e-4);
    // This makes 30 updates in all, with the timer at 29 frames or about 0.483 s, just short of
    // the end. The four frames after it carry the timer past 0.5 s.
    E().RunFrames(28);
    EXPECT_FALSE(anim.Task().IsDone());
    E().RunFrames(4);
    EXPECT_TRUE(anim.Task().IsDone());
    EXPECT_EQ(x.value, 10) << "the end writes the exact target";
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_) << "back in the pool";
}

TEST_F(AnimCore, LaterSetCurveWinsOverTheCurveOfMiniTo) {
    Traced x;
    x.To(1, 1, MiniCurve::InQuad).SetCurve(MiniCurve::OutQuad);
    // Half of the 1 s duration. InQuad would give 0.25 here and OutQuad gives 0.75, so the value
    // tells which curve was used.
    E().RunFrames(31);  // timer of the last step 0.5 s
    EXPECT_NEAR(x.value, 0.75f, 1e-3) << "OutQuad at 1/2";
}

TEST_F(AnimCore, ZeroDurationJumpsToTheTargetAtTheFirstUpdate) {
    Traced x;
    int completed = 0;
    MiniAnim anim = x.To(4, 0);
    engine::Connection done = anim.RegisterCompleted(x.owner, [&] { ++completed; });
    engine::Task<bool> task = anim.Task();
    E().Step();
    // The start value 0 is never written: with no duration, the single write is the target itself.
    EXPECT_EQ(x.writes, std::vector<float>{4}) << "no step in between";
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(completed, 1);
}

// The two recorded events pin the order. The task sees the value already at 10, and the callback
// still counts its animation as in use, so the return to the pool comes after both.
TEST_F(AnimCore, CompletionOrderIsTargetTaskCallbacksPool) {
    Traced x;
    std::vector<std::string> events;
    MiniAnim anim = x.To(10, 0.1f);
    AwaitInto(anim.Task(), &events, &x.value).Forget();
    engine::Connection done = anim.RegisterCompleted(x.owner, [&] {
        events.push_back(Str("callback in use ", MiniAnimate::InUseCount() - baseInUse_));
    });
    E().RunFrames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"task 1 value 10", "callback in use 1"}));
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
    EXPECT_FALSE(anim.IsAlive());
    EXPECT_TRUE(anim.Task().Result()) << "a stale handle still answers how its use ended";
}

TEST_F(AnimCore, ResetStartLoopsJumpBackAndCompleteOnce) {
    Traced x;
    int completed = 0;
    // The loop count is the number of repeats after the first pass, so 2 gives three passes and
    // two jumps back, while the completed callback fires once for the whole run.
    engine::Connection done =
        x.To(10, 0.1f).SetLoops(2, LoopType::ResetStart).RegisterCompleted(x.owner, [&] { ++completed; });
    E().RunFrames(40);
    int jumpsBack = 0;
    // Within a pass the values only rise from 0 to 10, so a drop of more than 1 can only be a
    // restart.
    for (size_t i = 1; i < x.writes.size(); ++i)
        if (x.writes[i] < x.writes[i - 1] - 1) ++jumpsBack;
    EXPECT_EQ(jumpsBack, 2) << "three passes";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(x.value, 10);
}

TEST_F(AnimCore, YoyoRunsBackAndStillEndsOnTheTarget) {
    Traced x;
    MiniAnim anim = x.To(10, 0.1f).SetLoops(1, LoopType::Yoyo);
    E().RunFrames(30);
    ASSERT_TRUE(anim.Task().IsDone());
    // Forward ramp, the turn writes the start, the reversed pass starts at the far end...
    size_t turn = 1;
    while (turn < x.writes.size() && x.writes[turn] >= x.writes[turn - 1]) ++turn;
    // Guards the fixed offsets read below, which would run past the end if the turn were missing
    // or came too late.
    ASSERT_LT(turn + 2, x.writes.size());
    EXPECT_EQ(x.writes[turn], 0) << "restart writes the start value";
    EXPECT_EQ(x.writes[turn + 1], 10) << "first backward step: GetPer(1) of the way";
    // The last write is left out because the completion jumps up to 10, against the falling run.
    for (size_t i = turn + 2; i + 1 < x.writes.size(); ++i) EXPECT_LT(x.writes[i], x.writes[i - 1]);
    // The pass lasts six frames. Five frames into the way back the linear value is 10 · (1 - 5/6),
    // about 1.67.
    EXPECT_LT(x.writes[x.writes.size() - 2], 2) << "ran back towards the start";
    EXPECT_EQ(x.writes.back(), 10) << "the completion always writes the target";
}

TEST_F(AnimCore, EndlessYoyoNeverCompletes) {
    Traced x;
    MiniAnim anim = x.To(10, 0.1f).SetLoops(-1, LoopType::Yoyo);
    // 100 frames are about 1.67 s, some sixteen times the 0.1 s pass, so three backward turns are
    // reached with plenty to spare.
    E().RunFrames(100);
    EXPECT_FALSE(anim.Task().IsDone());
    int turnsAtStart = 0;
    for (size_t i = 1; i < x.writes.size(); ++i)
        if (x.writes[i] == 10 && x.writes[i - 1] == 0) ++turnsAtStart;
    EXPECT_GE(turnsAtStart, 3) << "every other turn runs backwards from the far end";
    // A loop count of -1 never ends by itself, so the test has to stop the animation.
    anim.Kill();
}

TEST_F(AnimCore, TimeScaleZeroHoldsScaledButNotUnscaledAnimations) {
    Traced scaled, unscaled;
    engine::Time::SetTimeScale(0);
    MiniAnim a = scaled.To(10, 0.2f);
    MiniAnim b = unscaled.To(10, 0.2f).SetUnscaledTime();
    E().RunFrames(30);
    EXPECT_EQ(scaled.value, 0) << "game time stands still";
    EXPECT_FALSE(a.Task().IsDone());
    EXPECT_EQ(unscaled.value, 10);
    EXPECT_TRUE(b.Task().IsDone());
    // The scale is static state of engine::Time, not of one animation. Setting it back lets the
    // held animation run its full 0.2 s within the next 30 frames.
    engine::Time::SetTimeScale(1);
    E().RunFrames(30);
    EXPECT_EQ(scaled.value, 10);
}

TEST_F(AnimCore, PauseKeepsValueAndTimer) {
    Traced x;
    MiniAnim anim = x.To(10, 0.5f);
    E().RunFrames(10);  // last step at timer 9 frames
    const float stood = x.value;
    anim.Pause();
    // Had the timer kept running, these frames would have brought it to 29 and the next step to
    // the full 0.5 s. Held at 9 frames, the next step instead gives 10 · (10/60) / 0.5, about
    // 3.33.
    E().RunFrames(20);
    EXPECT_EQ(x.value, stood);
    EXPECT_TRUE(anim.IsPaused());
    anim.Resume();
    E().Step();
    EXPECT_NEAR(x.value, 10 * (10 * kDt) / 0.5f, 1e-3) << "continues where it stood";
    E().RunFrames(30);
    EXPECT_EQ(x.value, 10);
}

// A kill works in two stages. The task resolves to false at once, while the value, about 3.7 after
// ten frames, goes back to 1 and the animation returns to the pool at the next update. Kill(true)
// differs here only in the flag it leaves: it neither writes the target nor fires the completed
// callback.
TEST_F(AnimCore, KillWithAndWithoutCompleteResolvesFalseAndRestores) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill(false)");
        Traced x;
        x.value = 1;
        int completed = 0;
        MiniAnim anim = x.To(10, 0.5f);
        engine::Connection done = anim.RegisterCompleted(x.owner, [&] { ++completed; });
        engine::Task<bool> task = anim.Task();
        E().RunFrames(10);
        const float stood = x.value;
        anim.Kill(complete);
        ASSERT_TRUE(task.IsDone()) << "at once";
        EXPECT_FALSE(task.Result());
        EXPECT_EQ(anim.KillWithComplete(), complete) << "kept until the return to the pool";
        EXPECT_EQ(x.value, stood) << "the restore waits for the next update";
        E().Step();
        EXPECT_EQ(x.value, 1) << "back to where the pass began";
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(anim.IsAlive());
        EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
        // Longer than the whole 0.5 s duration, so any step or completion left over from the
        // killed pass would show.
        E().RunFrames(40);
        EXPECT_EQ(x.value, 1) << "the killed pass writes nothing more";
    }
}

TEST_F(AnimCore, EveryValueTypeReachesItsTarget) {
    int i = 0;
    double d = 0;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Color c{0, 0, 0, 0};
    engine::Quaternion q = engine::Quaternion::identity();
    struct Pair {
        float a, b;
    } p{0, 0};
    // Declared after the values its animations write through references, so it is destroyed before
    // them.
    engine::TaskScope owner;
    std::vector<MiniAnim> anims = {
        MiniAnimate::MiniTo(owner, [&] { return i; }, [&](int v) { i = v; }, 7, 0.2f, MiniCurve::OutBounce),
        MiniAnimate::MiniTo(owner, [&] { return d; }, [&](double v) { d = v; }, 2.5, 0.2f, MiniCurve::InOutSine),
        MiniAnimate::MiniTo(owner, [&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, {1, 2}, 0.2f),
        MiniAnimate::MiniTo(owner, [&] { return v3; }, [&](engine::Vector3 v) { v3 = v; }, {1, 2, 3}, 0.2f),
        MiniAnimate::MiniTo(owner, [&] { return v4; }, [&](engine::Vector4 v) { v4 = v; }, {1, 2, 3, 4}, 0.2f),
        MiniAnimate::MiniTo(owner, [&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color::red(), 0.2f,
                            MiniCurve::OutElastic),
        MiniAnimate::MiniTo(owner, [&] { return q; }, [&](engine::Quaternion v) { q = v; },
                            engine::Quaternion::Euler(0, 0, 90), 0.2f, MiniCurve::InBack),
        MiniAnimate::MiniToWith<Pair>(owner, [&] { return p; }, [&](Pair v) { p = v; },
                                      [](Pair s, Pair e, float t) { return Pair{s.a + (e.a - s.a) * t, s.b}; },
                                      Pair{3, 9}, 0.2f),
    };
    E().RunFrames(20);
    for (const MiniAnim& a : anims) EXPECT_TRUE(a.Task().Result());
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(v2, (engine::Vector2{1, 2}));
    EXPECT_EQ(v3, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(v4, (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(c, engine::Color::red());
    // The rotation is compared by angle, in degrees, unlike the other types, which must hit their
    // targets exactly.
    EXPECT_LT(engine::Quaternion::Angle(q, engine::Quaternion::Euler(0, 0, 90)), 0.01f);
    EXPECT_EQ(p.a, 3) << "the custom lerp's type";
    // The custom lerp returns s.b, so b stays 0 through the pass. It can become 9 only if the
    // completion writes the target rather than the lerp at factor 1.
    EXPECT_EQ(p.b, 9) << "the end writes the whole target";
}

TEST_F(AnimCore, FinishedAnimationsAreReused) {
    Traced x;
    MiniAnim first = x.To(1, 0);
    const int key = first.Key();
    E().Step();
    const int created = MiniAnimate::CreatedCount();
    // Both handles now refer to one pool object, yet first stays dead while second is alive, so a
    // handle is tied to one use of the object and not to the object alone.
    MiniAnim second = x.To(2, 0);
    EXPECT_EQ(second.Key(), key) << "the same pool object";
    EXPECT_EQ(MiniAnimate::CreatedCount(), created);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second.IsAlive());
    E().Step();
}

TEST_F(AnimCore, QuitKillsEveryAnimation) {
    Traced x;
    MiniAnim anim = x.To(1, 5);
    engine::Task<bool> task = anim.Task();
    // Three frames into a 5 s animation, so it is surely still running when the engine quits. The
    // task then resolves to false, as it does after a kill.
    E().RunFrames(3);
    E().Quit();
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}
