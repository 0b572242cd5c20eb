// The driver's autoplay: its choices from what it sees, and its finger on the shipped reel
// control in front of a trip controller with stand-in widgets, through the engine's input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/GameRun.h"
#include "data/EquipInfo.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "fishing/FishingFlow.h"
#include "framework/RunFlags.h"
#include "framework/assets/AA.h"
#include "tests/app/GameRunFixture.h"
#include "tests/fishing/FightFixture.h"
#include "trip/InGameInfo.h"
#include "trip/ReelController.h"
#include "trip/TripScope.h"
#include "ui/view/ViewManager.h"

using app::Autoplay;
using app::AutoplayMove;
using app::AutoplaySight;
using namespace engine;

namespace {

// Calls the static Decide on sights filled in by hand, so no engine, trip or finger takes part.
TEST(AutoplayDecide, EachPhaseGetsThePlayersMove) {
    struct Case {
        const char* what;
        AutoplaySight sight;
        AutoplayMove move;
    };
    // Takes a setter so that a case names only the phase and the fields it depends on; the others
    // keep the defaults of AutoplaySight.
    auto in = [](FightState phase, auto&& set) {
        AutoplaySight s;
        s.phase = phase;
        set(s);
        return s;
    };
    // Neighbouring cases pin the limits: on the casting bar 0.3 s after a press is too soon and
    // 0.6 s is enough; in the fight a ratio of 0.94 keeps the finger down and 0.95 lifts it.
    // Others pin the precedence: a prompt wins over full energy, and both win over a ratio of
    // 0.99. A release already playing turns the upward swipe into a hold, and NaN counts as a
    // reason to let go.
    const Case cases[] = {
        {"idle: the cast", in(FightState::Idel, [](auto&) {}), AutoplayMove::Tap},
        {"idle: a press just went in", in(FightState::Idel, [](auto& s) { s.sincePress = 0.2; }), AutoplayMove::None},
        {"casting bar: not yet", in(FightState::Idel, [](auto& s) { s.reelStep = 1; s.sincePress = 0.3; }),
         AutoplayMove::None},
        {"casting bar: the throw", in(FightState::Idel, [](auto& s) { s.reelStep = 1; s.sincePress = 0.6; }),
         AutoplayMove::Tap},
        {"the lure flies", in(FightState::WaitCasting, [](auto& s) { s.reelStep = 2; }), AutoplayMove::None},
        {"waiting for the bite", in(FightState::WaitingBite, [](auto& s) { s.reelStep = 2; }), AutoplayMove::None},
        {"the bite: the strike", in(FightState::Pull, [](auto& s) { s.reelStep = 2; }), AutoplayMove::Tap},
        {"struck, before the fight", in(FightState::StartFight, [](auto& s) { s.fingerDown = true; }),
         AutoplayMove::Lift},
        {"fight: slack line", in(FightState::Fight, [](auto& s) { s.ratio = 0.5f; }), AutoplayMove::Hold},
        {"fight: held under the mark", in(FightState::Fight, [](auto& s) { s.ratio = 0.94f; s.fingerDown = true; }),
         AutoplayMove::None},
        {"fight: at the mark", in(FightState::Fight, [](auto& s) { s.ratio = 0.95f; s.fingerDown = true; }),
         AutoplayMove::Lift},
        {"fight: above, already off", in(FightState::Fight, [](auto& s) { s.ratio = 0.99f; }), AutoplayMove::None},
        {"fight: a ratio that is no number", in(FightState::Fight, [](auto& s) { s.ratio = NAN; s.fingerDown = true; }),
         AutoplayMove::Lift},
        {"fight: left prompt", in(FightState::Fight, [](auto& s) { s.dragDir = -1; s.energyEnough = true; }),
         AutoplayMove::SwipeLeft},
        {"fight: right prompt", in(FightState::Fight, [](auto& s) { s.dragDir = 1; s.ratio = 0.99f; }),
         AutoplayMove::SwipeRight},
        {"fight: full energy", in(FightState::Fight, [](auto& s) { s.energyEnough = true; s.ratio = 0.99f; }),
         AutoplayMove::SwipeUp},
        {"fight: the release plays", in(FightState::Fight, [](auto& s) { s.energyEnough = true; s.releasing = true; }),
         AutoplayMove::Hold},
        {"landed", in(FightState::Success, [](auto& s) { s.fingerDown = true; }), AutoplayMove::Lift},
        {"lost", in(FightState::Failed, [](auto&) {}), AutoplayMove::None},
    };
    for (const Case& c : cases) EXPECT_EQ(Autoplay::Decide(c.sight), c.move) << c.what;
}

// The shipped reel control on a full-screen "View_Game", handed to the trip controller.
class AutoplayTest : public fight_test::GameTest {
protected:
    // Order matters here: the base fixture makes the game, then the control and the game are given
    // to each other, then tables and hooks are filled in, and Restart begins the trip last, with
    // all of it in place.
    void SetUp() override {
        GameTest::SetUp();
        view_ = Node("View_Game", {1080, 1920});
        GameObject* made = AA::Loader().Instantiate("ReelControl", &view_->GetTransform());
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // control.
        ASSERT_NE(made, nullptr) << log_.Dump();
        control = made->GetComponent<ReelController>();
        game->SetController(control);
        control->SetGame(game);
        LoadTables();  // a cast needs a ground with fish
        UserData::Instance().SetHook(30);
        game->Restart();
    }

    // Frames of the autoplay, each followed by the controller's tick; false once it ended.
    bool Play(Autoplay& play, int frames) {
        // The driver moves its finger first, the engine frame delivers that input, and the trip's
        // update then sees the outcome. When Step returns false the round stops before the engine
        // frame, so a caller that wants to see the finger lifted must run one more frame itself.
        for (int i = 0; i < frames; ++i) {
            if (!play.Step()) return false;
            E().Step();
            game->Update();
        }
        return true;
    }
    // A fish on, as the cast and the strike leave the trip: a press in the fight does nothing.
    void InTheFight() {
        Hook();
        game->reel点击状态 = 2;
        game->SetFightState(FightState::Fight);
    }
    // The lambda hands the driver this fixture's trip instead of the one in the running game flow.
    Autoplay Make(double seconds = 60) {
        return Autoplay(seconds, [this] { return game; });
    }

    GameObject* view_ = nullptr;
    ReelController* control = nullptr;
};

TEST_F(AutoplayTest, PressesTheReelToCastThrowAndStrike) {
    Autoplay play = Make();
    // At 60 frames a second ten frames are about 0.17 s, enough for the first press but too soon
    // for the throw. The next forty bring it to about 0.83 s, past the 0.6 s at which Decide
    // throws.
    ASSERT_TRUE(Play(play, 10));
    EXPECT_EQ(UserData::Instance().Hook(), 25) << "the first press pays the cast";
    EXPECT_EQ(game->reel点击状态, 1) << "the casting bar runs before the throw";
    ASSERT_TRUE(Play(play, 40));
    EXPECT_EQ(game->GetFightState(), FightState::WaitCasting) << "the throw";
    EXPECT_EQ(UserData::Instance().Hook(), 25) << "one cast";
    ASSERT_TRUE(Play(play, 60));
    EXPECT_EQ(floatBar->strikes, 0) << "no strike before the bite";

    // The phase is set by hand, so the check does not depend on when a fish would bite.
    game->SetFightState(FightState::Pull);
    ASSERT_TRUE(Play(play, 3));
    EXPECT_EQ(floatBar->strikes, 1) << "struck at the bite";
    // From here the float counts as struck, and forty more frames must not bring a second strike.
    floatBar->struck = true;
    ASSERT_TRUE(Play(play, 40));
    EXPECT_EQ(floatBar->strikes, 1) << "once";
}

TEST_F(AutoplayTest, HoldsTheReelBelowTheMarkAndSwipesToPromptsAndAtFullEnergy) {
    InTheFight();
    EquipInfo& equip = EquipInfo::Instance();
    // The full gage is 20 here, so the values set in this test give 10 / 20 = 0.5, 19.5 / 20 =
    // 0.975 and 18.8 / 20 = 0.94, on either side of the 0.95 mark.
    equip.CurrTensionGage = 10;  // ratio 0.5
    Autoplay play = Make();
    ASSERT_TRUE(Play(play, 3));
    EXPECT_TRUE(control->isdrag) << "the finger holds the reel";
    equip.CurrTensionGage = 19.5f;  // 0.975
    ASSERT_TRUE(Play(play, 3));
    EXPECT_FALSE(control->isdrag) << "let go at the mark";
    equip.CurrTensionGage = 18.8f;  // 0.94
    ASSERT_TRUE(Play(play, 3));
    EXPECT_TRUE(control->isdrag) << "held again below it";

    // The controller's drag skill clears the prompt and counts the success.
    for (int dir : {1, -1}) {
        // Read anew for each direction, because the second swipe adds to the count the first one
        // left. Twelve frames, 0.2 s, leave room for a whole swipe.
        const int before = RunFlags::Instance().jerkScuCountOnce;
        InGameInfo::DragDir() = dir;
        ASSERT_TRUE(Play(play, 12));
        EXPECT_EQ(InGameInfo::DragDir(), 0) << dir;
        EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, before + 1) << "one swipe, one drag skill: " << dir;
    }

    game->energyCount = game->maxEnergyCount;
    int released = 0;
    // The release effect may be active in only some of these frames, so the loop counts the frames
    // that show it instead of looking once at the end.
    for (int i = 0; i < 20 && play.Step(); ++i) {
        E().Step();
        game->Update();
        released += control->relaceEnergyEffect->ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(released, 0) << "the upward swipe passed the release's height";
}

// Four ways to end, each in a block of its own so that one Autoplay is gone before the next is
// made. The trip itself is shared, so a later block first puts it into the state it needs.
TEST_F(AutoplayTest, EndsWithTheTripsResultOrItsSecondsAndLetsGo) {
    InTheFight();
    EquipInfo::Instance().CurrTensionGage = 2;
    {
        Autoplay play = Make();
        ASSERT_TRUE(Play(play, 3));
        ASSERT_TRUE(control->isdrag);
        // The result is raised between two frames and noticed at the next Step, which returns
        // false. The lift reaches the control only with the engine frame after it, so isdrag and
        // the pointer count are checked after that frame.
        game->onResult.Invoke(true);
        EXPECT_FALSE(play.Step());
        EXPECT_EQ(play.EndReason(), "the trip ended: onResult(true)");
        E().Step();
        EXPECT_FALSE(control->isdrag) << "the finger went up";
        EXPECT_EQ(E().GetInput().PointersDown(), 0);
    }
    {
        Autoplay play = Make();
        ASSERT_TRUE(Play(play, 3));
        game->DistanceFail();  // raises onResult(false)
        EXPECT_FALSE(Play(play, 2));
        EXPECT_EQ(play.EndReason(), "the trip ended: onResult(false)");
    }
    {
        // The block before ended in a lost fish, so a new trip has to begin before a cast can be
        // tried.
        game->Restart();
        control->gameObject().SetActive(true);  // a lost fish hid it; the state shows it again
        // One hook short of the 5 that a cast costs.
        UserData::Instance().SetHook(4);
        Autoplay play = Make();
        EXPECT_FALSE(Play(play, 5)) << "a refused cast ends it";
        EXPECT_EQ(play.EndReason(), "a cast was refused for want of hooks");
    }
    {
        // The driver makes no move while it waits for a bite, so the limit of one second is what
        // ends this run.
        game->SetFightState(FightState::WaitingBite);
        Autoplay play = Make(1);
        int frames = 0;
        while (Play(play, 1)) ++frames;
        // One frame of slack, since sixty added steps of 1/60 s need not make exactly one second.
        EXPECT_NEAR(frames, 60, 1) << "one second of 60 frames";
        EXPECT_EQ(play.EndReason(), "after 1 s");
    }
}

TEST_F(AutoplayTest, AFingerCannotPressThroughWhatCoversTheReel) {
    GameObject* popup = Node("View_Popup", {1080, 1920});
    // The Image is what makes the node catch a finger; it fills the whole screen, the reel
    // included.
    popup->AddComponent<Image>();
    Autoplay play = Make();
    ASSERT_TRUE(Play(play, 30));
    EXPECT_EQ(game->reel点击状态, 0);
    EXPECT_EQ(UserData::Instance().Hook(), 30) << "no cast";
    EXPECT_TRUE(log_.Contains("autoplay: the reel control is covered by View_Popup")) << log_.Dump();
    // The same Autoplay goes on after the cover is gone: a covered reel delays the press but does
    // not end the play.
    popup->SetActive(false);
    ASSERT_TRUE(Play(play, 3));
    EXPECT_EQ(game->reel点击状态, 1) << "uncovered, pressed";
}

// The run's own trip on ground 1: the autoplay finds the controller through the game's flow
// and casts on the shipped screen; a lost fish makes the fishing state log it and show the
// failure screen, whose retry begins the next trip with the reel control back.
TEST(AutoplayOnGroundOne, PlaysTheRunsTripAndAResultBeginsTheNext) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    const std::filesystem::path dir = test::NewTempDir("fishing-autoplay");
    std::FILE* quiet = std::tmpfile();
    {
        app::GameRun run(test::GameRunOptions(dir, 7, "ground1.txt"), quiet, quiet);
        ASSERT_EQ(run.Start(), 0);
        ASSERT_EQ(run.Run(), 0);
        ASSERT_NE(FishingFlow::Current(), nullptr);
        Game& game = FishingFlow::Current()->GetGame();
        ASSERT_EQ(game.GetFightState(), FightState::Idel) << log.Dump();
        // Read after the script has run, so the check below counts only what the autoplay spends.
        const int32_t hooks = UserData::Instance().Hook();
        // Made without a game getter, unlike in the fixture, so it has to find the running trip by
        // itself.
        Autoplay play(2);
        while (play.Step()) run.GetEngine().Step();
        EXPECT_EQ(play.EndReason(), "after 2 s");
        EXPECT_EQ(UserData::Instance().Hook(), hooks - 5) << "one cast";
        EXPECT_EQ(game.reel点击状态, 2) << "thrown";

        ASSERT_NE(game.Trip(), nullptr);
        const uint64_t trip = game.Trip()->Generation();
        // The pointer is kept so that the same object can be checked again after the retry.
        GameObject* control = run.GetEngine().GetInput().Resolve(Autoplay::kReelPath);
        ASSERT_NE(control, nullptr);
        control->SetActive(false);  // as a lost fish hides it
        game.onResult.Invoke(false);
        auto* views = wrn::Assets::Scripts::View::ViewManager::Instance();
        ASSERT_NE(views, nullptr);
        // Views open over several frames. The loop polls for at most 300 of them, and the check
        // after it tells an opened view from a limit that ran out.
        for (int i = 0; i < 300 && !views->IsOpenedView("View_Failed"); ++i) run.GetEngine().Step();
        EXPECT_TRUE(log.Has("onResult(false)")) << log.Dump();
        ASSERT_TRUE(views->IsOpenedView("View_Failed")) << log.Dump();
        ASSERT_TRUE(run.GetEngine().GetInput().Press("View_Failed/bg/重新钓鱼Btn").ok);
        for (int i = 0; i < 300 && !views->IsOpenedView("View_Game"); ++i) run.GetEngine().Step();
        for (int i = 0; i < 3; ++i) run.GetEngine().Step();  // a fixed step is in some frames only
        EXPECT_EQ(game.GetFightState(), FightState::Idel);
        ASSERT_NE(game.Trip(), nullptr);
        // The generation must grow by exactly one: the retry begins one trip, not two.
        EXPECT_EQ(game.Trip()->Generation(), trip + 1) << "the next trip began";
        EXPECT_TRUE(control->ActiveSelf()) << "with the cast's button";
    }
    // The run ended with the block above, so nothing writes to the file or the folder any more.
    std::fclose(quiet);
    std::filesystem::remove_all(dir);
    Log::SetConsoleEnabled(true);
}

}  // namespace
