/*
 * Exercises the scene components through the engine's own loop: animators, legacy and skeletal
 * clips, particles, audio, cameras, rigidbodies and the copying of templates. A typical case adds
 * a component, feeds it template fields as JSON, lets simulated frames pass and then reads its
 * state or the history it recorded. Times are chosen some frames away from each boundary, because
 * state changes only once per frame. Time scale, screen size and gravity are set globally, so the
 * cases that change them put them back. Warnings are counted in the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Rigidbody.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/TrailRenderer.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// The length of one simulated frame in seconds, used for the margins around clip times.
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a game component that takes clip events by name.
class MessageProbe : public Component {
public:
    // Takes every message and writes it down as a call, for example TriggerEvent(outWater).
    // Returning true marks the message as handled.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override {
        received.push_back(std::string(method) + "(" + argument + ")");
        return true;
    }
    std::vector<std::string> received;
};

// Adds the helper that gives components their data the way templates do. The engine, the clock and
// the log come from the base fixture.
class SceneTest : public test::EngineTest {
protected:
    // The component is added first and gets its fields afterwards, so on an active object it
    // already exists with default values when its data arrives. Components that start by
    // themselves, such as an audio source with playOnAwake, have to cope with that order.
    template <class T>
    T* AddWithFields(GameObject* g, const Json& fields) {
        T* c = g->AddComponent<T>();
        TemplateContext ctx(*g, "scene_test");
        c->ApplyFields(fields, ctx);
        return c;
    }
};

// A fish-like controller: idle loops, a trigger jumps, the jump raises "outWater" half way
// and returns to idle at its end; "Run" switches to swimming and back.
const Json kFishController = Json::parse(R"({
  "parameters": [ {"name": "jump", "type": "Trigger"}, {"name": "Run", "type": "Bool"},
                  {"name": "hit", "type": "Trigger"} ],
  "clips": [ {"name": "jump_clip", "length": 1.0,
              "events": [ {"function": "TriggerEvent", "time": 0.5, "arg": "outWater"} ]} ],
  "states": [ {"name": "Idle", "length": 1.0, "loop": true},
              {"name": "Jump", "clip": "jump_clip"},
              {"name": "Swim", "length": 0.5, "loop": true,
               "events": [ {"function": "Stroke", "time": 0.25} ]},
              {"name": "Hit", "length": 0.3} ],
  "defaultState": "Idle",
  "transitions": [ {"from": "Idle", "to": "Jump", "trigger": "jump"},
                   {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
                   {"from": "Idle", "to": "Swim", "conditions": [ {"parameter": "Run", "mode": "If"} ]},
                   {"from": "Swim", "to": "Idle", "conditions": [ {"parameter": "Run", "mode": "IfNot"} ]},
                   {"from": "Any", "to": "Hit", "trigger": "hit", "canTransitionToSelf": false} ]
})");

// --- Animator ------------------------------------------------------------------------------

TEST_F(SceneTest, AnimatorTriggerEntersNextStateAndRaisesItsClipEventAtItsTime) {
    GameObject* fish = GameObject::Create("Fish");
    auto* probe = fish->AddComponent<MessageProbe>();
    auto* anim = AddWithFields<Animator>(fish, {{"controller", kFishController}});
    // The clip is 1 s long, so normalized time and seconds are the same number here and can be
    // compared with kFrame directly.
    std::vector<float> eventTimes;  // normalized time of Jump when the listener heard the event
    // The connection must stay in a variable: dropping it would remove the listener before the
    // event is raised.
    Connection heard = anim->OnAnimationEvent(*probe, [&](const std::string& function, const std::string& arg) {
        EXPECT_EQ(function, "TriggerEvent");
        EXPECT_EQ(arg, "outWater");
        eventTimes.push_back(anim->GetCurrentStateInfo().normalizedTime);
    });

    E().RunFrames(10);
    ASSERT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
    // Only arms the trigger. The state changes in the animator's next update, which is why a frame
    // runs before the state is read.
    anim->SetTrigger("jump");
    E().Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Jump")) << "the trigger takes the transition on the next update";
    EXPECT_FALSE(anim->IsTriggerSet("jump")) << "the transition uses the trigger up";

    // Not before its time: the event sits at 0.5 s of a 1 s clip.
    while (anim->GetCurrentStateInfo().normalizedTime + kFrame < 0.5f) {
        // The loop ends when one more frame could reach 0.5, so every frame run here has to leave
        // the event unraised.
        E().Step();
        ASSERT_TRUE(eventTimes.empty()) << "raised early at " << anim->GetCurrentStateInfo().normalizedTime;
    }
    // Two frames: the first normally crosses 0.5, and the second covers a crossing that rounding
    // puts one frame later.
    E().RunFrames(2);
    ASSERT_EQ(eventTimes.size(), 1u);
    EXPECT_GE(eventTimes[0], 0.5f);
    EXPECT_LT(eventTimes[0], 0.5f + kFrame + 1e-4f) << "raised on the frame that passed its time";
    EXPECT_EQ(probe->received, std::vector<std::string>{"TriggerEvent(outWater)"})
        << "the other components of the object get it as a message";

    // Jump is just past 0.5, so another 0.6 s carries it over its exit time of 1.0, the end of the
    // clip, and back to Idle without any parameter being set.
    E().RunFor(0.6);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "exit time returns the jump to idle";
    EXPECT_EQ(anim->StateHistory(), (std::vector<std::string>{"Idle", "Jump", "Idle"}));
    EXPECT_EQ(eventTimes.size(), 1u) << "a clip that does not loop raises its event once";
}

TEST_F(SceneTest, AnimatorBoolConditionsAnyStateAndUnknownParameters) {
    GameObject* fish = GameObject::Create("Fish");
    // The component accepts both shapes, the controller under its own key as in the test above or
    // its contents directly as the fields.
    auto* anim = AddWithFields<Animator>(fish, kFishController);  // controller given as the fields themselves

    anim->SetBool("Run", false);
    E().RunFrames(3);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
    anim->SetBool("Run", true);
    E().Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Swim"));
    EXPECT_TRUE(anim->GetBool("Run"));
    E().RunFrames(5);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Swim")) << "a bool is a level, not an edge";
    anim->SetBool("Run", false);
    E().Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));

    // Any-state transition from wherever the machine is, and not into itself when barred.
    anim->SetTrigger("hit");
    // The animator is in Idle here, and the transition is written from Any, so no rule of Idle's
    // own leads to Hit.
    E().Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Hit"));
    anim->SetTrigger("hit");
    E().Step();
    EXPECT_EQ(anim->StateHistory().back(), "Hit");
    // The history gets an entry for each state entered, so a second entry into Hit would show as 2
    // even though the current state's name would look the same.
    EXPECT_EQ(std::count(anim->StateHistory().begin(), anim->StateHistory().end(), "Hit"), 1);
    EXPECT_TRUE(anim->IsTriggerSet("hit")) << "an unused trigger stays set until something takes it";
    anim->ResetTrigger("hit");
    EXPECT_FALSE(anim->IsTriggerSet("hit"));

    // A name the controller lacks: one warning per name, nothing stored.
    anim->SetBool("Missing", true);
    anim->SetBool("Missing", true);
    // Run exists but is a Bool, so setting it as a trigger warns. With the single warning for the
    // two Missing calls that makes two.
    anim->SetTrigger("Run");  // wrong type
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
    EXPECT_FALSE(anim->GetBool("Missing"));
    // The history lists the calls, not what came of them: the refused Run is in it, and resetting
    // hit removed nothing.
    EXPECT_EQ(anim->TriggerHistory(), (std::vector<std::string>{"hit", "hit", "Run"}));
}

// The machine resolves its transitions' parameters once; re-enabling (which starts the
// values over) and a new controller must both be followed, not the values of before.
TEST_F(SceneTest, AnimatorFollowsItsValuesAfterARestartAndANewController) {
    GameObject* fish = GameObject::Create("Fish");
    auto* anim = AddWithFields<Animator>(fish, {{"controller", kFishController}});
    anim->SetBool("Run", true);
    E().Step();
    ASSERT_TRUE(anim->GetCurrentStateInfo().IsName("Swim"));

    // Switching the object off and on starts the machine over: back in the default state with
    // every parameter at its starting value. The state is already Idle before a frame has run.
    fish->SetActive(false);
    fish->SetActive(true);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
    E().RunFrames(2);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "the restart cleared Run";
    anim->SetBool("Run", true);
    E().Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Swim"));

    // Swapped while switched off, then played: the old values stay but the new transitions rule.
    anim->SetEnabled(false);
    // Run is the second parameter in the fish controller and the first in this one, so a place
    // remembered from the old list would be wrong here.
    anim->SetController(AnimatorController::FromJson(Json::parse(R"({
      "parameters": [ {"name": "Run", "type": "Bool"} ],
      "states": [ {"name": "Rest", "loop": true}, {"name": "Dash", "loop": true} ],
      "transitions": [ {"from": "Rest", "to": "Dash", "conditions": [ {"parameter": "Run", "mode": "If"} ]} ]
    })"), "test"));
    ASSERT_TRUE(anim->Play("Rest"));
    // Advanced by hand because the component is still disabled and the loop does not update it.
    // Enabling it would restart its values and lose the Run that this case needs.
    anim->Advance(kFrame);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Dash")) << "Run kept from before the swap";
}

TEST_F(SceneTest, AnimatorLoopingEventsPlayUnscaledAndSurviveInstantiate) {
    GameObject* original = GameObject::Create("Fish");
    auto* first = AddWithFields<Animator>(original, {{"controller", kFishController}, {"updateMode", "UnscaledTime"}});
    // Switched off before copying, so the copy also starts inactive and enters its default state
    // only when it is activated on the next lines.
    original->SetActive(false);
    GameObject* copy = Instantiate(*original);
    copy->SetActive(true);
    auto* anim = copy->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr) << "Instantiate copies the animator";
    EXPECT_NE(anim, first);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "the copy starts in the default state";

    anim->SetBool("Run", true);  // else Swim leaves for Idle at once
    ASSERT_TRUE(anim->Play("Swim"));
    // At scale 0 scaled time stands still, so any progress below must come from the UnscaledTime
    // mode, which the copy took over from the original.
    Time::SetTimeScale(0);
    E().RunFor(2.0);  // four passes of the 0.5 s swim loop on unscaled time
    Time::SetTimeScale(1);
    int strokes = 0;
    // Adds 1 for each matching event. Strokes fall at 0.25, 0.75, 1.25 and 1.75 s, well away from
    // the end at 2 s, so a frame more or less does not change the count.
    for (auto& e : anim->FiredEvents()) strokes += e.function == "Stroke";
    EXPECT_EQ(strokes, 4) << "a looping clip raises its event once per pass, also at time scale 0";
    // Normalized time keeps growing over the passes instead of wrapping: 2 s of a 0.5 s clip reads
    // as about 4.
    EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 4.0f, 0.05f);

    EXPECT_FALSE(anim->Play("NoSuchState"));
    EXPECT_TRUE(log_.Contains("NoSuchState")) << log_.Dump();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Swim"));
}

TEST_F(SceneTest, AnimatorControllerDataWithMistakesKeepsTheRest) {
    // Five entries are refused with one warning each: the parameter of type Vector, the state
    // without a name, the transition to an unknown state, the one with an unknown trigger, and the
    // one with neither a condition nor an exit time.
    const Json bad = Json::parse(R"({
      "parameters": [ {"name": "go", "type": "Trigger"}, {"name": "x", "type": "Vector"} ],
      "states": [ {"name": "A"}, {"name": "B"}, {"length": 2} ],
      "transitions": [ {"from": "A", "to": "Nowhere", "trigger": "go"},
                       {"from": "A", "to": "B", "trigger": "ghost"},
                       {"from": "A", "to": "B"},
                       {"from": "A", "to": "B", "trigger": "go"} ]
    })");
    const AnimatorController c = AnimatorController::FromJson(bad, "test");
    EXPECT_EQ(c.parameters.size(), 1u);
    EXPECT_EQ(c.states.size(), 2u);
    ASSERT_EQ(c.transitions.size(), 1u) << "only the well-formed transition is kept";
    EXPECT_EQ(c.transitions[0].to, c.FindState("B"));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 5) << log_.Dump();
}

// --- Legacy clips and skeletal animation ---------------------------------------------------

TEST_F(SceneTest, LegacyAnimationPlaysOnceReversedAndQueued) {
    GameObject* rod = GameObject::Create("Rod");
    auto* anim = AddWithFields<Animation>(rod, Json::parse(R"({
      "clips": [ {"name": "d_idle", "length": 1.0, "wrapMode": "Loop"},
                 {"name": "d_bite_tug", "length": 0.5}, {"name": "d_tug", "length": 0.4} ],
      "clip": "d_idle", "playAutomatically": true })"));
    EXPECT_TRUE(anim->IsPlaying("d_idle")) << "plays its default clip when enabled";

    anim->Play("d_bite_tug");
    // Waits for the clip that is playing instead of stopping it as Play does.
    anim->PlayQueued("d_tug");
    EXPECT_FALSE(anim->IsPlaying("d_idle")) << "Play stops the other clips";
    E().RunFor(0.3);
    EXPECT_TRUE(anim->IsPlaying("d_bite_tug"));
    EXPECT_NEAR(anim->GetTime("d_bite_tug"), 0.3f, 0.02f);
    // 0.55 s in all, just past the 0.5 s of the first clip, so the queued one has been running for
    // about 0.05 s.
    E().RunFor(0.25);
    EXPECT_FALSE(anim->IsPlaying("d_bite_tug"));
    EXPECT_TRUE(anim->IsPlaying("d_tug")) << "the queued clip follows when the first ends";
    // The queued clip started near 0.5 and lasts 0.4, so it is over by about 0.9 and this runs to
    // 1.05. Nothing else is queued, so no clip follows.
    E().RunFor(0.5);
    EXPECT_FALSE(anim->IsPlaying()) << "a clip that plays once stops at its end";

    // Backwards from a rewound clip starts at its end.
    anim->SetSpeed("d_bite_tug", -1);
    anim->Play("d_bite_tug");
    // A clip at speed -1 that started at 0 would be finished at once, so Play puts it at its full
    // length of 0.5. After 0.2 s it reads 0.3.
    EXPECT_FLOAT_EQ(anim->GetTime("d_bite_tug"), 0.5f);
    E().RunFor(0.2);
    EXPECT_NEAR(anim->GetTime("d_bite_tug"), 0.3f, 0.02f);
    // The queued clip appears once, under its Queued: entry. Its actual start adds no second line.
    EXPECT_EQ(anim->PlayHistory(),
              (std::vector<std::string>{"d_idle", "d_bite_tug", "Queued:d_tug", "d_bite_tug"}));
}

TEST_F(SceneTest, SkeletonAnimationCompletesAfterItsLengthAndQueuesWithDelay) {
    GameObject* bobber = GameObject::Create("Float");
    auto* skel = AddWithFields<SkeletonAnimation>(bobber, Json::parse(R"({
      "animations": {"Strike_2": 0.5, "Strill": 0.25}, "color": "#FF000080" })"));
    // The last two hex digits are alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(skel->GetColor(), Color(1, 0, 0, 128 / 255.0f));
    std::vector<std::string> completed;
    Connection heard = skel->OnComplete(*bobber, [&](TrackEntry& e) { completed.push_back(e.animation); });

    auto strike = skel->SetAnimation(0, "Strike_2", false);
    ASSERT_NE(strike, nullptr);
    // The delay counts from the start of the animation before it, not from its end: Strike_2 is
    // complete at 0.5 s but stays current until 1 s.
    auto strill = skel->AddAnimation(0, "Strill", true, 1.0f);
    // Stops two frames short of the end, and the next run goes two frames past it, so the
    // completion falls safely between the two checks.
    E().RunFor(0.5 - 2 * kFrame);
    EXPECT_TRUE(completed.empty()) << "no Complete before the clip's length";
    E().RunFor(4 * kFrame);
    EXPECT_EQ(completed, std::vector<std::string>{"Strike_2"});
    EXPECT_EQ(skel->GetCurrent(0), strike) << "the queued animation waits for its delay (1 s after the first started)";

    // Brings the total to about 1.03 s, past the delay of 1 s.
    E().RunFor(0.5);
    EXPECT_EQ(skel->GetCurrent(0), strill);
    E().RunFor(1.0);  // four passes of the 0.25 s loop, give or take the frame it started on
    EXPECT_GE(strill->completions, 4);
    EXPECT_LE(strill->completions, 5);
    // The 1 is Strike_2's single completion. The component's listener hears every entry on the
    // track, while each entry counts its own passes.
    EXPECT_EQ(static_cast<int>(completed.size()), 1 + strill->completions) << "a loop completes on every pass";

    EXPECT_EQ(skel->SetAnimation(1, "Nope", false), nullptr);
    EXPECT_TRUE(log_.Contains("Nope")) << log_.Dump();
}

// Clip and completion listeners belong to an owner: once it dies, or the connection is dropped,
// they are never called again.
TEST_F(SceneTest, AnimationListenersStopWithTheirOwnerOrConnection) {
    GameObject* fish = GameObject::Create("Fish");
    auto* anim = AddWithFields<Animator>(fish, {{"controller", kFishController}});
    auto* skel = AddWithFields<SkeletonAnimation>(fish, Json::parse(R"({"animations": {"Loop": 0.25}})"));
    GameObject* listener = GameObject::Create("Listener");
    int byOwner = 0, byConnection = 0, selfDropped = 0, entryHeard = 0, completeByOwner = 0;
    Connection owned = anim->OnAnimationEvent(*listener, [&](const std::string&, const std::string&) { ++byOwner; });
    Connection kept = anim->OnAnimationEvent(*fish, [&](const std::string&, const std::string&) { ++byConnection; });
    // Declared before it is assigned, because the lambda holds a reference to this variable and
    // disconnects through it. It must outlive the listener.
    Connection once;
    once = anim->OnAnimationEvent(*fish, [&](const std::string&, const std::string&) {
        ++selfDropped;
        once.Disconnect();
    });
    Connection complete = skel->OnComplete(*listener, [&](TrackEntry&) { ++completeByOwner; });
    auto entry = skel->SetAnimation(0, "Loop", true);
    ASSERT_NE(entry, nullptr);
    // Registered on the entry itself, so it hears this one animation, while the listener above
    // hears every completion of the component.
    Connection entryDone = entry->OnComplete().AddListener(*fish, [&](TrackEntry&) { ++entryHeard; });

    anim->SetBool("Run", true);  // swimming strokes twice a second
    // One second gives strokes at 0.25 and 0.75 and about four passes of the 0.25 s loop, so every
    // listener has something to hear before the cut.
    E().RunFor(1.0);
    ASSERT_GE(byOwner, 1);
    EXPECT_EQ(byConnection, byOwner);
    EXPECT_EQ(selfDropped, 1) << "a listener may drop its own connection while it runs";
    ASSERT_GE(completeByOwner, 1);
    EXPECT_EQ(entryHeard, completeByOwner) << "the entry's listeners hear its completions too";

    const int heardBefore = byOwner, completedBefore = completeByOwner, entryBefore = entryHeard;
    // Three ways of ending a listener follow: its owner is destroyed, its connection is
    // disconnected, or its connection is overwritten by an empty one. All must be silent in the
    // next second.
    Destroy(listener);
    kept.Disconnect();
    entryDone = Connection();
    E().RunFor(1.0);
    EXPECT_EQ(byOwner, heardBefore) << "the owner died";
    EXPECT_EQ(completeByOwner, completedBefore) << "the owner died";
    EXPECT_EQ(byConnection, heardBefore) << "the connection was dropped";
    EXPECT_EQ(entryHeard, entryBefore) << "the connection was dropped";
    // Without this the unchanged counts would also hold if the clip had simply stopped. Two more
    // strokes fall in the second run, taking the total from about 2 to 4.
    EXPECT_GT(static_cast<int>(anim->FiredEvents().size()), heardBefore + 1) << "the clip kept raising its event";
    EXPECT_EQ(anim->AnimationEventListenerCount(), 0);
    EXPECT_EQ(skel->CompleteListenerCount(), 0);
}

// --- Particles and audio -------------------------------------------------------------------

TEST_F(SceneTest, ParticleSystemStopsAfterItsDurationUnlessLooping) {
    struct Case {
        bool loop;
        bool playingAfter;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        GameObject* fx = GameObject::Create("Splash");
        // playOnAwake is off so that Play alone starts the effect and the duration counts from
        // that call.
        auto* ps = AddWithFields<ParticleSystem>(fx, {{"duration", 0.5}, {"loop", c.loop}, {"playOnAwake", false}});
        EXPECT_FALSE(ps->IsPlaying());
        ps->Play();
        E().RunFor(0.4);
        EXPECT_TRUE(ps->IsPlaying()) << "loop=" << c.loop;
        // 0.6 s in all, past the duration of 0.5. Just the looping effect goes on from there.
        E().RunFor(0.2);
        EXPECT_EQ(ps->IsPlaying(), c.playingAfter) << "loop=" << c.loop;
        // Removed so that the next case does not run beside this effect.
        Destroy(fx);
    }
}

TEST_F(SceneTest, ParticleSystemChildrenFollowTheParentAndPlayOnAwakeReplays) {
    GameObject* root = GameObject::Create("Foam");
    GameObject* child = GameObject::Create("Drops", &root->GetTransform());
    auto* parent = AddWithFields<ParticleSystem>(root, {{"playOnAwake", false}, {"loop", false}, {"duration", 1}});
    // The child does not start by itself, so when it is playing below it can only have been
    // started through its parent.
    auto* sub = AddWithFields<ParticleSystem>(child, {{"playOnAwake", false}});

    parent->Play();
    EXPECT_TRUE(sub->IsPlaying()) << "children play with the parent";
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(sub->IsPlaying()) << "withChildren=false leaves the children alone";
    // Stopped itself, the parent still counts as alive while the effect under it plays. Code that
    // waits for IsAlive to end therefore waits for the whole tree.
    EXPECT_TRUE(parent->IsAlive());
    parent->Stop();
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_EQ(parent->PlayCount(), 1);
    // Just the second Stop reached the child. The one with withChildren=false is not in its count.
    EXPECT_EQ(sub->StopCount(), 1);

    // A pooled effect is re-activated and plays again on its own.
    sub->SetPlayOnAwake(true);
    child->SetActive(false);
    // Raises the child's play count to 2: once through the parent and once by waking up. The
    // parent is not involved in the second.
    child->SetActive(true);
    EXPECT_TRUE(sub->IsPlaying());
    EXPECT_EQ(sub->PlayCount(), 2);
}

TEST_F(SceneTest, AudioSourcePlaysForItsClipLength) {
    GameObject* g = GameObject::Create("Sound");
    auto* src = AddWithFields<AudioSource>(g, Json::parse(R"({
      "clip": {"name": "FX_Water_Plop", "length": 0.5}, "playOnAwake": false, "volume": 0.8 })"));
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_FLOAT_EQ(src->Volume(), 0.8f);

    src->Play();
    // Sounds run on unscaled time, so the clip must still move on and end while game time stands
    // still.
    Time::SetTimeScale(0);  // a paused game does not hold its sounds
    E().RunFor(0.4);
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_NEAR(src->Time(), 0.4f, 0.02f);
    // 0.55 s in all, just past the clip's 0.5 s.
    E().RunFor(0.15);
    EXPECT_FALSE(src->IsPlaying()) << "done after the clip's length";
    Time::SetTimeScale(1);

    src->SetLoop(true);
    src->Play();
    E().RunFor(2.0);
    EXPECT_TRUE(src->IsPlaying()) << "a looping clip plays until stopped";
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());

    // A one-shot brings its own clip and volume scale and is kept in a separate list. The source's
    // own clip is unchanged, and PlayedClips below holds just the two Play calls.
    src->PlayOneShot({"FX_UI_Touch", 0.2f}, 0.5f);
    ASSERT_EQ(src->OneShots().size(), 1u);
    EXPECT_EQ(src->OneShots()[0].clip.name, "FX_UI_Touch");
    EXPECT_FLOAT_EQ(src->OneShots()[0].volumeScale, 0.5f);
    EXPECT_EQ(src->PlayedClips(), (std::vector<std::string>{"FX_Water_Plop", "FX_Water_Plop"}));

    // An empty clip counts as none, so Play warns and leaves the source stopped.
    src->SetClip({});
    src->Play();
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << "playing without a clip is reported";
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(SceneTest, AudioSourcePlaysOnAwakeOnceItsDataArrives) {
    GameObject* g = GameObject::Create("Bubbles");
    // The clip is given by name with its length beside it, the other form next to the object used
    // above. Awake has nothing to play before these fields are applied, so it is their arrival
    // that starts the sound.
    auto* src = AddWithFields<AudioSource>(g, {{"clip", "Bubble"}, {"clipLength", 1.0}});
    EXPECT_TRUE(src->IsPlaying()) << "playOnAwake (the default) starts the template's clip";
    // A second source on the same object, with playOnAwake turned off in the same data. It must
    // not start even for a moment.
    auto* quiet = AddWithFields<AudioSource>(g, {{"clip", "Bubble"}, {"clipLength", 1.0}, {"playOnAwake", false}});
    EXPECT_FALSE(quiet->IsPlaying());
}

// --- Camera --------------------------------------------------------------------------------

TEST_F(SceneTest, CameraWorldScreenRoundTripForBothProjections) {
    struct Case {
        const char* name;
        bool orthographic;
    };
    GameObject* g = GameObject::Create("Main Camera");
    g->GetTransform().SetPosition({1, 2, -10});
    g->GetTransform().SetEulerAngles({15, 30, 0});
    auto* cam = g->AddComponent<Camera>();
    cam->SetFieldOfView(50);
    cam->SetOrthographicSize(4);
    const std::vector<Vector3> points = {{0, 0, 0}, {3, -1, 5}, {-2, 4, 20}, {1.5f, 2.5f, -4}};

    for (Case c : {Case{"perspective", false}, Case{"orthographic", true}}) {
        cam->SetOrthographic(c.orthographic);
        // The view centre lies straight ahead.
        const Vector3 ahead = g->GetTransform().Position() + g->GetTransform().Forward() * 7.0f;
        // A point on the forward axis lands in the middle of the default screen, 1080 by 1920, so
        // at (540, 960). The third number is its distance along that axis.
        const Vector3 centre = cam->WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, 540, 0.05f) << c.name;
        EXPECT_NEAR(centre.y, 960, 0.05f) << c.name;
        EXPECT_NEAR(centre.z, 7, 1e-4f) << c.name;
        for (Vector3 p : points) {
            const Vector3 screen = cam->WorldToScreenPoint(p);
            // The way back works because the screen point carries its depth. With x and y alone it
            // would stand for a whole ray.
            const Vector3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_LT(Vector3::Distance(back, p), 1e-3f) << c.name << " " << p << " via " << screen;
            const Vector3 viewport = cam->ScreenToViewportPoint(screen);
            EXPECT_LT(Vector3::Distance(cam->ViewportToWorldPoint(viewport), p), 1e-3f) << c.name;
        }
    }

    // Projection sizes: the top edge of the view at distance d is tan(fov/2)*d above the axis
    // (perspective) or the orthographic size above it.
    g->GetTransform().SetPosition({0, 0, 0});
    g->GetTransform().SetRotation(Quaternion::identity());
    cam->SetOrthographic(false);
    // Half of the 50 degree field of view at depth 10: tan(25 degrees) * 10 = 4.66 above the axis.
    // The half width is that times 1080 / 1920, so 2.62.
    const float top = std::tan(25.0f * Mathf::Deg2Rad) * 10.0f;
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-4f);
    EXPECT_NEAR(cam->WorldToViewportPoint({top * 1080.0f / 1920.0f, 0, 10}).x, 1.0f, 1e-4f);
    cam->SetOrthographic(true);
    // The orthographic size is half the view's height and does not change with distance, so 4 is
    // the top edge at depth 123 as at any other.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, 123}).y, 1.0f, 1e-4f);

    // The screen size is settable; a target texture sets the pixel size instead.
    Camera::SetScreenSize(1125, 2436);
    EXPECT_NEAR(cam->ViewportToScreenPoint({1, 1, 0}).x, 1125, 1e-3f);
    // The screen size is static and would carry over into other tests, so it goes back to the
    // default here.
    Camera::SetScreenSize(Camera::kDefaultScreenWidth, Camera::kDefaultScreenHeight);
    cam->SetTargetTexture(RenderTexture::New(512, 256, 24, "photo"));
    EXPECT_EQ(cam->PixelWidth(), 512);
    // 512 / 256, now taken from the texture and no longer from the screen.
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

TEST_F(SceneTest, CameraMainCullingMaskStackAndRenderTarget) {
    GameObject* uiObj = GameObject::Create("UICamera");
    GameObject* mainObj = GameObject::Create("Main Camera");
    GameObject* other = GameObject::Create("Other");
    // An enabled camera without the tag, so that Main returning null shows that the tag decides
    // and not merely whether a camera exists.
    other->AddComponent<Camera>();
    auto* ui = AddWithFields<Camera>(uiObj, {{"renderType", "Overlay"}, {"cullingMask", {"UI", "WatchFish"}}});
    EXPECT_EQ(ui->CullingMask(), Layers::Mask("UI") | Layers::Mask("WatchFish"));
    EXPECT_TRUE(ui->RendersLayer(Layers::NameToLayer("WatchFish")));
    EXPECT_FALSE(ui->RendersLayer(Layers::Default));

    EXPECT_EQ(Camera::Main(), nullptr) << "no camera is tagged yet";
    mainObj->SetTag("MainCamera");
    // The context is built on the UI object, not on the one whose fields are applied, and this is
    // what makes "@" in the stack mean the UI camera.
    TemplateContext ctx(*uiObj, "scene_test");
    auto* main = mainObj->AddComponent<Camera>();
    main->ApplyFields({{"stack", {"@"}}, {"depth", -1}}, ctx);  // "@" is the UI camera (the context's root)
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a disabled camera is not the main camera";
    main->SetEnabled(true);
    ASSERT_EQ(main->CameraStack().size(), 1u);
    EXPECT_TRUE(main->StackContains(ui));
    // Depth -1 puts it before the other cameras even though it was added last.
    EXPECT_EQ(Camera::AllCameras().front(), main) << "ordered by depth";

    // The texture counters are global and also include what earlier tests made, so they are
    // compared as differences.
    const int createdBefore = RenderTexture::CreatedCount();
    auto photo = RenderTexture::New(256, 256, 24, "fish_photo");
    const int mask = main->CullingMask();
    main->SetCullingMask(Layers::Mask("WatchFish"));
    main->SetTargetTexture(photo);
    // One frame goes into the texture, then target and mask are put back and a second goes to the
    // screen. Hence main has two frames and the photo one.
    E().Step();
    main->SetTargetTexture(nullptr);
    main->SetCullingMask(mask);
    E().Step();
    EXPECT_EQ(photo->RenderCount(), 1) << "one frame went into the texture";
    EXPECT_EQ(photo->LastCullingMask(), Layers::Mask("WatchFish"));
    EXPECT_EQ(main->FramesRendered(), 2);
    EXPECT_EQ(ui->FramesRendered(), 2) << "overlay cameras render through the base camera's stack";
    EXPECT_EQ(RenderTexture::CreatedCount(), createdBefore + 1);
    const int releasedBefore = RenderTexture::ReleasedCount();
    // The camera let go of the texture when its target was set to null, so this is the last
    // reference and the release happens right here.
    photo.reset();
    EXPECT_EQ(RenderTexture::ReleasedCount(), releasedBefore + 1) << "the last owner releases it";

    // The stack still names this camera when the next frame is rendered. The ui pointer must not
    // be used after that.
    Destroy(uiObj);
    E().Step();
    EXPECT_EQ(main->FramesRendered(), 3) << "a dead stack entry is skipped";
}

// --- Physics -------------------------------------------------------------------------------

TEST_F(SceneTest, RigidbodyFallsUnderGravityAndKinematicDoesNot) {
    GameObject* ball = GameObject::Create("Ball");
    GameObject* post = GameObject::Create("Post");
    post->GetTransform().SetPosition({5, 1, 0});
    auto* body = ball->AddComponent<Rigidbody>();
    auto* fixed = AddWithFields<Rigidbody>(post, {{"isKinematic", true}});

    E().RunFor(1.0);
    // The count is taken from the body itself, so the expected fall fits however many fixed steps
    // the second held.
    const int n = body->StepCount();
    ASSERT_GT(n, 40);
    // Semi-implicit Euler: v_k = -g k dt, y_n = -g dt^2 (1 + 2 + ... + n).
    const float dt = Time::FixedDeltaTime();
    // Velocity is updated before position, so the fall is a little longer than the exact curve.
    // With 50 steps of 0.02 s this gives 9.81 * 0.0004 * 1275 = 5.00, where half of g t squared
    // would be 4.905.
    const float expected = -9.81f * dt * dt * n * (n + 1) / 2.0f;
    EXPECT_NEAR(ball->GetTransform().Position().y, expected, 1e-3f) << n << " steps";
    EXPECT_NEAR(body->Velocity().y, -9.81f * dt * n, 1e-3f);
    EXPECT_EQ(post->GetTransform().Position(), Vector3(5, 1, 0)) << "a kinematic body ignores gravity";

    fixed->AddForce({0, 100, 0}, ForceMode::Impulse);
    fixed->MovePosition({5, 3, 0});
    EXPECT_EQ(post->GetTransform().Position(), Vector3(5, 1, 0)) << "MovePosition waits for the next fixed step";
    // Long enough for several fixed steps, of which the first carries out the move.
    E().RunFor(0.1);
    EXPECT_EQ(post->GetTransform().Position(), Vector3(5, 3, 0));
    EXPECT_EQ(fixed->Velocity(), Vector3::zero()) << "forces do not move a kinematic body";
    EXPECT_EQ(fixed->ForceHistory().size(), 1u) << "but they are recorded";
}

TEST_F(SceneTest, RigidbodyForceModes) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one step of dt with a push of 10 on a mass of 2, no gravity
    };
    const float dt = 0.02f;
    // With dt = 0.02 the push of 10 on mass 2 gives 0.1 as a force, 0.2 as an acceleration, 5 as
    // an impulse and 10 as a velocity change. The mass counts for the first and third, the time
    // step for the first two.
    for (Case c : {Case{ForceMode::Force, 10 / 2.0f * dt}, Case{ForceMode::Acceleration, 10 * dt},
                   Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
        GameObject* g = GameObject::Create("Body");
        auto* rb = AddWithFields<Rigidbody>(g, {{"mass", 2}, {"useGravity", false}});
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->Velocity(), Vector3::zero()) << "forces wait for the step";
        // Stepped by hand, so each body gets exactly one step of the chosen length.
        rb->Step(dt);
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(g->GetTransform().Position().x, c.expectedVelocity * dt, 1e-6f);
        // A push left in place would double the speed here, from 0.1 to 0.2 in the Force case.
        rb->Step(dt);
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity, 1e-5f) << "applied once, not every step";
        Destroy(g);
    }
    Physics::SetGravity({0, -1, 0});
    GameObject* g = GameObject::Create("Moon");
    auto* rb = g->AddComponent<Rigidbody>();
    rb->Step(0.5f);
    // Put back right after the step, before the check, because gravity is a global setting.
    Physics::SetGravity(Physics::kDefaultGravity);
    EXPECT_FLOAT_EQ(rb->Velocity().y, -0.5f) << "gravity is the global setting";
}

// --- Template data and copies --------------------------------------------------------------

TEST_F(SceneTest, ComponentsRegisterForTemplatesAndCopyThroughInstantiate) {
    for (const char* name : {"Camera", "Animator", "Animation", "SkeletonAnimation", "ParticleSystem", "AudioSource",
                             "LineRenderer", "Rigidbody", "TrailRenderer", "Light"})
        EXPECT_TRUE(E().GetComponentRegistry().Has(name)) << name;

    GameObject* prefab = GameObject::Create("Effect");
    // Kept inactive while it is filled, so that sounds, effects and animations set to start on
    // awake stay quiet until a copy is activated.
    prefab->SetActive(false);
    AddWithFields<LineRenderer>(prefab, Json::parse(R"({
      "positions": [[0,0,0],[1,2,3]], "startWidth": 0.002, "endWidth": 0.02,
      "startColor": [1,1,1,1], "endColor": "#66FFFF", "sortingOrder": 100 })"));
    AddWithFields<TrailRenderer>(prefab, {{"time", 0.5}, {"emitting", false}});
    AddWithFields<Light>(prefab, {{"type", "Spot"}, {"intensity", 3}, {"enabled", false}});
    AddWithFields<ParticleSystem>(prefab, {{"duration", 2}, {"loop", false}});
    AddWithFields<AudioSource>(prefab, {{"clip", {{"name", "FX_Water_Jump"}, {"length", 1.5}}}, {"loop", true}});
    AddWithFields<Rigidbody>(prefab, {{"mass", 3}, {"isKinematic", true}});
    AddWithFields<Camera>(prefab, {{"orthographic", true}, {"orthographicSize", 2.5}, {"clearFlags", "Depth"}});
    // The animations come as a list of objects with name and length here, the other form next to
    // the plain name-to-length map used earlier. The innermost braces make an object and the pair
    // around them a list of one.
    AddWithFields<SkeletonAnimation>(prefab, {{"animations", {{{"name", "Idle"}, {"length", 2}}}},
                                              {"animationName", "Idle"}});
    AddWithFields<Animation>(prefab, {{"clips", {{{"name", "spin"}, {"length", 1}}}}});

    GameObject* copy = Instantiate(*prefab);
    EXPECT_FALSE(log_.Contains("cannot be copied")) << log_.Dump();
    auto* line = copy->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(line->EndWidth(), 0.02f);
    // The hex value 66 is 102, and 102 / 255 is 0.4. A colour with six digits has no alpha part
    // and gets 1.
    EXPECT_EQ(line->EndColor(), Color(0.4f, 1, 1, 1));
    EXPECT_EQ(line->SortingOrder(), 100);
    EXPECT_FALSE(copy->GetComponent<TrailRenderer>()->Emitting());
    EXPECT_FALSE(copy->GetComponent<Light>()->Enabled());
    EXPECT_EQ(copy->GetComponent<Light>()->Type(), LightType::Spot);
    EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->Loop());
    // The name and the length are compared together, so a copy that kept just the clip's name
    // would fail.
    EXPECT_EQ(copy->GetComponent<AudioSource>()->Clip(), (AudioClip{"FX_Water_Jump", 1.5f}));
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FLOAT_EQ(copy->GetComponent<Camera>()->OrthographicSize(), 2.5f);
    EXPECT_EQ(copy->GetComponent<Camera>()->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_TRUE(copy->GetComponent<Animation>()->HasClip("spin"));

    // Waking the copy starts all that its data asks for: the sound, the effect and the animation
    // named by animationName, which goes to track 0.
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->IsPlaying()) << "the copy plays on awake";
    EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->IsPlaying());
    ASSERT_NE(copy->GetComponent<SkeletonAnimation>()->GetCurrent(0), nullptr);
    // The null check above has to come first, because this reads through the entry.
    EXPECT_EQ(copy->GetComponent<SkeletonAnimation>()->GetCurrent(0)->animation, "Idle");
    EXPECT_FALSE(prefab->GetComponent<AudioSource>()->IsPlaying()) << "the inactive original stays silent";

    // Malformed fields keep the old value and say so once each.
    log_.Clear();
    auto* line2 = copy->GetComponent<LineRenderer>();
    TemplateContext ctx(*copy, "scene_test");
    line2->ApplyFields({{"startColor", "teal-ish"}, {"startWidth", "wide"}}, ctx);
    // White and 0.002 are the values copied from the template, so the refused fields left the old
    // values in place. They were not reset to a default.
    EXPECT_EQ(line2->StartColor(), Color::white());
    EXPECT_FLOAT_EQ(line2->StartWidth(), 0.002f);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
}

}  // namespace
