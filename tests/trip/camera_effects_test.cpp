// The scene camera's moves and fish photo, the water effects' templates and pools, and the
// small relays on effect and model templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Light.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "framework/SoundManager.h"
#include "framework/assets/AA.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "tests/common/GameFixture.h"
#include "trip/AnimationEventTrigger.h"
#include "trip/CameraController.h"
#include "trip/EFXEntity.h"
#include "trip/Effect_Object.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/FishSceneEffects.h"
#include "trip/Factory.h"
#include "trip/Foot_Splash.h"

using namespace engine;
using Move = CameraController::CameraSmothType;

namespace {

// Loads the scene camera from its template and checks the parts the tests use; a fatal failure in
// SetUp keeps the test body from running on null pointers. The step at the end matters for the
// landing test, whose clip event reaches the controller through the relay it listens to from its
// start.
class SceneCameraTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject* made = AA::Loader().Instantiate("SceneCamera");
        ASSERT_NE(made, nullptr) << log_.Dump();
        controller_ = made->GetComponent<CameraController>();
        camera_ = made->GetComponent<Camera>();
        ASSERT_TRUE(controller_ && camera_ && controller_->animator && controller_->鱼照片rt);
        E().Step();  // started: listening to its relay
    }
    CameraController* controller_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(SceneCameraTest, EachMoveFiresItsTriggerAtSpeedOne) {
    Animator& animator = *controller_->animator;
    // Triggers fired while the camera started are dropped, so the history holds the moves of this
    // test alone.
    animator.ClearHistory();
    // A speed other than 1 is set first, so the later check proves that a move puts it back to 1.
    controller_->SetSpeed(0.25f);
    // The moves are walked by number, 0 to 14, so the list below also pins the order of the enum:
    // inserting a move in the middle shifts each later trigger. The names are compared letter for
    // letter, odd spellings included.
    for (int k = 0; k <= 14; ++k) controller_->ChangeAnimation(static_cast<Move>(k));
    const std::vector<std::string> expected = {"Start",   "Idel",        "Casting",       "Shake_LR", "CastingFailed",
                                               "CastDrug", "Drug",       "Strike",        "Drug_failed", "Normal_failed",
                                               "Landing", "Loose",       "EnergyShake",   "ZoomIn",   "TinyShake"};
    EXPECT_EQ(animator.TriggerHistory(), expected);
    EXPECT_EQ(controller_->type, Move::TinyShake);
    EXPECT_FLOAT_EQ(animator.Speed(), 1);
    // The first number past the table: the history must keep its fifteen entries.
    controller_->ChangeAnimation(static_cast<Move>(15));
    EXPECT_EQ(animator.TriggerHistory().size(), expected.size()) << "outside the table nothing fires";
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << "the camera's animator knows every trigger: " << log_.Dump();
}

TEST_F(SceneCameraTest, WithoutTheLandingEventThePhotoWaitsFiftyFixedStepsThenRendersOneFrame) {
    // The sound manager is set up before the photo, since the photo plays a one-shot on it that
    // the last check reads.
    SoundManager::SoundConfig();
    RenderTexture& rt = *controller_->鱼照片rt;
    // The photo narrows the culling mask for its render, so the old mask is kept here to prove
    // that it is put back.
    const int mask = camera_->CullingMask();
    // The task is started and not awaited; the frames run below carry it forward.
    Task<> photo = controller_->鱼被提起跳到最高时图片处理();
    // 49 frames stop one short of the fifty-step wait. The two that follow cover the fiftieth step
    // and the frame that renders.
    E().RunFrames(49);
    EXPECT_EQ(rt.RenderCount(), 0) << "still waiting for the landing position";
    E().RunFrames(2);
    EXPECT_TRUE(photo.IsDone());
    EXPECT_EQ(rt.RenderCount(), 1);
    EXPECT_EQ(rt.LastCullingMask(), Layers::Mask("WatchFish")) << "only the fish";
    EXPECT_EQ(camera_->CullingMask(), mask);
    EXPECT_EQ(camera_->TargetTexture(), nullptr) << "back to the screen";
    // Five more frames show that the texture is detached again: a camera still aimed at it would
    // raise the count.
    E().RunFrames(5);
    EXPECT_EQ(rt.RenderCount(), 1);
    const auto& shots = SoundManager::Instance()->audioSource1->OneShots();
    EXPECT_TRUE(std::any_of(shots.begin(), shots.end(), [](auto& s) { return s.clip.name == "BGM_Award"; }))
        << "sound 46";
}

TEST_F(SceneCameraTest, TheLandingClipsArrivalTakesThePhotoAtOnceAndALandingReArmsTheWait) {
    controller_->ChangeAnimation(Move::Landing);
    // 1.6 s runs past the end of the landing clip, where its event is raised and passed on by the
    // relay.
    E().RunFor(1.6);
    ASSERT_TRUE(controller_->Arrived()) << "\"LandingOver\" at the end of the landing clip";
    // The arrival is already recorded, so two frames are enough here, against the fifty steps
    // waited without the event.
    Task<> photo = controller_->鱼被提起跳到最高时图片处理();
    E().RunFrames(2);
    EXPECT_TRUE(photo.IsDone());
    EXPECT_EQ(controller_->鱼照片rt->RenderCount(), 1);

    // Starting a landing clears the arrival. Without that, the second fish's photo would be taken
    // at once on the strength of the first one's event.
    controller_->ChangeAnimation(Move::Landing);
    EXPECT_FALSE(controller_->Arrived()) << "a new landing waits again";
    AnimationEventTrigger* relay = controller_->gameObject().GetComponent<AnimationEventTrigger>();
    // The relay forwards other event names too, so the controller has to compare the name and
    // ignore what is not the landing's end.
    relay->TriggerEvent("SomethingElse");
    EXPECT_FALSE(controller_->Arrived());
}

TEST_F(SceneCameraTest, APhotoOfADestroyedCameraEndsCancelled) {
    // The camera goes away 5 frames into the fifty-step wait. The 60 frames after it pass the
    // point where the photo would have resumed, and the task must end as cancelled there, not
    // touch the destroyed controller.
    Task<> photo = controller_->鱼被提起跳到最高时图片处理();
    E().RunFrames(5);
    Destroy(&controller_->gameObject());
    E().RunFrames(60);
    EXPECT_EQ(photo.Status(), TaskStatus::Canceled);
}

class EffectsTest : public test::GameTest {
protected:
    // Starts the factory's loading and gives it ten frames to finish. Tests that take effects call
    // this first; the test of a missing effect goes to the factory directly to find it empty.
    Factory& Loaded() {
        Factory& f = *Factory::Instance();
        f.加载特效();
        E().RunFrames(10);
        return f;
    }
};

TEST_F(EffectsTest, TheSevenTemplatesAreKeyedByTheirOwnIndex) {
    Factory& f = Loaded();
    ASSERT_EQ(f.Templates().size(), 7u) << log_.Dump();
    // Key, enum value and address must agree for each number from 0 to 6, since callers ask by
    // enum value and would otherwise get another effect.
    for (int k = 0; k < 7; ++k) {
        auto it = f.Templates().find(k);
        ASSERT_NE(it, f.Templates().end());
        ASSERT_TRUE(it->second);
        EXPECT_EQ(it->second->gameObject().Name(), Factory::AddressOf(static_cast<Factory::EffectType>(k)));
        EXPECT_FALSE(it->second->gameObject().ActiveInHierarchy()) << "a template never runs";
    }
    EXPECT_TRUE(log_.Contains("下载一些东西："));
    EXPECT_TRUE(log_.Contains("4時間："));
    // A second load request must leave the seven templates alone and log no error for keys already
    // taken.
    f.加载特效();
    E().RunFrames(10);
    EXPECT_EQ(f.Templates().size(), 7u) << "loaded once";
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(EffectsTest, AnEffectGoesBackToItsPoolAfterItsLifeAndALoopingOneWhenRecycled) {
    Factory& f = Loaded();
    Entity_Effect* plop = f.GetEntityEffect(Factory::EffectType::Water_LurePlop);
    ASSERT_NE(plop, nullptr);
    EXPECT_TRUE(plop->gameObject().ActiveInHierarchy());
    // The life is read from the effect itself, so the two runs, to 0.1 s before its end and 0.1 s
    // after it, stay right if the template's time changes.
    const float life = plop->during;
    E().RunFor(life - 0.1);
    EXPECT_TRUE(plop->gameObject().ActiveSelf());
    E().RunFor(0.2);
    EXPECT_FALSE(plop->gameObject().ActiveSelf()) << "back in its pool";
    Entity_Effect* again = f.GetEntityEffect(Factory::EffectType::Water_LurePlop);
    EXPECT_EQ(again, plop) << "the pool hands it out again";
    // One step lets the reused effect count its new life. If the old time were carried over, it
    // would already stand past its end.
    E().Step();
    EXPECT_LT(again->Lived(), 0.1f) << "its life starts over";

    Entity_Effect* wake = f.GetEntityEffect(Factory::EffectType::WaterMove);
    ASSERT_NE(wake, nullptr);
    // A looping effect has no end of its own, so whoever takes it has to hand it back through
    // RecycleEffect.
    E().RunFor(5);
    EXPECT_TRUE(wake->gameObject().ActiveSelf()) << "the wake loops";
    f.RecycleEffect(wake);
    EXPECT_FALSE(wake->gameObject().ActiveSelf());
}

// The hooked fish's water effects reach the factory through the trip's binding: a jump and a
// fall each take a pooled effect of their kind, on the water under the fish.
TEST_F(EffectsTest, TheFishsSplashesComeFromTheFactoryUnderTheFish) {
    Loaded();
    Entity_Fish* fish = GameObject::Create("Fish")->AddComponent<Entity_Fish>();
    // The fish knows no factory; it plays its splashes through this binding, and the two calls
    // below reach the pool by that way.
    fish->SetEffects(std::make_shared<FishSceneEffects>());
    // The fish is half a unit under water. Both effects must keep its x and z but lie at height 0.
    fish->transform().SetPosition({1, -0.5f, 6});
    fish->PlayJumpEffect();
    fish->PlayJumpEndEffect();
    std::vector<int> kinds;
    // The search must turn up two effects, one per call. The seven loaded templates also carry
    // Entity_Effect but are inactive, so they do not count.
    for (Entity_Effect* e : W().FindObjectsOfType<Entity_Effect>()) {
        kinds.push_back(e->GetIndex());
        EXPECT_EQ(e->transform().Position(), (engine::Vector3{1, 0, 6})) << e->gameObject().Name();
    }
    // The order in which the search returns objects is no part of the contract, so the kinds are
    // sorted before the comparison.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{static_cast<int>(Factory::EffectType::WaterJump),
                                       static_cast<int>(Factory::EffectType::WaterFishPlop)}));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(EffectsTest, AnEffectNotLoadedIsSkippedWithALogLine) {
    Factory& f = *Factory::Instance();
    EXPECT_EQ(f.GetEntityEffect(Factory::EffectType::WhaleWaterJump), nullptr);
    EXPECT_TRUE(log_.Contains("whale_Water_Jumping is not loaded")) << log_.Dump();
    // 9 lies outside the seven kinds, so it must give null without an entry to look up.
    EXPECT_EQ(f.GetEntityEffect(static_cast<Factory::EffectType>(9)), nullptr);
}

TEST_F(EffectsTest, AStepSplashesOncePerFootUntilItsGuardClears) {
    GameObject* model = GameObject::Create("model");
    auto* splash = model->AddComponent<Foot_Splash>();
    auto* left = GameObject::Create("left", &model->GetTransform())->AddComponent<ParticleSystem>();
    auto* right = GameObject::Create("right", &model->GetTransform())->AddComponent<ParticleSystem>();
    splash->LeftFootSplashParticles = left;
    splash->RightFootSplashParticles = right;
    // The counts are compared with these starting values, so a play that happened on creation does
    // no harm.
    const int leftBefore = left->PlayCount(), rightBefore = right->PlayCount();
    splash->LeftFootSplash();
    // The same step sent by name, as a message, must run into the same guard as the direct call;
    // together they count as one splash.
    splash->ReceiveMessage("LeftFootSplash", "");
    splash->RightFootSplash();
    EXPECT_EQ(left->PlayCount(), leftBefore + 1) << "guarded for 0.4 s";
    EXPECT_EQ(right->PlayCount(), rightBefore + 1) << "each foot has its own guard";
    // 0.45 s is just past the 0.4 s guard.
    E().RunFor(0.45);
    splash->LeftFootSplash();
    EXPECT_EQ(left->PlayCount(), leftBefore + 2);

    GameObject* flash = GameObject::Create("flash");
    flash->AddComponent<Effect_Object>()->timeflow = 0.5f;
    flash->SetActive(false);
    flash->SetActive(true);
    // A Ref turns false when its object is destroyed, where a plain pointer would dangle. The
    // checks at 0.4 s and 0.6 s lie on either side of the 0.5 s set above.
    Ref<GameObject> kept = flash;
    E().RunFor(0.4);
    EXPECT_TRUE(kept);
    E().RunFor(0.2);
    EXPECT_FALSE(kept) << "destroyed after its time";
}

TEST_F(EffectsTest, AFlashEffectDimsPlaysItsSoundLateAndGoesBackAtTheEndOfItsLife) {
    GameObject* original = GameObject::Create("flash");
    // Deactivated before the components are added, so the flash, the sound and the life do not
    // start on the template itself.
    original->SetActive(false);  // a template never runs
    auto* efx = original->AddComponent<EFXEntity>();
    efx->lightFlash = original->AddComponent<Light>();
    efx->audioSource = original->AddComponent<AudioSource>();
    // With play on awake off, a clip in the played list can come only from the delayed sound.
    efx->audioSource->SetPlayOnAwake(false);
    efx->sounds = {{"FX_Water_Plop", 0.5f}, {"FX_Water_Splash", 0.5f}};
    // A life of 1 s and a sound at 0.5 s fit the run below, which looks at 0.1, 0.6 and 1.1 s:
    // flash out, sound played, object returned.
    efx->lifeTime = 1;
    efx->soundDelay = 0.5f;

    // The pool hands out an active copy and leaves the template inactive. The checks therefore use
    // the copy's own light and audio source, not those set above.
    EFXEntity* made = ReuseableObjectManagers<EFXEntity>::Instance().Creat(efx);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->gameObject().ActiveSelf());
    EXPECT_TRUE(made->lightFlash->Enabled());
    E().RunFor(0.1);
    EXPECT_FALSE(made->lightFlash->Enabled()) << "the flash lasts 0.02 s";
    EXPECT_TRUE(made->audioSource->PlayedClips().empty());
    E().RunFor(0.5);
    // Two sounds are configured but a single one is played, and either may be drawn.
    ASSERT_EQ(made->audioSource->PlayedClips().size(), 1u);
    const std::string& clip = made->audioSource->PlayedClips()[0];
    EXPECT_TRUE(clip == "FX_Water_Plop" || clip == "FX_Water_Splash") << clip;
    E().RunFor(0.5);
    EXPECT_FALSE(made->gameObject().ActiveSelf()) << "back in its pool after its life";
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
