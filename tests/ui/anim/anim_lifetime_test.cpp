// Lifetimes around the tween engine, under the sanitizer: callbacks never outlive their owners,
// tweens die with their targets, the pool goes with its run, and tweens step in their own
// phase of the frame whatever the order the behaviours were made in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/common/GameFixture.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/TransformMiniExtension.h"
#include "ui/anim/Tweening.h"

using namespace MiniAnimation;
using engine::GameObject;
namespace tw = Tweening;

namespace {

// Its callbacks read and write its own fields: running one after the object was freed is a
// use after free.
class Watcher : public engine::Behaviour {
public:
    // The value that tweens owned by the watcher read and write through a captured raw pointer.
    float value = 0;
    int completions = 0;
    int updates = 0;
    int steps = 0;
    // Kept in the object the callbacks write to, so the connections are destroyed together with
    // it.
    std::vector<engine::Connection> connections;
};

// Unlike fixtures that note a starting count, the tests here compare the pool's use with 0, so the
// base SetUp must leave no animation in use.
class AnimLifetime : public test::GameTest {
protected:
    // The pointer is good only until the watcher's GameObject is destroyed and freed; tests must
    // not read it after that.
    Watcher* NewWatcher(const char* name = "watcher") { return GameObject::Create(name)->AddComponent<Watcher>(); }
    engine::TaskScope owner_;
};

}  // namespace

TEST_F(AnimLifetime, CompletionOfADestroyedOwnerNeverRuns) {
    engine::GameObject* node = GameObject::Create("mover");
    Watcher* w = NewWatcher();
    // The tween outlives the watcher; only the callbacks belong to it.
    MiniAnim anim = TransformMiniExtension::MiniLocalMoveX(node->GetTransform(), 1, 0.2f);
    // The owner of a callback is passed apart from the tween's target: here the node is animated
    // while the watcher owns the callback.
    w->connections.push_back(anim.RegisterCompleted(*w, [w] { ++w->completions; }));
    tw::Tween tween = tw::DOLocalMoveY(node->GetTransform(), 1, 0.2f);
    w->connections.push_back(tween.OnComplete(*w, [w] { ++w->completions; }));
    w->connections.push_back(tween.OnUpdate(*w, [w] { ++w->updates; }));
    E().RunFrames(3);
    // Proves that the callbacks were connected and running; without this, their silence after the
    // destruction would mean nothing.
    ASSERT_GT(w->updates, 0);
    engine::Destroy(&w->gameObject());
    // The tweens need about 12 frames and have had 3, so both complete while the watcher is
    // already gone.
    E().RunFrames(30);  // the watcher is freed at the end of the first of these frames
    EXPECT_TRUE(anim.Task().Result()) << "the tween itself ran on";
    EXPECT_TRUE(tween.Task().Result());
    EXPECT_EQ(node->GetTransform().LocalPosition().x, 1);
}

TEST_F(AnimLifetime, DestroyingAnOwnerKillsItsTweensBeforeTheyTouchIt) {
    // Getters and setters capture the watcher itself; its destruction must end them.
    Watcher* w = NewWatcher();
    // The watcher is passed as owner as well as captured. The lambdas hold only a raw pointer, so
    // it is the owner argument that lets the tween end in time.
    MiniAnim anim = MiniAnimate::MiniTo(*w, [w] { return w->value; }, [w](float v) { w->value = v; }, 1.0f, 1);
    tw::Tween tween = tw::To(*w, [w] { return w->value; }, [w](float v) { w->value = v; }, 2.0f, 1);
    engine::Task<bool> animTask = anim.Task();
    engine::Task<bool> tweenTask = tween.Task();
    E().RunFrames(5);
    engine::Destroy(&w->gameObject());
    E().RunFrames(5);
    ASSERT_TRUE(animTask.IsDone());
    EXPECT_FALSE(animTask.Result());
    ASSERT_TRUE(tweenTask.IsDone());
    EXPECT_FALSE(tweenTask.Result());
    EXPECT_FALSE(tween.IsActive());
    // Checks the two animations made through both interfaces, MiniTo and tw::To: they draw on the
    // same pool.
    EXPECT_EQ(MiniAnimate::InUseCount(), 0) << "both went back to the pool";
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2) << "one warning each\n" << log_.Dump();

    // A scope that is cancelled ends its tweens quietly.
    float x = 0;
    {
        engine::TaskScope state;
        // The returned handle is dropped, so only the scope ties the tween to this block; leaving
        // the block ends it.
        MiniAnimate::MiniTo(state, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 1);
        E().RunFrames(3);
    }
    const float stood = x;
    E().RunFrames(10);
    // Equality rules out two things: another step towards 1, and a late write that puts the start
    // value back.
    EXPECT_EQ(x, stood);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
}

TEST_F(AnimLifetime, SequenceOfADestroyedOwnerStopsBeforeItsNextStep) {
    Watcher* w = NewWatcher();
    float x = 0;
    auto seq = MiniAnimate::Sequence(*w);
    // This tween belongs to owner_, which stays alive, so the watcher's end can reach it only
    // through the sequence. The pool count of 0 at the end shows that the sequence gave it back.
    seq->Append(MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.2f))
        .AppendAction([w] { ++w->steps; });
    seq->Excute();
    tw::Sequence library = tw::NewSequence(*w).AppendInterval(0.2f).AppendCallback([w] { ++w->steps; });
    // Three frames are short of the 0.2 s that each first step takes, so both callbacks are still
    // ahead when the watcher dies. Either one would write to freed memory.
    E().RunFrames(3);
    engine::Destroy(&w->gameObject());
    E().RunFrames(30);
    EXPECT_TRUE(seq->IsKilled());
    EXPECT_FALSE(seq->Task().Result());
    EXPECT_FALSE(library.IsActive());
    EXPECT_EQ(MiniAnimate::InUseCount(), 0);
}

TEST_F(AnimLifetime, ThePoolGoesWithItsRun) {
    float x = 0;
    // Five seconds is far beyond the frames run here, so all three animations are unfinished when
    // the engine goes.
    MiniAnim old = MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 5);
    tw::Tween oldTween = tw::To(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 5);
    std::shared_ptr<MiniSequence> kept = MiniAnimate::Sequence(owner_);
    kept->Append(MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 5));
    E().RunFrames(2);
    // Makes the count of 0 after the restart meaningful: there was something to lose.
    ASSERT_GT(MiniAnimate::CreatedCount(), 0);

    engine_.reset();  // the run ends: its pool and driver with it
    // Called by hand to build a second engine within one test; the handles and the sequence from
    // the first run stay in scope on purpose.
    SetUp();
    EXPECT_EQ(MiniAnimate::CreatedCount(), 0) << "a new run starts with an empty pool";
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(oldTween.IsActive());
    old.Kill();  // both must do nothing, not reach freed memory
    oldTween.Kill();
    // The sequence outlived its run through the shared pointer and still refers to an animation of
    // the old pool. Both the kill and the release after it have to cope with that.
    kept->Kill();
    kept.reset();

    MiniAnim fresh = MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 3.0f, 0.1f);
    EXPECT_NE(fresh, old) << "even on the same pool slot";
    E().RunFrames(10);
    // The new tween's target is 3 and the old ones' is 1, so a leftover writer from the first run
    // would show here.
    EXPECT_EQ(x, 3);
}

TEST_F(AnimLifetime, TweensStepAfterEveryUpdateWhateverTheCreationOrder) {
    // Records in Update and LateUpdate the value a tween writes.
    struct Reader : engine::Behaviour {
        const float* value = nullptr;
        std::vector<float> inUpdate, inLate;
        void Update() override { inUpdate.push_back(*value); }
        void LateUpdate() override { inLate.push_back(*value); }
    };
    float x = 0;
    // One reader is made before the tween and one after it, so a step order that followed creation
    // order would give the two different records.
    Reader* before = GameObject::Create("before")->AddComponent<Reader>();
    before->value = &x;
    MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 10.0f, 1, MiniCurve::Linear);
    Reader* after = GameObject::Create("after")->AddComponent<Reader>();
    after->value = &x;
    E().RunFrames(4);
    for (Reader* r : {before, after}) {
        ASSERT_EQ(r->inUpdate.size(), 4u);
        // Starts at 1 because frame 0 has no earlier record to compare with, and because a tween's
        // first step writes its start value: x is still 0 after it. From then on a linear 10 in 60
        // frames adds about 0.17 a frame, enough for the strict comparison.
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(r->inUpdate[i], r->inLate[i - 1]) << "Update sees the last frame's tween step";
            EXPECT_GT(r->inLate[i], r->inUpdate[i]) << "the step lands between Update and LateUpdate";
        }
    }
}

TEST_F(AnimLifetime, QuitEndsEveryAwaitedTaskWithFalse) {
    float x = 0;
    MiniAnim anim = MiniAnimate::MiniTo(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 5);
    auto seq = MiniAnimate::Sequence(owner_);
    // An interval alone, so this task ends without any animation to end it.
    seq->AppendInterval(5);
    seq->Excute();
    tw::Tween tween = tw::To(owner_, [&] { return x; }, [&](float v) { x = v; }, 2.0f, 5);
    // Collected before the quit, the way a waiting caller would hold them.
    const engine::Task<bool> tasks[] = {anim.Task(), seq->Task(), tween.Task()};
    E().RunFrames(3);
    E().Quit();
    for (const engine::Task<bool>& task : tasks) {
        // No frame follows Quit, so the tasks must be finished by the time it returns.
        ASSERT_TRUE(task.IsDone()) << "an awaiter never hangs past the quit";
        EXPECT_FALSE(task.Result());
    }
}

TEST_F(AnimLifetime, ASequenceCannotBeNestedInsideItself) {
    float x = 0;
    tw::Sequence outer = tw::NewSequence(owner_);
    tw::Tween move = tw::To(owner_, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
    tw::Sequence inner = tw::NewSequence(owner_).Append(move);
    outer.Append(inner);
    inner.Append(outer);  // would make each the other's parent and loop for ever
    EXPECT_TRUE(log_.Has("Tween: only a free, live tween can join a sequence")) << log_.Dump();
    // The node has no tweens, so 0 is the plain answer; what matters is that the call returns,
    // which it could not with a parent loop.
    EXPECT_EQ(tw::DOKill(*engine::GameObject::Create("nobody")), 0) << "the kill-by-target walk ends";
    E().RunFrames(10);
    // The refused Append must leave the valid nesting intact: move still runs inside inner, and
    // inner inside outer.
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(AnimLifetime, EmptyingThePoolFromACallbackMidWalkLeavesNothingBehind) {
    // Sized once and never resized, since the lambdas keep pointers to its elements.
    std::vector<float> values(6);
    std::vector<MiniAnim> anims;
    std::vector<engine::Connection> kept;
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        // The third ends first; the others are still running when it empties the pool.
        anims.push_back(MiniAnimate::MiniTo(owner_, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                                            i == 2 ? 0.05f : 5.0f));
    }
    // Fires while the engine is still walking its running animations, with two made before this
    // one and three after it, so the walk must survive losing entries on both sides.
    kept.push_back(anims[2].RegisterCompleted(owner_, [] { MiniAnimate::DestroyPool(); }));
    E().RunFrames(10);
    EXPECT_EQ(MiniAnimate::RunningCount(), 0);
    // Asks only that every task is done, for the one that completed as well as for the five cut
    // short.
    for (const MiniAnim& anim : anims) EXPECT_TRUE(anim.Task().IsDone());
    // The pool serves again from the next animation on.
    float y = 0;
    MiniAnim again = MiniAnimate::MiniTo(owner_, [&] { return y; }, [&](float x) { y = x; }, 1.0f, 0.05f);
    E().RunFrames(10);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(again.Task().Result());
}

TEST_F(AnimLifetime, ASetterThatThrowsMidWalkTakesOnlyItsOwnAnimationOut) {
    GameObject& screen = *GameObject::Create("screen");
    std::vector<float> values(5);
    std::vector<MiniAnim> anims;
    int frame = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        const bool faulty = i == 2;
        anims.push_back(MiniAnimate::MiniTo(screen, [v] { return *v; },
                                            [v, faulty, &frame](float x) {
                                                // frame is captured by reference and moved on by the
                                                // loop below, so the throw comes in the fifth step
                                                // and only there. If the animation were stepped
                                                // again, its setter would work and the value would
                                                // reach 1, which the last checks exclude.
                                                if (faulty && frame == 4) throw TargetDestroyed();
                                                *v = x;
                                            },
                                            1.0f, 0.5f));
    }
    for (; frame < 60; ++frame) E().Step();
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << log_.Dump();
    EXPECT_FALSE(anims[2].Task().Result());
    // Neighbours on both sides of the faulty one have to finish, so removing it must neither skip
    // the next animation nor end the walk.
    for (size_t i : {0u, 1u, 3u, 4u}) {
        EXPECT_TRUE(anims[i].Task().Result()) << i;
        EXPECT_EQ(values[i], 1) << i;
    }
    EXPECT_LT(values[2], 1);
    EXPECT_EQ(MiniAnimate::RunningCount(), 0);
}
