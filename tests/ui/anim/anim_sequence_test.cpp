// Sequences of the own tween engine: step order with joins and intervals, start values taken
// when a step's turn comes, kills, failures and lifetime.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "tests/common/GameFixture.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"

using namespace MiniAnimation;

namespace {

// Records the frame of its first write and of its completion.
struct Probe {
    float value = 0;
    // -1 means it never happened; frame numbers are never negative, so the tests can tell a step
    // that did not start from one that did.
    int firstWrite = -1;
    int completed = -1;
    // Declared after the fields the lambdas write, hence destroyed before them: the scope ends the
    // animation while those fields still exist.
    engine::TaskScope owner;
    engine::Connection done;
    // The lambdas capture this, so a probe must stay where it is, neither copied nor moved, while
    // its animation lives.
    MiniAnim Make(float target, float duration) {
        MiniAnim anim = MiniAnimate::MiniTo(owner, [this] { return value; },
                                            [this](float v) {
                                                value = v;
                                                if (firstWrite < 0) firstWrite = engine::Time::FrameCount();
                                            },
                                            target, duration);
        done = anim.RegisterCompleted(owner, [this] { completed = engine::Time::FrameCount(); });
        return anim;
    }
};

// Takes the pool count at the start of each test, so a sequence that keeps hold of a step, run or
// not, shows as a difference at the end.
class AnimSequence : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        baseInUse_ = MiniAnimate::InUseCount();
    }
    int baseInUse_ = 0;
    engine::TaskScope owner_;
};

}  // namespace

TEST_F(AnimSequence, StepsRunInOrderWithIntervalsAndJoins) {
    Probe a, b, c, d;
    int actionFrame = -1;
    int sequenceDone = -1;
    auto seq = MiniAnimate::Sequence(owner_);
    // Join first: a step of its own. Then b with c, then the action with d.
    seq->Join(a.Make(1, 0.1f))
        .AppendInterval(0.25f)
        .Append(b.Make(1, 0.2f))
        .Join(c.Make(1, 0.1f))
        .AppendAction([&] { actionFrame = engine::Time::FrameCount(); })
        .Join(d.Make(1, 0.15f));
    engine::Connection done = seq->OnCompleted(owner_, [&] { sequenceDone = engine::Time::FrameCount(); });
    // Join adds to the step before it instead of making a new one, so the seven calls give four
    // steps: a; the interval; b with c; the action with d. Only a leading Join opens a step.
    EXPECT_EQ(seq->PendingSteps(), 4);
    seq->Excute();
    engine::Task<bool> task = seq->Task();
    // The steps take 0.1 + 0.25 + 0.2 + 0.15 = 0.7 s, about 42 frames, so 120 leave ample room.
    E().RunFrames(120);

    // Nothing is written during Excute: the first animation begins with the next update.
    EXPECT_EQ(a.firstWrite, 1);
    ASSERT_GT(a.completed, a.firstWrite);
    EXPECT_EQ(b.firstWrite, c.firstWrite) << "joined steps start together";
    EXPECT_NEAR(b.firstWrite - a.completed, 16, 1) << "250 ms wait (15 frames) then the next update";
    EXPECT_LT(c.completed, b.completed) << "the shorter joined one finishes first";
    EXPECT_EQ(actionFrame, b.completed) << "the step waits for its slowest part";
    // d was waiting paused; it steps in the same update or the next, by its place in the list.
    EXPECT_GE(d.firstWrite, actionFrame);
    EXPECT_LE(d.firstWrite, actionFrame + 1);
    EXPECT_EQ(sequenceDone, d.completed);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}

TEST_F(AnimSequence, EachStepStartsWhereThePreviousLeftTheValue) {
    float x = 0;
    // Every write is kept, because the final value alone would not show where the second step
    // began.
    std::vector<float> writes;
    auto make = [&](float target) {
        return MiniAnimate::MiniTo(owner_, [&] { return x; },
                                   [&](float v) {
                                       x = v;
                                       writes.push_back(v);
                                   },
                                   target, 0.1f);
    };
    auto seq = MiniAnimate::Sequence(owner_);
    seq->Append(make(5)).Append(make(8));
    seq->Excute();
    E().RunFrames(30);
    auto firstAfterFive = std::find(writes.begin(), writes.end(), 5.0f);
    ASSERT_NE(firstAfterFive, writes.end());
    // The first step's last write is 5, and the second step then writes its own start. Had that
    // start been read when the animation was made, this would be 0.
    EXPECT_EQ(*(firstAfterFive + 1), 5.0f) << "the second step's first write is its start: 5";
    EXPECT_EQ(x, 8);
}

TEST_F(AnimSequence, KillStopsTheRunningStepAndTheRest) {
    Probe a, b, c;
    // A start other than the default 0, so a restored value cannot be confused with one that was
    // merely reset.
    a.value = 2;
    bool completed = false;
    auto seq = MiniAnimate::Sequence(owner_);
    seq->Append(a.Make(10, 0.5f)).Append(b.Make(10, 0.1f)).Append(c.Make(10, 0.1f));
    engine::Connection done = seq->OnCompleted(owner_, [&] { completed = true; });
    seq->Excute();
    E().RunFrames(5);
    seq->Kill();
    // The start value is checked only after one more step, which leaves a restore time to be
    // written.
    E().Step();
    EXPECT_EQ(a.value, 2) << "the running step went back to where it began";
    // The three steps together would take 0.7 s, about 42 frames, so a step that survived the kill
    // would have written by now.
    E().RunFrames(60);
    EXPECT_EQ(b.firstWrite, -1);
    EXPECT_EQ(c.firstWrite, -1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_) << "steps not started went back to the pool too";
}

TEST_F(AnimSequence, EmptySequenceCompletesInsideExcute) {
    bool completed = false;
    auto seq = MiniAnimate::Sequence(owner_);
    // Has to be connected before Excute: with no steps the completion is raised inside that call,
    // and a later listener would miss it.
    engine::Connection done = seq->OnCompleted(owner_, [&] { completed = true; });
    seq->Excute();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(seq->Task().Result());
}

TEST_F(AnimSequence, AwaitedFunctionsAndActions) {
    std::vector<std::string> order;
    auto seq = MiniAnimate::Sequence(owner_);
    seq->AppendAction([&] { order.push_back("action"); })
        .AppendTaskFunc([&]() -> engine::Task<> {
            order.push_back("func start");
            co_await engine::Delay(100);
            order.push_back("func end");
        })
        .AppendAction([&] { order.push_back("after"); });
    seq->Excute();
    // No frame has run: the action and the function's part up to its first suspension both run
    // inside the call. The delay of 100 ms, about 6 frames, holds back the rest.
    EXPECT_EQ(order, (std::vector<std::string>{"action", "func start"})) << "actions run inside Excute";
    E().RunFrames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "func start", "func end", "after"}));
}

TEST_F(AnimSequence, FailingStepIsLoggedAndEndsTheRunWithFalse) {
    bool later = false;
    auto seq = MiniAnimate::Sequence(owner_);
    seq->AppendAction([] { throw std::runtime_error("boom"); }).AppendAction([&] { later = true; });
    // The exception must not leave this call: it is turned into a log line and a false result, and
    // the checks follow without a frame in between.
    seq->Excute();
    EXPECT_TRUE(log_.Has("MiniSequence: step failed: boom")) << log_.Dump();
    EXPECT_FALSE(later);
    ASSERT_TRUE(seq->Task().IsDone());
    EXPECT_FALSE(seq->Task().Result());
}

TEST_F(AnimSequence, RunningSequenceOutlivesItsCaller) {
    Probe a;
    bool completed = false;
    // Declared outside the block, so the connection is still held when the sequence completes
    // after its caller has let go.
    engine::Connection done;
    {
        auto seq = MiniAnimate::Sequence(owner_);
        seq->Append(a.Make(1, 0.1f));
        done = seq->OnCompleted(owner_, [&] { completed = true; });
        // Once started, the sequence must be kept alive by something other than seq, whose
        // reference is dropped at the end of this block. The next test omits this call, and there
        // the same drop discards the sequence.
        seq->Excute();
    }
    E().RunFrames(20);
    EXPECT_TRUE(completed);
    EXPECT_EQ(a.value, 1);
}

TEST_F(AnimSequence, SequenceDroppedBeforeItRanReleasesItsAnimations) {
    Probe a, b;
    {
        auto seq = MiniAnimate::Sequence(owner_);
        seq->Append(a.Make(1, 0.1f)).Join(b.Make(1, 0.1f));
    }
    E().RunFrames(20);
    EXPECT_EQ(a.firstWrite, -1) << "paused until a turn that never comes";
    // Covers the appended and the joined animation alike: dropping the sequence has to give both
    // back.
    EXPECT_EQ(MiniAnimate::InUseCount(), baseInUse_);
}
