// A trip owns what it starts: after a restart nothing of the old trip runs, while the same kind
// of thing started in the new trip does. Each trip draws from its own stream, which the UI's
// cosmetic draws never move.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomStreams.h"
#include "fishing/Game.h"
#include "flow/GlobalData.h"
#include "framework/fsm/FSM.h"
#include "framework/util/Helper.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;

namespace {

// Drives Game through Restart and Return and reads the results from plain counters and drawn
// numbers. A table of starters puts one kind of work at a time on a TripScope, and a harness
// supplies the event and state machine that some kinds hang on. The cases then move the engine
// clock and compare counts across a change of trip. The random cases get their expected numbers by
// copying a stream or by rebuilding a trip with the same number. Restart has to come before Trip()
// is used, since Trip() is null until then and again after Return.
class TripFsm : public FSM<TripFsm> {
public:
    TripFsm* GetFSM() override { return this; }
};

// What the cases start things on, and how they are poked once the clock has moved.
struct Harness {
    Event<> ping;
    TripFsm machine;
    // Time alone moves the delay, routine, timer and tween; the listener and the named action
    // count only when poked here.
    void Poke() {
        ping.Invoke();
        machine.RunFSMAction("trip.action");
    }
};

// Starters are plain function pointers, so they capture nothing and take all they need as
// arguments. The work they start keeps a reference to the counter, which must therefore outlive
// it.
struct OwnedKind {
    const char* name;
    void (*start)(Harness& h, TripScope& trip, int& count);
};

const OwnedKind kKinds[] = {
    {"delay", [](Harness&, TripScope& trip, int& count) { trip.Delay(1.0, [&count] { ++count; }); }},
    {"routine",
     [](Harness&, TripScope& trip, int& count) {
         // The loop has no exit of its own, so only the end of its trip can stop it.
         trip.StartRoutine([&count]() -> Task<> {
             while (true) {
                 co_await NextFrame();
                 ++count;
             }
         });
     }},
    {"timer",
     [](Harness&, TripScope& trip, int& count) {
         GlobalData::Instance()->CreateTimeSchedule(trip, [&count] { ++count; }, 1.f);
     }},
    {"tween",
     [](Harness&, TripScope& trip, int& count) {
         // Getter and setter share the value through the pointer, because both are still called
         // after this starter has returned.
         auto value = std::make_shared<float>(0.f);
         auto set = [value, &count](float v) {
             *value = v;
             ++count;
         };
         Tweening::Tween t = Tweening::To(trip, [value] { return *value; }, set, 1.f, 2.f);
         // Adding 100 makes a completion stand out from the single counts of the setter.
         trip.Keep(t.OnComplete(trip, [&count] { count += 100; }));
     }},
    {"listener",
     [](Harness& h, TripScope& trip, int& count) { trip.Keep(h.ping.AddListener(trip, [&count] { ++count; })); }},
    {"named action",
     [](Harness& h, TripScope& trip, int& count) {
         trip.Keep(h.machine.SetFSMAction(trip, "trip.action", [&count] { ++count; }));
     }},
};

class TripScopeTest : public test::WidgetTest {
protected:
    // Takes the source by reference, so drawing moves the trip's own stream: two calls for 3
    // numbers continue each other like one call for 6. The wide range makes equal lists by chance
    // very unlikely.
    std::vector<int> Draws(RandomSource& source, int n = 6) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(source.Range(0, 1 << 30));
        return out;
    }
    // Trip `n` of a fresh controller of this run.
    std::unique_ptr<Game> AtTrip(int n) {
        // A new Game numbers its trips from 1, so n restarts end on trip n.
        auto game = std::make_unique<Game>();
        for (int i = 0; i < n; ++i) game->Restart();
        return game;
    }
    // A coin burst in flight: its icons draw their scatter points from the UI stream.
    void Burst() {
        HUD_Animation_Utility::Instance()->CoinAnimation({100, 100}, {900, 1800}, {}, 2);
        E().RunFrames(10);
    }
};

// Compares with the count at the restart, not with zero, since some kinds have already run by
// then. The listener, for example, stands at 1 after the first poke; the second poke must raise
// only the new trip's count.
TEST_F(TripScopeTest, NothingOfTheOldTripRunsAfterARestartWhileTheNewTripsDoes) {
    for (const OwnedKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Harness h;
        Game game;
        std::array<int, 2> count{};
        game.Restart();
        ASSERT_EQ(game.Trip()->Generation(), 1u);
        kind.start(h, *game.Trip(), count[0]);
        E().RunFor(0.1);
        h.Poke();
        const int atRestart = count[0];

        game.Restart();
        ASSERT_EQ(game.Trip()->Generation(), 2u);
        kind.start(h, *game.Trip(), count[1]);  // the same name or event again
        // Three seconds pass the 1 s delay and the tween's end, so leftover work of trip 1 would
        // have come due.
        E().RunFor(3);
        h.Poke();
        EXPECT_EQ(count[0], atRestart) << "trip 1 ran after it ended";
        EXPECT_GT(count[1], 0) << "trip 2 did not run";
        // The counters are declared after the game and die before it, so the trip has to end here,
        // while its work can still reach them.
        game.Return();
    }
}

TEST_F(TripScopeTest, ReturnEndsTheTripAndTheNextStartIsOneNumberOn) {
    Game game;
    EXPECT_EQ(game.Trip(), nullptr);
    game.Restart();
    int fired = 0;
    game.Trip()->Delay(0.5, [&] { ++fired; });
    GlobalData::Instance()->CreateTimeSchedule(*game.Trip(), [&] { ++fired; }, 0.5f);
    game.Return();
    EXPECT_EQ(game.Trip(), nullptr);
    E().RunFor(2);
    EXPECT_EQ(fired, 0);

    game.Restart();
    EXPECT_EQ(game.Trip()->Generation(), 2u);
    game.Trip()->Delay(0.5, [&] { ++fired; });
    // Ends the trip without Return, so the game still holds it and the checks below can call it.
    game.Trip()->End();
    E().RunFor(2);
    EXPECT_EQ(fired, 0) << "an ended trip that is still held runs nothing";
    EXPECT_FALSE(game.Trip()->StartRoutine([]() -> Task<> { co_return; }).IsRunning())
        << "an ended trip starts nothing";
}

TEST_F(TripScopeTest, TheRodsPlopIsHeardOnlyByTheRunningTrip) {
    GameObject* rodObject = GameObject::Create("Rod");
    RodObject* rod = rodObject->AddComponent<RodObject>();
    Game game;
    game.SetRod(rod);
    rod->onLurePlop.Invoke();
    EXPECT_EQ(game.lurePlops, 0) << "no trip runs";
    game.Restart();
    rod->onLurePlop.Invoke();
    game.Restart();
    rod->onLurePlop.Invoke();
    // One plop in each of two trips makes 2; a listener left over from the first trip would make
    // it 3.
    EXPECT_EQ(game.lurePlops, 2) << "one listener per trip, the old one gone";
    game.Return();
    rod->onLurePlop.Invoke();
    EXPECT_EQ(game.lurePlops, 2);
    game.Restart();
    Destroy(rodObject);
    E().Step();
    EXPECT_EQ(game.GetRodObject(), nullptr);
}

TEST_F(TripScopeTest, ATripDrawsTheSameWhateverTheUiDrewBefore) {
    std::vector<int> quiet;
    {
        auto game = AtTrip(2);
        quiet = Draws(game->Trip()->Random());
    }
    // Draws from a copy, so looking at the next UI number does not itself move the UI stream.
    const uint64_t uiBefore = RandomSource(Random::UI()).NextU64();
    Burst();
    for (int i = 0; i < 50; ++i) Random::UI().Value();
    EXPECT_NE(RandomSource(Random::UI()).NextU64(), uiBefore) << "the UI stream was drawn from";

    auto game = std::make_unique<Game>();
    game->Restart();
    Burst();
    game->Restart();
    // Three draws, a burst and three more must equal the six drawn in one go from the undisturbed
    // trip 2.
    std::vector<int> busy = Draws(game->Trip()->Random(), 3);
    Burst();
    for (int v : Draws(game->Trip()->Random(), 3)) busy.push_back(v);
    EXPECT_EQ(busy, quiet) << "trip 2 of the seed, with reward bursts before and during it";
    EXPECT_NE(Draws(AtTrip(1)->Trip()->Random()), quiet) << "another trip number";
}

TEST_F(TripScopeTest, ADifferentSeedGivesADifferentTrip) {
    // Drawn before the second engine exists, so these numbers belong to the fixture's seed.
    std::vector<int> here = Draws(AtTrip(2)->Trip()->Random());
    EngineConfig c = test::TestConfig();
    c.seed = 12346;
    c.dataDir = dataDir_ / "other";
    auto other = std::make_unique<Engine>(c);
    // Uses the same trip number 2 as above, which leaves the seed to make the difference.
    TripScope trip(2);
    EXPECT_NE(Draws(trip.Random()), here);
}

TEST_F(TripScopeTest, PlayDrawsComeFromTheRunningTripOrElseTheRun) {
    RandomStreams& streams = Random::Streams();
    EXPECT_EQ(&Random::Play(), &streams.RunPlay());
    Game game;
    game.Restart();
    EXPECT_EQ(&Random::Play(), &game.Trip()->Random());
    const std::vector<float> weights{1, 1, 1, 1};

    // A copy starts at the same point as the trip's stream and advances separately, so it can
    // foretell the picks.
    RandomSource expected = game.Trip()->Random();
    Burst();  // icons fly between two picks
    const float first = Helper::RPG_Choose(weights);
    const float second = Helper::RPG_Choose(weights);
    // Equality here also shows that a pick without a given value uses up one draw; otherwise the
    // second comparison would be out of step.
    EXPECT_EQ(first, Helper::RPG_Choose(weights, expected.Value()));
    EXPECT_EQ(second, Helper::RPG_Choose(weights, expected.Value()));

    game.Return();
    EXPECT_EQ(&Random::Play(), &streams.RunPlay()) << "the run's play stream comes back";
}

}  // namespace
