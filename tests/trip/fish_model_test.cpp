// The shipped fish models and what their clips make the hooked fish do: one template per model
// the fish tables name, each with the line's attachment, the scaled root, a collider and an
// animator whose clip events drive the jumps, the landing's slow motion and the struggles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider.h"
#include "tests/trip/FishFixture.h"

using namespace fishtest;
using namespace engine;

namespace {

// Builds real fish models, attaches the fish entity to each and steps the engine so that the
// clips' events reach it as they would in play. What the fish then does is read from the lists and
// counters that T() and Fx() keep, from its animator and from the global time scale. The fight
// state in T() has to be set before the jump or event under test, because the fish's reaction to
// the same event depends on it.
class FishModelTest : public FishTest {
protected:
    // The fish added to an instance of `model`, as the cast does.
    Entity_Fish* Hooked(const std::string& model = "Fish_Medium") {
        // The helper returns a value, so a fatal assertion cannot be used here; the failure is
        // recorded and null goes back to the caller.
        GameObject* go = E().GetAssets().Instantiate(model);
        EXPECT_NE(go, nullptr) << model;
        if (!go) return nullptr;
        Entity_Fish* fish = NewFish(row_, go);
        // The fish starts at y -0.5, so the splash expected at y 0 cannot simply be its starting
        // position.
        fish->SetFishPos({0.2f, -0.5f, 12});
        return fish;
    }
    Animator* Anim(Entity_Fish* fish) { return fish->gameObject().GetComponent<Animator>(); }
    // Frames until `done` or `seconds` of scaled time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        // The cap is ten times the frames the seconds take at scale 1, because slow motion
        // stretches a clip: at 0.15 a frame advances only 0.15 of a tick, about 6.7 times as many
        // frames. `done` is called before each step and once more for the result, so a predicate
        // with side effects must tolerate the extra call.
        for (int i = 0; i < seconds / kTick * 10 && !done(); ++i) E().Step();
        return done();
    }

    Table_鱼 row_ = Row(10, 20);
};

TEST_F(FishModelTest, EveryShippedModelHasItsPartsStatesAndClipEvents) {
    // The tables load as a task that needs the engine to run, so they are read only once it has
    // finished and succeeded.
    Task<> load = Resources::Instance().RunLoadConfig({});
    E().RunUntil([&] { return load.IsDone(); }, 10);
    ASSERT_TRUE(load.Succeeded()) << load.ErrorText();
    // A set, so that a model shared by several fish is tested once.
    std::set<std::string> models;
    // The table stores the prefab's file name while Instantiate takes the bare one, so seven
    // characters are cut: "Fish_Medium.prefab" (18) becomes "Fish_Medium" (11). The cut is by
    // length alone, so each entry has to end in the extension.
    for (const auto& [id, fish] : Resources::Instance().Id_鱼库dic())
        models.insert(fish->模型.substr(0, fish->模型.size() - std::string(".prefab").size()));
    // Without a lower bound an empty table would let the loop below pass with nothing tested.
    ASSERT_GE(models.size(), 4u);

    // Each name has to exist twice in the controller, as a state and as a parameter.
    const char* const states[] = {"reset", "f_fightingjump", "f_double_fightingjump", "f_landingjump",
                                  "catch", "f_struggle", "f_idel"};
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        Entity_Fish* fish = Hooked(model);
        ASSERT_NE(fish, nullptr);
        ASSERT_NE(fish->m_MouthDummy.Get(), nullptr);
        EXPECT_EQ(fish->m_MouthDummy->Name(), "Fish_mouth");
        ASSERT_NE(fish->m_Root.Get(), nullptr);
        fish->SetFishScale({0.8f, 0.8f, 0.8f});
        EXPECT_FLOAT_EQ(fish->m_Root->GetTransform().LocalScale().x, 0.8f);
        EXPECT_NE(fish->gameObject().GetComponent<Collider>(), nullptr);
        Animator* anim = Anim(fish);
        ASSERT_NE(anim, nullptr);
        for (const char* s : states) {
            EXPECT_TRUE(anim->HasState(s)) << s;
            EXPECT_TRUE(anim->HasParameter(s)) << s;
        }
        // Events in the order the jump needs them, and the ten landing keys in order.
        auto keys = [&](const char* state) {
            // Collects the event arguments of one state in their stored order. A state that is not
            // found gives an empty list, which fails the comparisons below.
            std::vector<std::string> out;
            for (const auto& s : anim->Controller()->states)
                if (s.name == state)
                    for (const auto& e : s.events) {
                        EXPECT_EQ(e.function, "TriggerEvent");
                        EXPECT_LE(e.time, s.length);
                        out.push_back(e.argument);
                    }
            return out;
        };
        // The time events are a pair inside the jump: "resumeTime" has to follow "slowTime" and
        // come before "inWater", so the fish lands at normal speed.
        EXPECT_EQ(keys("f_fightingjump"), (std::vector<std::string>{"outWater", "slowTime", "resumeTime", "inWater"}));
        EXPECT_EQ(keys("f_double_fightingjump"), (std::vector<std::string>{"outWater", "inWater"}));
        std::vector<std::string> landing;
        for (int k = 1; k <= 10; ++k) landing.push_back("landing_fly_" + std::to_string(k));
        EXPECT_EQ(keys("f_landingjump"), landing);
        Destroy(&fish->gameObject());
    }
}

TEST_F(FishModelTest, AFightJumpHoldsTheTensionOffersTheDragAndEndsInTheWater) {
    Entity_Fish* fish = Hooked();
    int over = 0;
    // The hold and the slack line are expected right after the call, before a frame has run; the
    // rest waits for the clip's events.
    fish->FishEventJump([&] { ++over; });
    EXPECT_TRUE(fish->Bjump);
    EXPECT_EQ(T().holds, std::vector<bool>{true});
    EXPECT_EQ(T().Count("RelaxLine"), 1);

    // "StraightLine" is the last call of the sequence, so once it is seen the whole list can be
    // compared.
    ASSERT_TRUE(RunUntil([&] { return T().Count("StraightLine") > 0; }));
    EXPECT_EQ(T().calls, (std::vector<std::string>{"RelaxLine", "ShowCanDrag", "HideCanDrag", "StraightLine"}));
    EXPECT_EQ(Fx().water, (std::vector<FishWaterEffect>{FishWaterEffect::WaterJump, FishWaterEffect::WaterFishPlop}));
    EXPECT_FLOAT_EQ(Fx().positions[0].y, 0) << "on the water's surface";
    EXPECT_EQ(over, 1);
    EXPECT_EQ(T().holds, (std::vector<bool>{true, false})) << "the hold ends at \"inWater\"";
    EXPECT_FALSE(fish->Bjump);
    EXPECT_EQ(Time::TimeScale(), 1);

    // The escape jump's splash shakes the failed line and does not end the old jump again.
    T().fightState = FightState::Failed;
    // Only the call list is emptied. The `over` counter and the holds keep their values from the
    // first jump, so a second callback or hold would show as 2 or 3.
    T().calls.clear();
    fish->FishFailedJump();
    EXPECT_EQ(fish->m_Status, 4);
    ASSERT_TRUE(RunUntil([&] { return T().Count("GameFailShakeByFish") > 0; }));
    EXPECT_EQ(T().Count("ShowCanDrag"), 0) << "no drag outside the fight";
    EXPECT_EQ(over, 1);
    EXPECT_EQ(T().holds.size(), 2u);
}

TEST_F(FishModelTest, TheLandingSlowsTimeToTheTopAndRestoresIt) {
    Entity_Fish* fish = Hooked();
    T().fightState = FightState::Success;
    fish->LandingJump();
    // The predicate below samples the scale between frames and appends it only when it differs
    // from the last entry, so a scale held for many frames gives one entry. Two changes within one
    // frame would leave only the later one.
    std::vector<float> scales{Time::TimeScale()};
    ASSERT_TRUE(RunUntil([&] {
        if (Time::TimeScale() != scales.back()) scales.push_back(Time::TimeScale());
        return T().Count("鱼被提起到最高点时") > 0;
    }));
    EXPECT_EQ(scales, (std::vector<float>{1, 3, 2, 0.5f, 0.25f, 0.15f, 1}));
    EXPECT_TRUE(Anim(fish)->GetCurrentStateInfo().IsName("f_landingjump"));
}

TEST_F(FishModelTest, ALandedFishStrugglesOnATouchAndNowAndThen) {
    Entity_Fish* fish = Hooked();
    int water = 0;
    // Counts the splashes on the screen: the touch gives the first, and the wait for three needs
    // two more from the fish itself. At one chance in ten every 2 s, its 300 s hold about 150
    // draws, 15 struggles on average.
    T().screenWater = [&](bool on, bool second) {
        EXPECT_TRUE(on);
        EXPECT_FALSE(second);
        ++water;
    };
    // The same touch as after the catch, made too early. The step gives the animator a frame in
    // which a wrongly started struggle would show.
    fish->OnTouched();
    E().Step();
    EXPECT_EQ(Fx().buzzes, 0) << "not landed yet";
    EXPECT_FALSE(Anim(fish)->GetCurrentStateInfo().IsName("f_struggle"));

    fish->CatchFish();
    fish->PlayCatchStruggle();
    fish->OnTouched();
    E().Step();
    EXPECT_EQ(Fx().buzzes, 1);
    EXPECT_EQ(Fx().landingCam, 1);
    EXPECT_EQ(water, 1);
    EXPECT_TRUE(Anim(fish)->GetCurrentStateInfo().IsName("f_struggle"));
    // No frame runs between this touch and the check, so the refusal is immediate.
    fish->OnTouched();
    EXPECT_EQ(Fx().buzzes, 1) << "one struggle at a time";

    // Now and then on its own (one chance in ten every 2 s, from the UI's stream).
    ASSERT_TRUE(RunUntil([&] { return water >= 3; }, 300));
    // The handle is kept so the routine can still be queried after its fish is gone; the step
    // gives the destruction a frame to take effect.
    RoutineHandle loop = fish->PlayCatchStruggle();
    Destroy(&fish->gameObject());
    E().Step();
    EXPECT_FALSE(loop.IsRunning()) << "the struggles end with the fish";
}

TEST_F(FishModelTest, TheResultPoseMovesTheModelToTheUiLayer) {
    Entity_Fish* fish = Hooked();
    // Layer, pose and height are checked without stepping a frame, so the call has to apply them
    // itself. Looking at the mouth as well as the root shows that the change reaches deeper into
    // the model.
    fish->SetFishViewMode();
    EXPECT_EQ(fish->gameObject().Layer(), Layers::UI);
    EXPECT_EQ(fish->m_MouthDummy->Layer(), Layers::UI);
    EXPECT_TRUE(Anim(fish)->GetCurrentStateInfo().IsName("f_idel"));
    EXPECT_FLOAT_EQ(fish->transform().LocalPosition().y, 0.52f);
}

TEST_F(FishModelTest, ClipEventsWaitForTheTripController) {
    Entity_Fish* fish = Hooked();
    fish->SetGame(nullptr);
    // The same key is sent twice, first without a controller and then with one, so the controller
    // alone accounts for the scale going from 1 to 3.
    fish->HandleAnimationEvent("landing_fly_1");
    EXPECT_EQ(Time::TimeScale(), 1);
    fish->SetGame(&T());
    fish->HandleAnimationEvent("landing_fly_1");
    EXPECT_EQ(Time::TimeScale(), 3);
    fish->HandleAnimationEvent("resumeTime");
    EXPECT_EQ(Time::TimeScale(), 1);
    T().fightState = FightState::Success;
    fish->HandleAnimationEvent("slowTime");
    EXPECT_EQ(T().Count("ShowCanDrag"), 0) << "no drag offered outside the fight";
    // An unknown key is ignored. The list below then holds a single call, the one "resumeTime"
    // made.
    fish->HandleAnimationEvent("no such key");
    EXPECT_EQ(T().calls, std::vector<std::string>{"HideCanDrag"});
}

}  // namespace
