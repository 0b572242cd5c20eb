// Faults of the tween engine that are mended: each test shows the fault's scenario.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "tests/common/GameFixture.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace MiniAnimation;

namespace {

// Runs tweens and sequences into abnormal ends (a kill, a destroyed target, a handle kept past its
// use) and then checks three traces: the awaited result, the log counts and the values written.
// Time moves only when a test steps the engine, so anything asserted right after a call must have
// happened inside that call. The pool count read in SetUp is the shared baseline: a test that ends
// with the same count has given back its animations. Tests about reuse first assert equal keys,
// because without a reused pool object they would prove nothing.
class AnimFaults : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        // Read after the base SetUp, so whatever is in use by then is not taken for a leak later.
        baseInUse_ = MiniAnimate::InUseCount();
    }
    // x is captured by reference, so it must live for as long as the tween can still step.
    MiniAnim FloatTo(float& x, float target, float duration) {
        return MiniAnimate::MiniTo(owner_, [&x] { return x; }, [&x](float v) { x = v; }, target, duration);
    }
    int baseInUse_ = 0;
    engine::TaskScope owner_;
};

// Callers start *out at -1, which keeps three outcomes apart: -1 never resumed, 0 ended with
// false, 1 ended with true.
engine::Task<> AwaitResult(engine::Task<bool> task, int* out) { *out = (co_await task) ? 1 : 0; }

}  // namespace

TEST_F(AnimFaults, KilledSequenceResolvesItsTaskWithFalse) {
    float x = 0;
    int result = -1;
    auto seq = MiniAnimate::Sequence(owner_);
    seq->Append(FloatTo(x, 1, 1));
    seq->Excute();
    AwaitResult(seq->Task(), &result).Forget();
    E().RunFrames(5);
    // No frame runs between this and the check, so the awaiter has to resume inside Kill itself.
    seq->Kill();
    EXPECT_EQ(result, 0) << "the awaiter resumes with false instead of hanging";
}

TEST_F(AnimFaults, KillDuringAnIntervalEndsQuietly) {
    float x = 0;
    int result = -1;
    bool after = false;
    auto seq = MiniAnimate::Sequence(owner_);
    seq->AppendInterval(1).AppendAction([&] { after = true; }).Append(FloatTo(x, 1, 0.1f));
    seq->Excute();
    AwaitResult(seq->Task(), &result).Forget();
    E().RunFrames(10);
    seq->Kill();
    // The interval lasts 60 frames and the kill came after 10, so these 90 run well past the
    // moment when a surviving timer would fire the action.
    E().RunFrames(90);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(after);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Dump();
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << log_.Dump();
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}

TEST_F(AnimFaults, DestroyedTargetFailsOnceAndReturnsToThePool) {
    engine::GameObject* node = engine::GameObject::Create("mover");
    MiniAnim anim = TransformMiniExtension::MiniLocalMove(node->GetTransform(), {5, 0, 0}, 1);
    // Taken while the animation still runs; the next test asks for the task only after the
    // failure, so both orders are covered.
    engine::Task<bool> task = anim.Task();
    E().RunFrames(5);
    engine::Destroy(node);
    E().RunFrames(3);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(log_.Has("MiniAnim:执行Setter出错,可能是setter的目标对象被销毁,自动结束动画")) << log_.Dump();
    // Three frames ran since Destroy, so a count of 1 also shows that the failed animation is not
    // stepped again.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_) << "a failed animation goes back to the pool";
}

TEST_F(AnimFaults, DestroyedTargetBeforeTheFirstStepFailsTheSameWay) {
    engine::GameObject* node = engine::GameObject::Create("mover");
    MiniAnim anim = TransformMiniExtension::MiniScale(node->GetTransform(), 2.0f, 1);
    // No frame has run yet, so the target is gone before the animation has taken a single step.
    engine::Destroy(node);
    E().RunFrames(2);
    EXPECT_FALSE(anim.Task().Result());
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << log_.Dump();
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}

TEST_F(AnimFaults, RestoreAfterKillSkipsWhatThisUseNeverRecorded) {
    // The pool object's previous use recorded a's start; this use is killed before its first
    // step. The old restore would write a's start through a's setter.
    float a = 0, b = 0;
    // With a duration of 0 the next step both writes 10 and ends the animation, which frees its
    // pool object for the second use.
    MiniAnim first = FloatTo(a, 10, 0);
    E().Step();
    ASSERT_EQ(a, 10);
    MiniAnim second = FloatTo(b, 3, 1);
    ASSERT_EQ(second.Key(), first.Key()) << "the same pool object serves the second use";
    second.Kill();
    // A kill may write the start value back, and this step gives it the chance. Were the first
    // use's record still in force, a would return from 10 to 0.
    E().Step();
    EXPECT_EQ(a, 10) << "nothing written to the previous use's value";
    EXPECT_EQ(b, 0);
}

TEST_F(AnimFaults, RestoreAfterKillSkipsADestroyedTarget) {
    engine::GameObject* node = engine::GameObject::Create("mover");
    MiniAnim anim = TransformMiniExtension::MiniMoveX(node->GetTransform(), 4, 1);
    E().RunFrames(3);
    // Three steps have recorded a start to restore. No frame runs between the kill and Destroy, so
    // a restore left for the next step would meet a dead target.
    anim.Kill();
    engine::Destroy(node);
    E().RunFrames(2);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << log_.Dump();
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}

TEST_F(AnimFaults, StaleHandlesCannotReachTheNextUse) {
    float a = 0, b = 0;
    MiniAnim stale = FloatTo(a, 1, 0);
    E().Step();
    MiniAnim fresh = FloatTo(b, 1, 0.2f);
    ASSERT_EQ(fresh.Key(), stale.Key());
    // Each of these calls would show on the fresh animation if it got through: paused or looping
    // it would not be done after 20 frames, and killed its task would give false.
    stale.Pause();
    stale.SetCurve(MiniCurve::InElastic);
    stale.SetLoops(-1);
    stale.Kill();
    EXPECT_FALSE(stale.IsAlive());
    EXPECT_FALSE(fresh.IsPaused());
    engine::Task<bool> task = fresh.Task();
    E().RunFrames(20);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result()) << "the other caller's animation ran undisturbed";
    EXPECT_EQ(b, 1);
}

TEST_F(AnimFaults, RecycledNodesForgetTheirJoinedChildren) {
    // a gets c joined in a sequence; both finish and are reused as b and d. Killing b must
    // not reach d through a's old children.
    float x = 0, y = 0, p = 0, q = 0;
    MiniAnim a = FloatTo(x, 1, 0.1f);
    MiniAnim c = FloatTo(y, 1, 0.1f);
    auto seq = MiniAnimate::Sequence(owner_);
    seq->Append(a).Join(c);
    seq->Excute();
    E().RunFrames(20);
    ASSERT_TRUE(seq->Task().Result());
    MiniAnim d = FloatTo(q, 1, 0.5f);
    MiniAnim b = FloatTo(p, 1, 0.5f);
    // Which of the two gets a's old object depends on the order the pool hands them out, so the
    // test finds it by key instead of assuming.
    ASSERT_TRUE(b.Key() == a.Key() || d.Key() == a.Key());
    MiniAnim parentReuse = b.Key() == a.Key() ? b : d;
    MiniAnim other = parentReuse == b ? d : b;
    EXPECT_TRUE(parentReuse.Node()->Children().empty());
    engine::Task<bool> otherTask = other.Task();
    parentReuse.Kill();
    seq->Kill();  // the finished sequence's steps are gone too
    // Both tweens last 30 frames, so the untouched one has time to complete.
    E().RunFrames(40);
    EXPECT_TRUE(otherTask.Result()) << "untouched by kills through old references";
}
