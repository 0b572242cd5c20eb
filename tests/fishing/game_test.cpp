// The trip controller with stand-ins for the reel, camera, fish and widgets: its phases and
// their setter, the reel button, the start and end of a trip in their order, the pauses, the
// reel state and the order of the fight tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspectors.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "trip/FightWidgets.h"
#include "fishing/Game.h"
#include "fishing/InGameData.h"
#include "trip/TripParts.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "data/UserData.h"
#include "tests/fishing/FightFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"

using namespace engine;

namespace {

using namespace fight_test;

// The tip is switched off by hand between two identical calls, so a setter that repeated its entry
// work for an unchanged phase would be caught turning it on again. Entering Pull shows the tip,
// staying in Pull leaves it alone, and leaving Pull hides it.
TEST_F(GameTest, ThePhaseSetterShowsTheStrikeTipOnlyOnEnteringPull) {
    game->Restart();
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
    game->SetFightState(FightState::Pull);
    EXPECT_TRUE(tip->ActiveSelf());
    tip->SetActive(false);  // hidden by someone else: the same phase again must not touch it
    game->SetFightState(FightState::Pull);
    EXPECT_FALSE(tip->ActiveSelf()) << "setting Pull twice showed the tip again";
    game->SetFightState(FightState::StartFight);
    EXPECT_FALSE(tip->ActiveSelf()) << "leaving Pull hides the tip";

    // Holding the reel and ticking once in Fight turns reeling on first, so the way back to Idel
    // is taken from a fight in progress and not from a quiet phase.
    reel->drag = true;
    game->SetFightState(FightState::Fight);
    Hook();
    game->Update();  // reeling is now on
    game->SetFightState(FightState::Idel);
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
}

TEST_F(GameTest, TheReelStateFollowsThePhaseTheReelingAndTheFish) {
    // fishPower is weighed against the gear power of 18.6, so 10 is a weaker fish and 99 a
    // stronger one. For a weaker fish strengthRatio 81 slows the reel where 50 does not, and
    // reelSpeed 100, 190 and 250 step it from Normal to Fast to High. Without reeling, escapeRatio
    // alone picks the state: 200 is still High, while 201 falls outside the bands and gives Idel.
    struct Case {
        const char* name;
        FightState phase;
        bool reeling;
        float fishPower, strengthRatio, escapeRatio, reelSpeed;
        bool exhausted;
        ReelState expected;
    };
    // Gear power while reeling is 18.6 (the fixture's tackle).
    const Case cases[] = {
        {"idle", FightState::Idel, true, 10, 50, 80, 100, false, ReelState::Idel},
        {"waiting for the lure", FightState::WaitCasting, false, 10, 50, 80, 100, false, ReelState::AntiClockwise_High},
        {"lure landed", FightState::Casting, false, 10, 50, 80, 100, false, ReelState::AntiClockwise_High},
        {"bite window", FightState::Pull, false, 10, 50, 80, 100, false, ReelState::Struggle},
        {"strike made", FightState::StartFight, true, 10, 50, 80, 100, false, ReelState::Idel},
        {"reeling a weaker fish", FightState::Fight, true, 10, 50, 80, 100, false, ReelState::Clockwise_Normal},
        {"reeling a weaker fish pulling hard", FightState::Fight, true, 10, 81, 80, 100, false, ReelState::Clockwise_Slow},
        {"faster reel", FightState::Fight, true, 10, 50, 80, 190, false, ReelState::Clockwise_Fast},
        {"fastest reel", FightState::Fight, true, 10, 50, 80, 250, false, ReelState::Clockwise_High},
        {"reeling an exhausted stronger fish", FightState::Fight, true, 99, 50, 80, 100, true, ReelState::Clockwise_Normal},
        {"reeling a stronger fish", FightState::Fight, true, 99, 50, 80, 100, false, ReelState::AntiClockwise_Normal},
        {"slack, slow escape", FightState::Fight, false, 10, 50, 50, 100, false, ReelState::AntiClockwise_Slow},
        {"slack, normal escape", FightState::Fight, false, 10, 50, 100, 100, false, ReelState::AntiClockwise_Normal},
        {"slack, fast escape", FightState::Fight, false, 10, 50, 150, 100, false, ReelState::AntiClockwise_Fast},
        {"slack, very fast escape", FightState::Fight, false, 10, 50, 200, 100, false, ReelState::AntiClockwise_High},
        {"slack, beyond", FightState::Fight, false, 10, 50, 201, 100, false, ReelState::Idel},
    };
    // Hook comes after Restart because a restart drops the current fish; the other way round the
    // rows would run without one.
    game->Restart();
    Hook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fish->power = c.fishPower;
        fish->ratio = c.strengthRatio;
        fish->escape = c.escapeRatio;
        fish->exhausted = c.exhausted;
        // The phase is set before the warm-up tick below, so that for the Fight rows this tick
        // already runs as a fight and works out the gear power from the held or released reel.
        game->SetFightState(c.phase);
        reel->drag = c.reeling;
        // The state reads the gear power of the tick before, as the fight does.
        if (c.phase == FightState::Fight) game->Update();
        // Set after that tick: reeling a fish that is not exhausted puts it back to 100.
        game->收线速度百分比 = c.reelSpeed;
        // Setting the phase again makes the measured tick start from the row's phase, whatever the
        // warm-up tick did to it.
        game->SetFightState(c.phase);
        // For "reeling a weaker fish" the warm-up tick left a gear power of 18.6; this tick finds
        // 18.6 above the fish's 10 and, at ratio 50 and speed 100, gives Clockwise_Normal. With
        // power 99 the same tick gives AntiClockwise_Normal, unless the fish is exhausted.
        game->Update();
        EXPECT_EQ(reel->state, c.expected);
        EXPECT_EQ(tension->reel, c.expected) << "the gauge draws the same state";
    }
}

// One button has three meanings. reel点击状态 counts the presses that prepare the trip, 0 to 1 for the
// cast and 1 to 2 for the throw; after that the phase decides whether a press does anything.
TEST_F(GameTest, TheReelButtonCastsThrowsAndStrikesOnlyInPull) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());  // a cast needs a ground with fish
    UserData& user = UserData::Instance();
    // A cast costs 5 hooks, so 30 leaves enough to pay and 25 afterwards shows that it was paid
    // exactly once.
    user.SetHook(30);
    game->Restart();
    reel->click.Invoke();
    EXPECT_EQ(user.Hook(), 25) << "the first press pays the cast";
    EXPECT_EQ(tension->state, ITension::TensionState::Casting);
    EXPECT_EQ(game->reel点击状态, 1);
    reel->click.Invoke();
    EXPECT_EQ(game->GetFightState(), FightState::WaitCasting) << "the second press throws";
    EXPECT_EQ(game->reel点击状态, 2);

    // The phases are entered directly through the setter, without playing the trip up to them,
    // since only the button's answer in each of them matters here.
    for (FightState phase : {FightState::WaitCasting, FightState::WaitingBite, FightState::Fight}) {
        game->SetFightState(phase);
        reel->click.Invoke();
    }
    EXPECT_EQ(floatBar->strikes, 0) << "a press outside Pull strikes nothing";
    // The strike count is still 0 at this point, so the 1 expected below can only come from this
    // single press.
    game->SetFightState(FightState::Pull);
    reel->click.Invoke();
    EXPECT_EQ(floatBar->strikes, 1);
    EXPECT_EQ(Count("reel.起竿后显示渔轮"), 1);
}

// With a full aquarium the press stops at the popup. Payment and the step to state 1 both wait for
// the callback that the popup was given.
TEST_F(GameTest, AFullAquariumAsksBeforeTheCast) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());  // a cast needs a ground with fish
    UserData& user = UserData::Instance();
    user.SetHook(30);
    const 渔场地图区域 area = user.当前区域();
    // The limit and the fish are stored under the same area key. With a limit of 1, a single empty
    // record is enough to fill the aquarium.
    user.设置水族箱最大鱼数(area, 1);
    user.水族馆鱼Dic[area].push_back(std::make_shared<水族馆鱼信息类>());
    FakePopup* popup = Part<FakePopup>("AquariumFull");
    // The popup has to be handed over before the press, because the press is what opens it.
    game->设置水族馆格位不足弹窗(popup);
    game->Restart();
    reel->click.Invoke();
    EXPECT_EQ(popup->opened, 1);
    EXPECT_EQ(user.Hook(), 30) << "nothing is paid before the player chooses";
    ASSERT_TRUE(popup->go);
    // Calling the stored callback plays the player's choice to go on. It resumes the same cast, so
    // the hooks drop from 30 to 25 without a second press.
    popup->go();
    EXPECT_EQ(user.Hook(), 25) << "going on starts the cast";
    EXPECT_EQ(game->reel点击状态, 1);
}

// Handing in a reel has to replace the earlier subscription. With two listeners one press would
// act as two, the cast and at once the throw, which is why the listener count is checked as well
// as the hooks.
TEST_F(GameTest, HandingTheReelInAgainListensOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());  // a cast needs a ground with fish
    UserData::Instance().SetHook(30);
    game->SetController(reel);
    game->SetController(reel);
    game->Restart();
    reel->click.Invoke();
    EXPECT_EQ(UserData::Instance().Hook(), 25) << "one press, one cast";
    EXPECT_EQ(reel->click.ListenerCount(), 1);

    // A reel that has been replaced must stop driving the controller, otherwise presses on either
    // of the two would move the trip on.
    FakeReel* other = GameObject::Create("Reel2")->AddComponent<FakeReel>();
    game->SetController(other);
    EXPECT_EQ(reel->click.ListenerCount(), 0) << "the old reel is let go";
    EXPECT_EQ(other->click.ListenerCount(), 1);
}

// Return and Restart both clean up but end differently: Return leaves phase None and a tension
// gauge of 0.5, Restart leaves Idel and 0. The test goes through both in turn.
TEST_F(GameTest, ReturnMidFightLeavesTensionHalfAndTheNextRestartZero) {
    ToFight();
    // 17 is neither 0.5 nor 0, so each of the later checks proves that a value was really written.
    // The flags below are likewise set to the opposite of what Return must leave; m_bStartJerk is
    // the one whose rest value is true.
    EquipInfo::Instance().CurrTensionGage = 17;
    InGameInfo::m_bRodJerkSuccess() = true;
    InGameInfo::m_bRodJerkTime() = true;
    InGameInfo::m_bRodJerkIsLeft() = true;
    InGameInfo::m_bStartJerk() = false;
    RunFlags::Instance().isDangerous = true;
    RunFlags::Instance().jerkScuCountOnce = 3;
    game->SetJumpTensionHold(true);
    game->SetReleaseTensionHold(true);
    // The handle is taken while the fish still exists. After Return a plain pointer could not be
    // asked whether its object is gone, but a Ref can.
    Ref<GameObject> fishObject = &fish->gameObject();
    // The rod is moved off its place so that the position check below shows Return putting it
    // back.
    rod->transform().SetPosition({3, 3, 3});

    game->Return();
    // One frame passes before the checks, which gives a destruction that is put off to the end of
    // the frame time to happen.
    E().Step();
    EXPECT_EQ(game->GetFightState(), FightState::None);
    EXPECT_FLOAT_EQ(EquipInfo::Instance().CurrTensionGage, 0.5f);
    EXPECT_FALSE(InGameInfo::m_bRodJerkSuccess());
    EXPECT_FALSE(InGameInfo::m_bRodJerkTime());
    EXPECT_FALSE(InGameInfo::m_bRodJerkIsLeft());
    EXPECT_TRUE(InGameInfo::m_bStartJerk());
    EXPECT_FALSE(RunFlags::Instance().isDangerous);
    EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, 0);
    EXPECT_FALSE(game->不长张力值()) << "a hold of the ended trip would freeze the next one's tension";
    EXPECT_FALSE(fishObject.IsAlive()) << "the fish is released";
    EXPECT_EQ(game->Fish(), nullptr);
    EXPECT_FALSE(tension->gameObject().ActiveSelf()) << "the gauge is hidden";
    EXPECT_EQ(rod->transform().Position(), (Vector3{-0.218f, 0.388f, -0.442f}));

    // The trip begins again from None here, not from a running fight, and this time the gauge must
    // go from 0.5 to 0.
    game->Restart();
    EXPECT_FLOAT_EQ(EquipInfo::Instance().CurrTensionGage, 0.f);
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
}

// The two holds are separate flags and 不长张力值() is true while at least one of them is set. With a
// single shared flag the landing of the jump would let the tension grow while the release still
// drains it.
TEST_F(GameTest, TheJumpAndTheReleaseHoldTheTensionApart) {
    ToFight();
    game->SetJumpTensionHold(true);
    game->SetReleaseTensionHold(true);
    game->SetJumpTensionHold(false);  // the jump lands while the release still drains
    EXPECT_TRUE(game->不长张力值());
    game->SetReleaseTensionHold(false);
    EXPECT_FALSE(game->不长张力值());

    // The jump's hold is normally lifted when the fish lands. A capture in mid-air skips that, so
    // Restart has to clear the hold itself.
    game->SetJumpTensionHold(true);  // caught mid-jump: the water is never reached
    game->CaptureFish();
    EXPECT_EQ(game->GetFightState(), FightState::Success);
    game->Restart();
    EXPECT_FALSE(game->不长张力值()) << "the next trip's tension is free";
}

// Every value a trip can leave behind is made dirty first, then two restarts run back to back. The
// second finds a trip that is already idle and must still go through all of its steps with the
// same result.
TEST_F(GameTest, RestartRunsItsStepsInOrderAndTwiceStaysIdle) {
    ToFight();
    game->SetJumpTensionHold(true);  // a jump the fish never finished
    game->energyCount = 7;
    game->TotalDragCount = 2;
    game->reel点击状态 = 2;
    // The start value of -1 tells "the event never came" apart from "the event came with 0", which
    // is what a restart must send.
    float notEnough = -1;
    Connection c = game->energyNotEnoughEvent.AddListener(*rod, [&](float v) { notEnough = v; });
    // The rod and the float bar have already been used on the way to the fight, so their counts
    // are remembered and only the part added by the two restarts is compared. The camera's list
    // can simply be emptied.
    const size_t rodCallsBefore = rod->Calls().size();
    const int resetsBefore = floatBar->resets;
    camera->moves.clear();

    game->Restart();
    game->Restart();
    E().Step();
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
    EXPECT_EQ(game->Fish(), nullptr);
    EXPECT_FALSE(game->不长张力值());
    EXPECT_EQ(game->energyCount, 0);
    EXPECT_EQ(game->TotalDragCount, 0);
    EXPECT_EQ(game->reel点击状态, 0);
    EXPECT_EQ(notEnough, 0.f);
    EXPECT_EQ(floatBar->resets, resetsBefore + 2);
    EXPECT_FALSE(hud->impact);
    EXPECT_EQ(rod->transform().Position(), (Vector3{-0.218f, 0.388f, -0.442f}));
    EXPECT_TRUE(rod->gameObject().ActiveSelf());
    // Show before Init, the camera Idel before Start, each once per restart.
    std::vector<std::string> rodCalls(rod->Calls().begin() + static_cast<long>(rodCallsBefore), rod->Calls().end());
    // The pair appears twice, in the same order, because the rod is shown before it is initialised
    // in both restarts. A reversed or skipped step would change this list.
    EXPECT_EQ(rodCalls, (std::vector<std::string>{"Show", "Init", "Show", "Init"}));
    using M = ISceneCamera::CameraSmothType;
    EXPECT_EQ(camera->moves, (std::vector<M>{M::Idel, M::Start, M::Idel, M::Start}));
    EXPECT_EQ(game->Trip()->Generation(), 3u);
}

// A timer that runs on game time and a routine that runs on frames are started side by side.
// Pausing must stop the first and leave the second going.
TEST_F(GameTest, PauseHoldsEveryTimerWithoutHangingTheLoop) {
    game->Restart();
    int fired = 0;
    // The delay is 0.5 seconds of scaled time. At a time scale of 0 it gets no nearer, however
    // many frames pass.
    game->Trip()->Delay(0.5, [&] { ++fired; });
    int ticks = 0;
    // The routine waits for frames and not for seconds, so its counter shows that the loop itself
    // is still turning during the pause.
    game->Trip()->StartRoutine([&]() -> Task<> {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    });
    // This pause sets the time scale and the fixed step to 0 and raises the pause flag. All three
    // must come back on resuming, the fixed step as 0.02.
    game->Pause(true);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.f);
    EXPECT_TRUE(InGameInfo::m_bGamePause());
    const int framesBefore = Time::FrameCount();
    E().RunFrames(200);  // returns: a fixed step of 0 never spins
    EXPECT_EQ(Time::FrameCount(), framesBefore + 200);
    EXPECT_EQ(fired, 0) << "a paused trip holds its timers";
    EXPECT_GT(ticks, 0) << "frames go on while paused";

    game->Pause(false);
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FALSE(InGameInfo::m_bGamePause());
    // One second is more than the whole delay of 0.5, so the timer must fire within it, and the
    // count of 1 shows that it fires once.
    E().RunFor(1);
    EXPECT_EQ(fired, 1);

    // PauseTur is the lighter pause: it stops the time scale but leaves the fixed step at 0.02,
    // unlike Pause above.
    game->PauseTur(true);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f) << "the time scale only";
    // The time scale is global, so it is set going again before the test ends.
    game->PauseTur(false);
}

// The guide's hold has its own flag, apart from the one Pause sets, and is passed on to the fish.
// The fish has to be hooked first, since it is the fish that counts the pause and the recovery.
TEST_F(GameTest, GuideHoldPausesAndRecoversTheFish) {
    game->Restart();
    Hook();
    game->PauseLogic();
    EXPECT_TRUE(InGameInfo::m_bGameGuidePause());
    EXPECT_EQ(fish->paused, 1);
    game->ResumeLogic();
    EXPECT_FALSE(InGameInfo::m_bGameGuidePause());
    EXPECT_EQ(fish->recovered, 1);
}

// Two things move the phases: the rod's event takes WaitCasting to Casting at once, and from there
// on each step needs an Update. WaitingBite also waits for a fish and a bobbing float, and Pull
// waits for the strike.
TEST_F(GameTest, FromLureToFightThePhasesMoveTickByTick) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());  // a cast needs a ground with fish
    GameObject* floatObject = GameObject::Create("Float");
    // The rod gets a float object up front because entering Pull hides it, which is checked
    // further down.
    rod->浮漂obj = floatObject;
    game->Restart();
    game->SetFightState(FightState::WaitCasting);
    rod->onLurePlop.Invoke();
    EXPECT_EQ(game->GetFightState(), FightState::Casting);
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::WaitingBite);
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::WaitingBite) << "no fish, no bite";
    // The fish and the bobbing are given only after a tick has shown that WaitingBite holds
    // without them. Fish 2001 is chosen for its kind, which the icon must show at the end.
    Hook(2001);
    floatBar->bobbed = true;
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::Bite);
    EXPECT_FALSE(tip->ActiveSelf()) << "the bite is set directly";
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::Pull);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_FALSE(floatObject->ActiveSelf());
    // The fish and the reel each receive the controller once over the whole walk, not once per
    // phase or per tick.
    EXPECT_EQ(Count("fish.SetGame"), 1);
    EXPECT_EQ(Count("reel.SetGame"), 1);
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::Pull) << "waits for the strike";
    // This is the float bar's answer that the strike was made; Update reads it on the next tick.
    // Until then the tick in Pull changes nothing.
    floatBar->struck = true;
    game->Update();
    EXPECT_EQ(game->GetFightState(), FightState::StartFight);
    game->Update();
    EXPECT_EQ(icon->iconKind, 2) << "a fish king";
}

TEST_F(GameTest, TheFightTickRunsItsStepsInOrder) {
    ToFight();
    // The behaviour chooser is made at the bite.
    game->SetFightState(FightState::Bite);
    // Passing through Bite once makes the chooser; without it the analysis step expected below
    // would have nothing to run on.
    game->Update();
    game->SetFightState(FightState::Fight);
    fish->currHp = 25;
    // Everything recorded while setting up is dropped here, so the list holds the calls of exactly
    // one fight tick. The 25 health points set above must reach the icon as 0.25.
    calls_.clear();
    reel->drag = true;
    game->Update();
    const std::vector<std::string> order = {"fish.逃离状态时长", "icon.设置鱼技能时间", "fish.处理鱼逻辑",
                                            "analysis.AnalizeState", "icon.SetHpPercentage", "icon.ShowPos",
                                            "tension.设置位置", "tension.SetTension"};
    EXPECT_EQ(calls_, order);
    EXPECT_FLOAT_EQ(icon->hpRatio, 0.25f);
    EXPECT_TRUE(hud->impact) << "reeling";
    EXPECT_TRUE(fish->tug);
    EXPECT_FLOAT_EQ(game->渔具力量(), 18.6f);
    EXPECT_EQ(rod->Calls().back(), "SetTug(true)");

    // Two ticks with the reel released must send SetTug(false) once: the rod is told about the
    // change, not about the state on each tick. The gear power falls from 18.6 to 0.
    reel->drag = false;
    game->Update();
    game->Update();
    EXPECT_FALSE(hud->impact);
    EXPECT_FALSE(fish->tug);
    EXPECT_EQ(std::count(rod->Calls().begin(), rod->Calls().end(), "SetTug(false)"), 1) << "once per release";
    EXPECT_EQ(game->渔具力量(), 0.f);
}

// With a reel, one Update takes Casting on to WaitingBite. This controller never got one, so the
// phase must stay where the setter put it.
TEST_F(GameTest, NothingRunsWithoutTheReel) {
    Game bare;
    bare.Restart();
    bare.SetFightState(FightState::Casting);
    bare.Update();
    EXPECT_EQ(bare.GetFightState(), FightState::Casting);
}

// The drag actions hit the fish on demand: offered only where developer actions are on.
TEST_F(GameTest, DragActionsOnlyWhereDeveloperActionsAreOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "developer build" : "player build");
        std::map<std::string, std::function<void()>> actions;
        Connection listening = DebugAction::AddActionEvent().AddListener(
            *rod, [&](const std::string& name, std::function<void()> action) { actions[name] = std::move(action); });
        // The build flag and the device profile are set before Init, since that is where the
        // actions are offered.
        RunFlags::SetDevelopmentBuild(on);
        E().GetDevice().SetProfile(BuildProfile::Android);  // the editor offers them always
        Game g;
        g.Init();
        g.Init();
        EXPECT_EQ(actions.count("左拽钓"), on ? 1u : 0u);
        EXPECT_EQ(actions.count("右拽钓"), on ? 1u : 0u);
        // In the player build there is no action to run, and looking one up with at() would throw.
        if (!on) continue;
        g.Restart();
        actions.at("左拽钓")();
        EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, 1);
        EXPECT_TRUE(log_.Has("lefty Drag"));
    }
}

// Describe gives the state and also what was asked of sound and camera since the last call, and
// reading it empties that part. A second call right after the first must therefore show "-" for
// both.
TEST_F(GameTest, TheTripReadOutShowsTheStateAndWhatWasAskedSinceTheLastOne) {
    ASSERT_NE(Inspectors::Current(), nullptr);
    EXPECT_EQ(Inspectors::Current()->Print("trip"), "no trip controller") << "registered before the machine exists";
    EXPECT_FLOAT_EQ(InGameData::fLineBreakTime(), 0.1f);
    ToFight();
    // The text is kept in a variable because each further call would return a different one.
    const std::string first = game->Describe();
    EXPECT_NE(first.find("phase=Fight"), std::string::npos) << first;
    EXPECT_NE(first.find("fish=101"), std::string::npos) << first;
    EXPECT_NE(first.find("loop6"), std::string::npos) << "the restart's sea loop: " << first;
    EXPECT_EQ(first.find('\n'), std::string::npos) << "one line per trace step";
    const std::string second = game->Describe();
    EXPECT_NE(second.find("sounds=- camera=-"), std::string::npos) << "asked since the last one only: " << second;
}

// A whole trip on the controller with the stand-in bars and rod: the cast creates the real fish
// of ground 1 from the trip's stream, the bite and the strike come at once, and `reel` decides
// each fixed step whether the reel is held. The read-out of every fixed step (what
// `--trace trip` writes) must match the stored one; FISHING_STORE_TRACES=1 writes it anew.
class StoredTripTest : public GameTest {
protected:
    // Plays until `done` holds (at most `seconds` of fight); "" when a step failed.
    std::string PlayTrip(std::function<bool()> reeling, std::function<bool()> done, double seconds) {
        std::string trace;
        long long step = 0;
        TaskScope owner;
        // The test drives the controller itself: in each fixed step it first decides about the
        // reel, then ticks, then writes the read-out. A line thus shows the result of its own
        // step's input.
        Connection hook = E().AddHook(FramePhase::FixedStep, Owner(owner), [&] {
            if (game->GetFightState() == FightState::Fight) reel->drag = reeling();
            game->Update();
            trace += std::to_string(step++) + " " + game->Describe() + "\n";
        });
        game->Restart();
        reel->click.Invoke();  // the cast's start
        reel->click.Invoke();  // the throw
        EXPECT_EQ(game->GetFightState(), FightState::WaitCasting);
        rod->onLurePlop.Invoke();
        // The fish is loaded while the trip goes on, so frames are run until it appears, at most
        // 600 of them.
        for (int i = 0; i < 600 && !game->Fish(); ++i) E().Step();
        EXPECT_NE(game->Fish(), nullptr) << "the cast made no fish";
        auto* fish = dynamic_cast<Entity_Fish*>(game->Fish());
        EXPECT_NE(fish, nullptr) << "the cast's fish is the real one";
        if (!fish) return {};
        EXPECT_EQ(fish->GetTable()->渔场, 1);
        floatBar->bobbed = true;
        for (int i = 0; i < 20 && game->GetFightState() != FightState::Pull; ++i) E().Step();
        EXPECT_EQ(game->GetFightState(), FightState::Pull);
        reel->click.Invoke();  // the strike
        floatBar->struck = true;
        for (int i = 0; i < 20 && game->GetFightState() != FightState::StartFight; ++i) E().Step();
        EXPECT_EQ(game->GetFightState(), FightState::StartFight);
        for (int i = 0; i < 60 && game->GetFightState() == FightState::StartFight; ++i) E().Step();
        EXPECT_EQ(game->GetFightState(), FightState::Fight) << "the strike starts the fight half a second later";
        // The time limit is counted in frames at 60 per second: 120 seconds allow 7200 steps. It
        // keeps a fight that never ends from hanging the test.
        for (int i = 0; i < static_cast<int>(60 * seconds) && !done(); ++i) E().Step();
        // The hook refers to local variables of this function and is let go before they are. The
        // closing line then adds the final state once more, outside the numbered steps.
        hook = {};
        reel->drag = false;
        return trace + "end " + game->Describe() + "\n";
    }

    void ExpectStored(const std::string& trace, const char* name) {
        const std::filesystem::path stored = std::filesystem::path(FISHING_TEST_DIR) / "fishing/data" / name;
        // In storing mode the trace is written and the comparison skipped. GTEST_SKIP leaves only
        // this function, so the tests call it last.
        if (const char* store = std::getenv("FISHING_STORE_TRACES"); store && std::string(store) == "1") {
            std::ofstream(stored, std::ios::binary) << trace;
            GTEST_SKIP() << "stored " << stored;
        }
        std::ifstream in(stored, std::ios::binary);
        ASSERT_TRUE(in) << "no stored trace at " << stored;
        std::stringstream expected;
        expected << in.rdbuf();
        // Line by line, so a difference names its step.
        std::istringstream want(expected.str()), got(trace);
        std::string a, b;
        // The trace has one line per step, counted from 0, so the loop counter is also the step
        // number at the start of the line.
        for (int line = 0; std::getline(want, a); ++line) {
            ASSERT_TRUE(std::getline(got, b)) << "the trip ended early, at step " << line;
            ASSERT_EQ(b, a) << "step " << line;
        }
        EXPECT_FALSE(std::getline(got, b)) << "the trip ran longer than the stored one: " << b;
    }
};

// The reel is never held, so only the fish acts, and the fight must end in Failed within 120
// seconds. The 30 hooks are there to pay for the cast.
TEST_F(StoredTripTest, ANeverReeledFishEscapesAlongTheStoredTrace) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData::Instance().SetHook(30);
    const std::string trace = PlayTrip([] { return false; },
                                       [&] { return game->GetFightState() != FightState::Fight; }, 120);
    EXPECT_EQ(game->GetFightState(), FightState::Failed) << "the fish got away";
    ExpectStored(trace, "escape_trip.trace");
}

// Reeled while the tension is below 0.95, the fish comes in and is landed: it leaps, the photo
// at the top of its leap goes to the score flow, and the trip waits in Success.
TEST_F(StoredTripTest, AReeledFishIsLandedAlongTheStoredTrace) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData::Instance().SetHook(30);
    EquipInfo& equip = EquipInfo::Instance();
    equip.鱼线张力最大值 = equip.鱼线强度 * 8;  // as the equipped line gives it
    equip.渔轮速度 = 1;
    LogCapture log;
    int photos = 0;
    TaskScope listener;
    Connection photo = game->on评分.AddListener(Owner(listener), [&](const std::shared_ptr<RenderTexture>&) { ++photos; });
    // The reel is held below a tension ratio of 0.95 and let go from there on, asked anew in each
    // fixed step, so the line gets slack before the ratio reaches 1.
    const std::string trace = PlayTrip([] { return EquipInfo::Instance().CurrTensionRatio() < 0.95f; },
                                       [&] { return photos > 0 || game->GetFightState() == FightState::Failed; }, 180);
    EXPECT_EQ(game->GetFightState(), FightState::Success) << "the fish was landed";
    EXPECT_EQ(photos, 1);
    EXPECT_GE(log.IndexOf("鱼被提到最高点，EntityFish"), 0) << log.Dump();
    ExpectStored(trace, "capture_trip.trace");
}

// The cast's fish loads while its trip goes on; one that arrives after its trip ended is
// thrown away, so no stray model swims into the next trip.
TEST_F(GameTest, AFishLoadedAfterItsTripEndedIsThrownAway) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData::Instance().SetHook(30);
    game->Restart();
    reel->click.Invoke();
    reel->click.Invoke();
    rod->onLurePlop.Invoke();
    // The plop has set Casting, so one tick is enough to start the load, and WaitingBite below
    // confirms that it ran.
    game->Update();  // the cast picks its fish and starts the load
    ASSERT_EQ(game->GetFightState(), FightState::WaitingBite);
    game->Restart();
    // These frames give the load time to finish after its trip has been replaced. The late fish
    // must neither become the current one nor stay in the scene.
    E().RunFrames(30);
    EXPECT_EQ(game->Fish(), nullptr);
    EXPECT_TRUE(W().FindObjectsOfType<Entity_Fish>(true).empty()) << "the late model is gone";
}

}  // namespace
