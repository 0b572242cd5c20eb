// The rod: its clips, the throw and the plop, the line's set-ups and ticks, the float, the
// tackle's looks and the energy light.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SkeletonAnimation.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "tests/trip/RodFixture.h"
#include "trip/Entity_Effect.h"
#include "trip/Factory.h"
#include "trip/FishLine.h"
#include "trip/LineEffect.h"
#include "trip/RodObject.h"

using namespace engine;
using rodtest::ExpectNear;
using rodtest::RodTest;
using Mode = FishLine::LineStatus;

namespace {

// Loads a rod for each test and counts its plops. Most tests about the water throw first and wait
// for plops to rise, because the line only trails into the water once the lure has landed.
class RodObjectTest : public RodTest {
protected:
    void SetUp() override {
        RodTest::SetUp();
        rod = LoadRod();
        ASSERT_NE(rod, nullptr);
        clips = rod->GetComponent<Animation>();
        ASSERT_NE(clips, nullptr);
        // The count is never reset within a test, so waiting for plops > 0 works for the first
        // throw only.
        plopped_ = rod->onLurePlop.AddListener(*rod, [this] { ++plops; });
    }
    Vector3 Lure() const { return rod->m_pReadyLure->GetTransform().Position(); }
    // What the renderer holds, as opposed to line_->Points(), the points the line is built from.
    // The tests read both, since a line can be set up correctly and still not be drawn.
    LineRenderer& Drawn() const { return *line_->m_pRenderer(); }

    RodObject* rod = nullptr;
    Animation* clips = nullptr;
    int plops = 0;
    Connection plopped_;
};

TEST_F(RodObjectTest, TheThrowPeaksAtFourAfterItsTimeAndLandsOnItsTarget) {
    // The effects have to be loaded before the throw, or there would be no template for the splash
    // counted below. Loading takes some frames, hence the run and the assertion on the number of
    // templates.
    Factory::Instance()->加载特效();
    E().RunFrames(10);
    ASSERT_EQ(Factory::Instance()->Templates().size(), 7u) << log_.Dump();
    rod->Init();
    const float tipY = rod->fishLineStartPosition()->Position().y;
    // If the tip were already at the peak height, the checks on the top of the flight could be met
    // without any rise.
    ASSERT_LT(tipY, RodObject::kMaxHeight);
    rod->ChangeAnimation(1);
    EXPECT_TRUE(rod->GetIsFly());
    ExpectNear(Lure(), rod->fishLineStartPosition()->Position());  // it leaves from the tip
    EXPECT_EQ(line_->lineStatus, Mode::easingToCurve);
    EXPECT_TRUE(clips->IsPlaying("d_casting"));

    float top = tipY;
    // A frame in this fixture is 0.01 s. The highest point is followed on the way, starting from
    // the tip's height where the lure leaves.
    for (int i = 0; i < 73; ++i) {  // 0.73 s
        E().Step();
        top = std::max(top, Lure().y);
    }
    // The two checks work together: the lure is at 4 at this moment and has not been higher before
    // it, so this is the peak of the arc.
    EXPECT_NEAR(Lure().y, 4, 1e-3f);
    EXPECT_NEAR(top, 4, 1e-3f);
    EXPECT_EQ(plops, 0);
    // The 3 s are a limit and not the flight time; the run stops at the frame in which the plop is
    // raised.
    ASSERT_TRUE(E().RunUntil([&] { return plops > 0; }, 3));
    EXPECT_FALSE(rod->GetIsFly());
    ExpectNear(Lure(), RodObject::kLureTarget);
    // Other effects may be present too, so only those with the plop's index are counted, and the
    // splash is expected 0.5 above the target and 2 back along z.
    int splashes = 0;
    for (Entity_Effect* fx : W().FindObjectsOfType<Entity_Effect>())
        if (fx->GetIndex() == static_cast<int>(ITripEffects::EffectType::Water_LurePlop)) {
            ++splashes;
            ExpectNear(fx->transform().Position(), RodObject::kLureTarget + Vector3{0, 0.5f, -2});
        }
    EXPECT_EQ(splashes, 1) << "the plop splashes where the lure went in";
    // Extra frames after landing would expose a plop raised again on each tick.
    E().RunFrames(10);
    EXPECT_EQ(plops, 1) << "one plop per throw";
    // The line trails the lure: curved, from the tip down into the water.
    EXPECT_GT(Drawn().PositionCount(), 5);
    ExpectNear(Drawn().Positions().back(), RodObject::kLureTarget);
    EXPECT_LT(rod->获取鱼线入水位置().z, 10);
    EXPECT_GT(rod->获取鱼线入水位置().z, 0);
}

TEST_F(RodObjectTest, EachAnimationNumberPlaysItsClips) {
    // The reel has an Animation of its own beside the rod's, so each number may have to start or
    // stop both.
    Animation* reel = rod->m_pReelAnimation.Get();
    ASSERT_NE(reel, nullptr);

    rod->ChangeAnimation(2);
    EXPECT_TRUE(clips->IsPlaying("d_bite"));
    EXPECT_FLOAT_EQ(clips->GetSpeed("d_bite"), 0.7f);

    // Tugging out of the bite gives number 4: the joining clip first, then the tug proper.
    rod->SetTug(true);
    EXPECT_EQ(rod->AnimationNumber(), 4);
    EXPECT_TRUE(reel->IsPlaying());
    EXPECT_TRUE(clips->IsPlaying("d_bite_tug"));
    EXPECT_FLOAT_EQ(clips->GetSpeed("d_bite_tug"), 1);
    // The clip's own length plus 0.05 s, so the wait stays right if the clip is changed.
    E().RunFor(clips->GetLength("d_bite_tug") + 0.05);
    EXPECT_TRUE(clips->IsPlaying("d_tug")) << "the tug follows the bite's tug";

    rod->ChangeAnimation(5);
    EXPECT_TRUE(rod->IsRodShake());
    // The history keeps the kind of call with the clip's name, which shows that the shake is
    // blended in.
    EXPECT_EQ(clips->PlayHistory().back(), "CrossFade:d_shake");

    rod->ChangeAnimation(0);
    EXPECT_FALSE(reel->IsPlaying());
    EXPECT_TRUE(clips->IsPlaying("d_idle"));
    EXPECT_FLOAT_EQ(clips->GetSpeed("d_idle"), 0.2f);
}

TEST_F(RodObjectTest, UntugPlaysTheTugBackwardsFromWhereItGotOrFromItsEnd) {
    // No tug frame seen yet: from the clip's end.
    rod->SetTug(false);
    EXPECT_EQ(rod->AnimationNumber(), 6);
    EXPECT_TRUE(clips->IsPlaying("d_bite_tug"));
    EXPECT_FLOAT_EQ(clips->GetSpeed("d_bite_tug"), -1);
    // At speed -1 a clip standing at time 0 would have nothing left to play, so without a tug to
    // rewind it begins at its full length.
    EXPECT_FLOAT_EQ(clips->GetTime("d_bite_tug"), clips->GetLength("d_bite_tug"));
    EXPECT_FALSE(rod->m_pReelAnimation->IsPlaying());

    // A quarter into a tug: back from there.
    rod->ChangeAnimation(0);
    // Number 3 plays the same clip forwards, which gives the rewind below a time to start from.
    rod->ChangeAnimation(3);
    E().RunFrames(10);  // 0.1 s of a 0.4 s clip
    const float reached = clips->GetTime("d_bite_tug");
    ASSERT_GT(reached, 0.05f);
    rod->SetTug(false);
    // The tolerance is one frame of 0.01 s plus rounding, as the time the rod noted may be a frame
    // away from the one read here.
    EXPECT_NEAR(clips->GetTime("d_bite_tug"), reached, 0.011f);
    E().Step();
    // Speed alone would not prove it: the clip's time has to fall after one more frame.
    EXPECT_LT(clips->GetTime("d_bite_tug"), reached);
}

TEST_F(RodObjectTest, TheFloatStrikesThenIdlesWhereTheLineEntersTheWater) {
    rod->Init();
    rod->ChangeAnimation(1);
    ASSERT_TRUE(E().RunUntil([&] { return plops > 0; }, 3));
    // Called after the plop, as the float is put where the line crosses the water and that needs a
    // line lying in it.
    rod->设置浮漂位置();
    GameObject* floatObject = rod->浮漂obj.Get();
    EXPECT_TRUE(floatObject->ActiveSelf());
    const Vector3 entry = line_->GetTouchWaterPosi();
    // Rules out the placeholder position before the float is compared with it; otherwise two equal
    // but meaningless positions would pass.
    EXPECT_NE(entry, (Vector3{-1000, 0, 0}));
    EXPECT_EQ(floatObject->GetTransform().Position(), entry);
    auto* skeleton = floatObject->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "Strike_2");
    EXPECT_FALSE(skeleton->GetCurrent(0)->loop);
    // Just past the one second after which the looping idle takes over from the strike, which
    // plays once.
    E().RunFor(1.05);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "Strill") << "a second after the strike";
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);
}

TEST_F(RodObjectTest, WithoutALineTheWaterEntryIsTheOrigin) {
    // A rod with none of its parts bound, so each call below has to cope with empty references.
    GameObject* bare = GameObject::Create("BareRod");
    RodObject* other = bare->AddComponent<RodObject>();
    EXPECT_EQ(other->获取鱼线入水位置(), Vector3{});
    other->ChangeAnimation(1);  // no lure, no clips: nothing flies and nothing breaks
    other->ShowEnergyEffect();
    E().RunFrames(3);
    EXPECT_FALSE(other->GetIsFly());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(RodObjectTest, TheCatchTiesTheLineToTheMouthAndTheResetBackToTheLure) {
    // A plain object is enough for the mouth, as the line needs nothing but a transform to follow.
    GameObject* mouth = GameObject::Create("Fish_mouth");
    mouth->GetTransform().SetPosition({0.3f, -0.5f, 8});
    rod->Init();
    rod->ChangeAnimation(1);
    ASSERT_TRUE(E().RunUntil([&] { return plops > 0; }, 3));
    rod->CatchLure(&mouth->GetTransform());
    rod->ChangeAnimation(2);
    EXPECT_FALSE(rod->m_pReadyLure->ActiveSelf());
    EXPECT_EQ(line_->lineStatus, Mode::straight);
    // Five points, the last one bound to the mouth's object and not to a copied position; this is
    // what lets the line follow when the mouth moves.
    ASSERT_EQ(line_->Points().size(), 5u);
    EXPECT_EQ(line_->Points().back().Object(), mouth);

    // With a fish on the line follows at the full rate: the mouth moves, the drawing follows.
    mouth->GetTransform().SetPosition({1, -0.5f, 6});
    E().Step();
    // Compared exactly after a single frame: the drawn end sits on the mouth and does not ease
    // toward it.
    EXPECT_EQ(Drawn().Positions().back(), (Vector3{1, -0.5f, 6}));
    rod->StraightLine();
    EXPECT_EQ(line_->lineStatus, Mode::easingToStraight);
    rod->DoDragSkill(Vector3::left());
    // Index 2 is the middle one of the five points, so the skill pulls the line sideways between
    // its two ends.
    EXPECT_LT(line_->Points()[2].position().x, -7);

    rod->DestroyLine();
    // Several frames, because a line that still ticked would draw itself again.
    E().RunFrames(3);
    EXPECT_EQ(Drawn().PositionCount(), 0) << "a destroyed line stays undrawn until the next set-up";

    // Init has to undo all that the catch changed: the lure is shown again at its own origin, the
    // line ends on it and the rod is back at animation 0.
    rod->Init();
    EXPECT_TRUE(rod->m_pReadyLure->ActiveSelf());
    EXPECT_EQ(rod->m_pReadyLure->GetTransform().LocalPosition(), Vector3{});
    EXPECT_EQ(line_->lineStatus, Mode::straight);
    EXPECT_EQ(line_->Points().back().Object(), rod->m_pReadyLure.Get());
    EXPECT_EQ(rod->AnimationNumber(), 0);
}

TEST_F(RodObjectTest, RelaxLineJumpsTheLineAndTakesEightHundredMilliseconds) {
    bool done = false;
    // The coroutine reaches done and rod through this lambda object, so the lambda needs a name
    // and must live until the coroutine has finished.
    auto relax = [&]() -> Task<> {
        co_await rod->RelaxLine();
        done = true;
    };
    // Declared after done and relax, and so destroyed before them.
    TaskScope scope;
    scope.Run(relax).Forget();
    // No frame has run yet, so the jump begins within the call and only the rest of the task
    // waits.
    EXPECT_EQ(line_->lineStatus, Mode::fishJump);
    EXPECT_TRUE(line_->IsWaving());
    // 0.7 s is short of the 0.8 s and the further 0.2 s passes it.
    E().RunFor(0.7);
    EXPECT_FALSE(done);
    E().RunFor(0.2);
    EXPECT_TRUE(done);
}

TEST_F(RodObjectTest, TexturesReachTheirPartsMainTexAndTheColourTheLine) {
    auto rodTex = std::make_shared<const SpriteAsset>(SpriteAsset{"钻石鱼竿Tex_2", 128, 128});
    auto reelTex = std::make_shared<const SpriteAsset>(SpriteAsset{"金币渔轮Tex_1", 128, 128});
    auto lureTex = std::make_shared<const SpriteAsset>(SpriteAsset{"金币鱼饵Tex_3", 64, 64});
    rod->SetRodTexture(rodTex);
    rod->SetReelTexture(reelTex);
    rod->SetLureTexture(lureTex);
    // These compare shared pointers, so the material must hold the very texture that was passed in
    // and not an equal one.
    EXPECT_EQ(rod->m_pRodMaterial->SharedMaterial()->GetTexture("_MainTex"), rodTex);
    EXPECT_EQ(rod->m_pReelMaterial->SharedMaterial()->GetTexture("_MainTex"), reelTex);
    EXPECT_EQ(rod->m_pLureMaterial->SharedMaterial()->GetTexture("_MainTex"), lureTex);
    EXPECT_EQ(rod->RodTexture(), "钻石鱼竿Tex_2");
    rod->SetRodTexture(nullptr);
    EXPECT_EQ(rod->RodTexture(), "钻石鱼竿Tex_2") << "a texture that did not load leaves the rod as it is";

    rod->SetFishLineColor({255, 170, 0, 255});
    // Textures go to _MainTex but the line's colour goes to _BaseColor. Bytes become shares of
    // 255, so 170 reads as about 0.667.
    const Color c = Drawn().GetMaterialColor("_BaseColor");
    EXPECT_FLOAT_EQ(c.g, 170 / 255.f);
    EXPECT_FLOAT_EQ(c.b, 0);
}

TEST_F(RodObjectTest, TheEnergyLightRunsAlongTheLineAndGoesBackToItsPool) {
    rod->Init();
    rod->ChangeAnimation(1);
    ASSERT_TRUE(E().RunUntil([&] { return plops > 0; }, 3));
    EXPECT_FALSE(rod->energyEffectTemplete->gameObject().ActiveSelf()) << "the template stays hidden";
    rod->ShowEnergyEffect();
    LineEffect* light = nullptr;
    // The template is a LineEffect as well and turns up in the search, so it is skipped along with
    // lights that are not active.
    for (LineEffect* fx : W().FindObjectsOfType<LineEffect>())
        if (fx != rod->energyEffectTemplete.Get() && fx->gameObject().ActiveSelf()) light = fx;
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->IsRunning());
    EXPECT_EQ(light->transform().LocalScale(), (Vector3{0.2f, 0.2f, 0.2f}));
    // One frame first, so that the light is measured on the line and not where it was created.
    E().Step();
    const float tipDistance = Vector3::Distance(light->transform().Position(), Drawn().Positions().front());
    E().RunFor(0.3);
    EXPECT_GT(Vector3::Distance(light->transform().Position(), Drawn().Positions().front()), tipDistance)
        << "it runs from the tip toward the lure";
    // With the time before it this makes about 0.71 s, past the 0.6 s run.
    E().RunFor(0.4);
    EXPECT_FALSE(light->gameObject().ActiveSelf()) << "back in the pool after 0.6 s";

    rod->ShowEnergyEffect();
    // The pointer from the first run is still good because the light was switched off and kept,
    // not destroyed.
    EXPECT_TRUE(light->gameObject().ActiveSelf()) << "the pool hands the same light out again";
}

// It lights the line on demand: offered only where developer actions are on.
TEST_F(RodObjectTest, TheLineEffectActionOnlyWhereDeveloperActionsAreOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "developer build" : "player build");
        std::map<std::string, std::function<void()>> actions;
        // The rod from SetUp was loaded before this listener existed, so whatever lands in the map
        // comes from the rod loaded below.
        Connection listening = DebugAction::AddActionEvent().AddListener(
            *rod, [&](const std::string& name, std::function<void()> action) { actions[name] = std::move(action); });
        // The flag and the profile have to be set before LoadRod, since the rod makes its offer
        // while it loads.
        RunFlags::SetDevelopmentBuild(on);
        E().GetDevice().SetProfile(BuildProfile::Android);  // the editor offers them always
        RodObject* other = LoadRod();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(actions.count("lineeffect"), on ? 1u : 0u);
        if (!on) continue;
        const size_t before = other->Calls().size();
        // Run through the stored action and checked in the rod's list of calls, which must grow by
        // exactly one.
        actions.at("lineeffect")();
        EXPECT_EQ(other->Calls().size(), before + 1);
        EXPECT_EQ(other->Calls().back(), "ShowEnergyEffect");
        Destroy(&other->gameObject());
        // Gives the destroy a frame to take effect. The action in the map outlives its rod, so it
        // has to notice that the rod is gone before calling it.
        E().Step();
        actions.at("lineeffect")();  // the rod is gone: nothing happens
    }
}

}  // namespace
