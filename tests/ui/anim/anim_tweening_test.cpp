// The tweening-library layer over the own tween engine, as the screens call it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/common/GameFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/anim/Tweening.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace tw = Tweening;

namespace {

// Frames last 1/60 s, and the first frame after a tween is made only starts it, so N frames put it
// at (N - 1)/60 s: 16 frames stand for 0.25 s. The frame counts in the tests come from this rule,
// many with a few frames to spare. A change of the engine's step, or of the moment a tween starts,
// shifts them.
class AnimTweening : public test::GameTest {
protected:
    // The node starts at local position 0 and scale 1, and the tests count on these as start
    // values.
    engine::Transform& NewNode(const char* name = "node") { return GameObject::Create(name)->GetTransform(); }
    double Now() const { return engine::Time::TimeSinceStart(); }
    engine::TaskScope owner_;  // the test's sequences and callbacks
};

}  // namespace

// OutQuad gives 1 - (1 - t)^2, so at t = 0.5 the node has gone 0.75 of the way, to x = 7.5. The
// 0.5 s take 30 steps: after 16 + 13 = 29 frames the tween is at 28/60 s and must not have
// completed, after 32 frames it must have.
TEST_F(AnimTweening, TweenPlaysAtOnceEasesAndCompletes) {
    auto& t = NewNode();
    int completed = 0;
    tw::Tween tween = tw::DOLocalMoveX(t, 10, 0.5f);
    engine::Connection done = tween.OnComplete(owner_, [&] { ++completed; });
    // Taken while the tween runs. The later call to Task() on the killed tween must give the same
    // answer, true for a tween that reached its end.
    engine::Task<bool> task = tween.Task();
    E().RunFrames(16);  // the position reached 0.25 s: OutQuad of one half
    EXPECT_NEAR(t.LocalPosition().x, 7.5f, 0.01f);
    EXPECT_TRUE(tween.IsPlaying());
    E().RunFrames(13);
    EXPECT_EQ(completed, 0);
    E().RunFrames(3);
    EXPECT_EQ(t.LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(tween.IsActive()) << "killed on completion by default";
    EXPECT_TRUE(tween.Task().Result()) << "the handle still tells how its tween ended";
}

// Two loops of 0.2 s make 0.4 s in all. After 13 frames the timeline stands at 12/60 = 0.2 s, the
// turning point, where y is 4; after 28 frames it would be at 0.45 s, past the end, so y is
// exactly 0.
TEST_F(AnimTweening, YoyoLoopsAndUnscaledTimeWhilePaused) {
    auto& a = NewNode();
    tw::DOLocalMoveY(a, 4, 0.2f).SetLoops(2, tw::LoopType::Yoyo).SetEase(tw::Ease::Linear);
    E().RunFrames(13);
    EXPECT_NEAR(a.LocalPosition().y, 4, 0.01f) << "end of the first play";
    E().RunFrames(15);
    EXPECT_EQ(a.LocalPosition().y, 0) << "the second play runs back";

    // An arrow that bobs while the game stands still at time scale 0.
    auto& arrow = NewNode("arrow");
    arrow.SetLocalPosition({0, -30, 0});
    engine::Time::SetTimeScale(0);
    // SetUpdate(true) runs the tween on unscaled time; without it the arrow would stand as still
    // as the frozen node. A loop count of -1 means no end, so the test has to kill the tween
    // itself.
    tw::Tween bob = tw::DOLocalMove(arrow, {0, 0, 0}, 0.5f)
                        .SetEase(tw::Ease::InSine)
                        .SetLoops(-1, tw::LoopType::Yoyo)
                        .SetUpdate(true);
    auto& frozen = NewNode("frozen");
    tw::DOLocalMoveX(frozen, 5, 0.1f);
    // Each extreme starts at the opposite end of the range, so only sampled positions can pull it
    // across. The 90 steps cover about 1.5 s, three plays of 0.5 s. A sample may miss the exact
    // turning point, hence the tolerance of 0.5.
    float lowest = 0, highest = -30;
    for (int i = 0; i < 90; ++i) {
        E().Step();
        lowest = std::min(lowest, arrow.LocalPosition().y);
        highest = std::max(highest, arrow.LocalPosition().y);
    }
    EXPECT_NEAR(highest, 0, 0.5f);
    EXPECT_NEAR(lowest, -30, 0.5f);
    EXPECT_TRUE(bob.IsPlaying());
    EXPECT_EQ(frozen.LocalPosition().x, 0) << "scaled tweens wait";
    // The time scale is global state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
    bob.Kill();
}

TEST_F(AnimTweening, KeptTweenPlaysForwardsAndBackwards) {
    // A popup body: scales from 0, kept paused, replayed on every opening and closing.
    auto& body = NewNode("body");
    // From() makes the given 0 the start value and the current scale 1 the end. SetAutoKill(false)
    // keeps the tween after it completes, since a killed one could not be played backwards.
    // Pause() stops it from playing before the first PlayForward().
    tw::Tween pop = tw::DOScale(body, 0.0f, 0.2f).From().SetAutoKill(false).Pause();
    EXPECT_EQ(body.LocalScale(), (Vector3{0, 0, 0})) << "From jumps to the start at once";
    E().RunFrames(5);
    EXPECT_EQ(body.LocalScale().x, 0) << "paused";
    // The second round shows that a trip there and back leaves the tween fit to play again. Each
    // direction needs 0.2 s, or 12 steps, and gets 16 frames.
    for (int round = 0; round < 2; ++round) {
        pop.PlayForward();
        E().RunFrames(16);
        EXPECT_EQ(body.LocalScale(), (Vector3{1, 1, 1})) << "round " << round;
        EXPECT_TRUE(pop.IsComplete());
        EXPECT_TRUE(pop.IsActive()) << "kept after completing";
        pop.PlayBackwards();
        E().RunFrames(16);
        EXPECT_EQ(body.LocalScale(), (Vector3{0, 0, 0})) << "round " << round;
        EXPECT_FALSE(pop.IsPlaying());
    }
    pop.Kill();
}

// The timeline is: a from 0 to 0.2 s, a gap to 0.3, b from 0.3 to 0.5, c joined to b's start and
// done at 0.4, the callback at 0.5, and d inserted from 0 to 0.05. Join and Insert do not lengthen
// it here, because c and d end before b does, so the duration is 0.5 s.
TEST_F(AnimTweening, SequenceAppendsJoinsIntervalsAndCallbacks) {
    auto& a = NewNode("a");
    auto& b = NewNode("b");
    auto& c = NewNode("c");
    auto& d = NewNode("d");
    // A time of -1 means not recorded yet, which lets the update callbacks keep the first moment
    // only.
    double bStarted = -1, cStarted = -1, callbackAt = -1, completedAt = -1;
    int callbacks = 0;
    // b and c get their own handles so that update callbacks can be attached before they are
    // nested. Inside the sequence they start by its timeline and not by the moment of their
    // creation.
    tw::Tween moveB = tw::DOLocalMoveX(b, 1, 0.2f);
    engine::Connection updatedB = moveB.OnUpdate(owner_, [&] {
        if (bStarted < 0 && b.LocalPosition().x > 0) bStarted = Now();
    });
    tw::Tween moveC = tw::DOLocalMoveX(c, 1, 0.1f);
    engine::Connection updatedC = moveC.OnUpdate(owner_, [&] {
        if (cStarted < 0 && c.LocalPosition().x > 0) cStarted = Now();
    });
    tw::Sequence seq = tw::NewSequence(owner_)
                           .Append(tw::DOLocalMoveX(a, 1, 0.2f))
                           .AppendInterval(0.1f)
                           .Append(moveB)
                           .Join(moveC)
                           .AppendCallback([&] {
                               ++callbacks;
                               callbackAt = Now();
                           })
                           .Insert(0, tw::DOScale(d, 2.0f, 0.05f));
    engine::Connection done = seq.OnComplete(owner_, [&] { completedAt = Now(); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    E().RunFrames(40);
    // The tolerance of just over one frame lets an event fall one frame early or late. The pairs b
    // and c, and callback and completion, must still share the very same frame.
    const double frame = 1.0 / 60;
    // Positions on the timeline show one frame after the tween started.
    EXPECT_NEAR(bStarted, 0.3 + frame, frame * 1.01) << "after a and the interval";
    EXPECT_NEAR(cStarted, bStarted, 1e-9) << "joined: starts with b";
    EXPECT_NEAR(callbackAt, 0.5 + frame, frame * 1.01);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(completedAt, callbackAt, 1e-9);
    EXPECT_EQ(a.LocalPosition().x, 1);
    EXPECT_EQ(b.LocalPosition().x, 1);
    EXPECT_EQ(c.LocalPosition().x, 1);
    EXPECT_EQ(d.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(seq.IsActive());
}

// The four steps last 0.5 + 0.1 + 0.2 + 0.1 = 0.9 s, or 54 frames. SetRelative adds each angle to
// the one the step begins with, so z goes 0, 15, -15, 0 and the play ends upright.
TEST_F(AnimTweening, EndlessYoyoSequenceOfRelativeSteps) {
    // A button wobble: grow, then turn +15, −30, +15 degrees, back and forth without end.
    auto& button = NewNode("button");
    tw::Sequence wobble = tw::NewSequence(owner_)
                              .Append(tw::DOScale(button, 1.2f, 0.5f))
                              .Append(tw::DOLocalRotate(button, {0, 0, 15}, 0.1f).SetRelative())
                              .Append(tw::DOLocalRotate(button, {0, 0, -30}, 0.2f).SetRelative())
                              .Append(tw::DOLocalRotate(button, {0, 0, 15}, 0.1f).SetRelative())
                              .SetLoops(-1, tw::LoopType::Yoyo);
    E().RunFrames(54);  // one play (0.9 s) and a bit
    EXPECT_NEAR(button.LocalScale().x, 1.2f, 1e-3);
    // In all 109 frames have run, which puts the timeline at 108/60 = 1.8 s, twice 0.9 s: the yoyo
    // has just come back to its start.
    E().RunFrames(55);  // back to the start of the timeline
    EXPECT_NEAR(button.LocalScale().x, 1.0f, 0.02f);
    // A tilt of -0.1 degrees may read as 359.9, so the smaller of z and 360 - z gives the distance
    // from upright on either side.
    float z = button.LocalEulerAngles().z;
    EXPECT_NEAR(std::min(z, 360 - z), 0, 0.5f);
    E().RunFrames(40);
    EXPECT_TRUE(wobble.IsPlaying()) << "forever";
    wobble.Kill();
    EXPECT_FALSE(wobble.IsActive());
}

// The callback sits at position 0 of the timeline and must fire as each loop begins, not on the
// first play alone. Three loops of 0.1 s need 18 steps, well inside the 30 frames.
TEST_F(AnimTweening, RestartLoopsFireStartCallbacksEachTime) {
    int starts = 0;
    tw::Sequence seq = tw::NewSequence(owner_).AppendCallback([&] { ++starts; }).AppendInterval(0.1f).SetLoops(3);
    E().RunFrames(30);
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(AnimTweening, KillByTargetReachesSequences) {
    auto& t = NewNode("t");
    auto& other = NewNode("other");
    tw::Tween alone = tw::DOLocalMoveX(t, 10, 1);
    // Only the second step scales t, and it would begin at 1 s, long after the kill. One nested
    // tween on the target, started or not, is enough to kill the whole sequence, including its
    // move of other.
    tw::Sequence seq = tw::NewSequence(owner_).Append(tw::DOLocalMoveY(other, 1, 1)).Append(tw::DOScale(t, 2.0f, 1));
    tw::Tween untouched = tw::DOLocalMoveZ(other, 1, 0.5f);
    E().RunFrames(10);
    const float stood = t.LocalPosition().x;
    // The lone tween and the sequence count as one each; the scale tween nested in the sequence is
    // not counted on top.
    EXPECT_EQ(tw::DOKill(t), 2);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_FALSE(seq.IsActive());
    // A plain kill ends the task with false, unlike a completion.
    EXPECT_FALSE(alone.Task().Result());
    E().RunFrames(40);
    EXPECT_EQ(t.LocalPosition().x, stood) << "killed where it stood";
    EXPECT_EQ(other.LocalPosition().z, 1) << "other targets run on";
    (void)untouched;

    // A UI rectangle's tweens are its node's; a graphic's are its own.
    GameObject* g = GameObject::Create("ui");
    auto& rect = engine::RectTransform::Of(*g);
    auto* image = g->AddComponent<engine::Image>();
    tw::Tween slide = tw::DOAnchorPosX(rect, 50, 1);
    tw::Tween fade = tw::DOFade(*image, 0, 1);
    EXPECT_EQ(tw::DOKill(g->GetTransform()), 1);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(tw::DOKill(*image), 1);
    EXPECT_FALSE(fade.IsActive());
}

// Kill(true) does the whole ending inside the call: value, callback and task result are checked
// with no frame in between.
TEST_F(AnimTweening, KillWithCompleteJumpsToTheEnd) {
    auto& t = NewNode();
    int completed = 0;
    tw::Tween tween = tw::DOLocalMoveX(t, 10, 1);
    engine::Connection done = tween.OnComplete(owner_, [&] { ++completed; });
    engine::Task<bool> task = tween.Task();
    E().RunFrames(5);
    tween.Kill(true);
    EXPECT_EQ(t.LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(task.Result());
}

TEST_F(AnimTweening, RestartFromTheStart) {
    auto& t = NewNode();
    // Without SetAutoKill(false) the tween would be killed after its 0.1 s, with nothing left to
    // restart.
    tw::Tween tween = tw::DOLocalMoveX(t, 4, 0.1f).SetAutoKill(false);
    E().RunFrames(10);
    ASSERT_EQ(t.LocalPosition().x, 4);
    tween.Restart();
    EXPECT_EQ(t.LocalPosition().x, 0) << "back to the start value at once";
    // Three frames make at most 0.05 s of the 0.1 s, so x must lie strictly between the two ends.
    E().RunFrames(3);
    EXPECT_GT(t.LocalPosition().x, 0);
    EXPECT_LT(t.LocalPosition().x, 4);
    E().RunFrames(10);
    EXPECT_EQ(t.LocalPosition().x, 4);
    tween.Kill();
}

TEST_F(AnimTweening, RelativeFromAndUiTargets) {
    GameObject* g = GameObject::Create("list");
    auto& rect = engine::RectTransform::Of(*g);
    rect.SetAnchoredPosition({0, 100});
    // From(true) reads the value as an offset from the current place: the start is 100 - 800 =
    // -700 and the end stays 100.
    tw::DOAnchorPosY(rect, -800, 0.2f).From(true);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -700})) << "800 below its place";
    auto* image = g->AddComponent<engine::Image>();
    auto* group = g->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    tw::DOFade(*image, 0.6f, 0.3f);
    tw::DOFade(*group, 1, 0.3f);
    tw::DOFillAmount(*image, 0.5f, 0.1f);
    // 25 frames reach 0.4 s, past the longest of these tweens at 0.3 s.
    E().RunFrames(25);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 100}));
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
}

TEST_F(AnimTweening, DestroyedTargetKillsTheTweenWithOneWarning) {
    GameObject* g = GameObject::Create("doomed");
    tw::Tween tween = tw::DOMove(g->GetTransform(), {1, 1, 1}, 1);
    E().RunFrames(3);
    engine::Destroy(g);
    // Three frames run after the destruction, so a warning repeated on each of them would show up
    // in the count of 1.
    E().RunFrames(3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log_.Has("Tween: target destroyed, tween killed")) << log_.Dump();
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

TEST_F(AnimTweening, GenericValuesWithUpdates) {
    // This tween has no target node. It reads its start through the getter and writes through the
    // setter, both working on this local.
    float shown = 0;
    std::vector<int> texts;
    engine::Connection updated =
        tw::To(owner_, [&] { return shown; }, [&](float v) { shown = v; }, 500, 0.5f).OnUpdate(owner_, [&] {
            texts.push_back(static_cast<int>(shown));
        });
    E().RunFrames(35);
    EXPECT_EQ(shown, 500);
    ASSERT_FALSE(texts.empty());
    // The last update must come after the setter has stored the end value; otherwise a number
    // shown from this callback would stop short of 500.
    EXPECT_EQ(texts.back(), 500);
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));

    // Near 1e9 neighbouring float values lie 64 apart, so a change of 1 would vanish if the value
    // passed through a float. With doubles and a linear ease, 31 frames give half of the 1 s
    // tween, close to 1e9 + 0.5.
    double big = 1e9;
    tw::To(owner_, [&] { return big; }, [&](double v) { big = v; }, 1e9 + 1, 1).SetEase(tw::Ease::Linear);
    E().RunFrames(31);
    EXPECT_GT(big, 1e9 + 0.3);
    EXPECT_LT(big, 1e9 + 0.7);
}

TEST_F(AnimTweening, PauseAndPlay) {
    auto& t = NewNode();
    tw::Tween tween = tw::DOLocalMoveX(t, 1, 0.5f).SetEase(tw::Ease::Linear);
    // Ten frames play 9/60 s of 0.5 s, so x stops near 0.3. The remaining 0.35 s, or 21 steps, fit
    // into the 40 frames after Play().
    E().RunFrames(10);
    tween.Pause();
    const float stood = t.LocalPosition().x;
    E().RunFrames(20);
    EXPECT_EQ(t.LocalPosition().x, stood);
    tween.Play();
    E().RunFrames(40);
    EXPECT_EQ(t.LocalPosition().x, 1);
}

TEST_F(AnimTweening, EveryTweenIsOneEngineAnimation) {
    // Counted as a difference, so animations already in use do not disturb the test.
    const int before = MiniAnimation::MiniAnimate::InUseCount();
    auto& t = NewNode();
    tw::Tween a = tw::DOLocalMoveX(t, 1, 1);
    tw::Sequence s = tw::NewSequence(owner_).Append(tw::DOLocalMoveY(t, 1, 1)).Join(tw::DOScale(t, 2.0f, 1));
    E().Step();
    EXPECT_EQ(MiniAnimation::MiniAnimate::InUseCount() - before, 4) << "the tween, the sequence and its two tweens";
    EXPECT_EQ(MiniAnimation::MiniAnimate::RunningCount(), 2) << "nested tweens are moved by their sequence";
    a.Kill();
    s.Kill();
    E().Step();
    EXPECT_EQ(MiniAnimation::MiniAnimate::InUseCount(), before);
}

TEST_F(AnimTweening, TemplateTweenBuildsFromItsFieldsAndReplays) {
    GameObject* pad = GameObject::Create("Pad");
    auto* anim = pad->AddComponent<tw::TweenAnimation>();
    engine::TemplateContext ctx(*pad, "View_Popup_Single");
    // With autoKill false the finished tween is kept, so GetTween() can still report it complete
    // after its 0.2 s.
    anim->ApplyFields(engine::Json::parse(R"({"kind": "Scale", "endValue": 2, "duration": 0.2,
                                              "ease": 3, "autoKill": false})"),
                      ctx);
    E().RunFrames(20);
    EXPECT_EQ(pad->GetTransform().LocalScale(), (Vector3{2, 2, 2})) << "plays when it starts";
    EXPECT_TRUE(anim->GetTween().IsComplete());

    // A popup opening: scale to 0, rebuild with the end value 1, play.
    pad->GetTransform().SetLocalScale({0, 0, 0});
    anim->SetEndValue(1);
    anim->CreateTween();
    E().RunFrames(20);
    EXPECT_EQ(pad->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(tw::ActiveCount(), 1) << "the earlier tween was killed, not stacked";

    // The group is added before the Fade tween is built, because its alpha is what the tween
    // changes. With isFrom the 0 is the start, applied at once, and the present alpha 1 is the
    // end.
    auto* group = pad->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    anim->ApplyFields(engine::Json::parse(R"({"kind": "Fade", "endValue": 0, "duration": 0.1, "isFrom": true})"),
                      ctx);
    anim->CreateTween();
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "from 0 to where it was";
    E().RunFrames(10);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(E().GetComponentRegistry().Has("TweenAnimation"));
}

// A designer's curve replaces the named ease: halfway through the tween the curve already
// holds its end.
TEST_F(AnimTweening, CustomCurveShapesTheTween) {
    auto& custom = NewNode("custom");
    auto& byDefault = NewNode("default");
    // Keys are pairs of time and value: the curve climbs to 1 by half time and then stays there.
    // At t = 0.5 it gives 10 * 1, where OutQuad gives 10 * 0.75.
    engine::AnimationCurve early({{0, 0}, {0.5f, 1}, {1, 1}});
    tw::DOLocalMoveX(custom, 10, 0.5f).SetEase(early);
    tw::DOLocalMoveX(byDefault, 10, 0.5f);
    E().RunFrames(16);  // the position reached 0.25 s, t = 0.5
    EXPECT_NEAR(custom.LocalPosition().x, 10, 0.05f);
    EXPECT_NEAR(byDefault.LocalPosition().x, 7.5f, 0.01f) << "the default ease is OutQuad";
    E().RunFrames(16);
    EXPECT_EQ(custom.LocalPosition().x, 10);
}

// Complete() mid-way and on a paused tween: both jump to the end and complete once; a kept
// tween stays to be replayed.
TEST_F(AnimTweening, CompleteJumpsToTheEndOfARunningOrPausedTween) {
    auto& t = NewNode();
    int completed = 0;
    tw::Tween tween = tw::DOLocalMoveX(t, 10, 1);
    engine::Connection done = tween.OnComplete(owner_, [&] { ++completed; });
    engine::Task<bool> task = tween.Task();
    E().RunFrames(5);
    tween.Complete();
    EXPECT_EQ(t.LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(task.Result());
    // The first Complete() also ended this auto-kill tween, so the handle now points to a finished
    // tween and the call must do nothing.
    tween.Complete();
    EXPECT_EQ(completed, 1) << "a finished tween does not complete again";

    auto& u = NewNode("paused");
    int keptDone = 0;
    // Paused before its first frame, so Complete() has to take the node from start to end without
    // a step in between.
    tw::Tween kept = tw::DOLocalMoveX(u, 4, 1).SetAutoKill(false).Pause();
    engine::Connection keptConn = kept.OnComplete(owner_, [&] { ++keptDone; });
    E().RunFrames(5);
    EXPECT_EQ(u.LocalPosition().x, 0) << "paused: no step";
    kept.Complete();
    EXPECT_EQ(u.LocalPosition().x, 4);
    EXPECT_EQ(keptDone, 1);
    EXPECT_TRUE(kept.IsActive()) << "a kept tween stays for a replay";
    kept.Kill();
}
