// The run's random streams: one per purpose, each fixed by the run's seed and its key, none
// moving another.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/RandomStreams.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// The source is taken by value, so drawing here advances a copy and leaves the caller's stream
// where it was. That lets the tests below compare the same stream several times from one position.
std::vector<uint64_t> Draws(RandomSource source, int n = 4) {
    std::vector<uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(source.NextU64());
    return out;
}

TEST(RandomStreamsTest, EachStreamIsFixedByTheSeedAndItsKeyAlone) {
    RandomStreams a(7), b(7), other(8);
    // Drawing from some streams of `b` first changes nothing of the others.
    for (int i = 0; i < 100; ++i) {
        b.UI().NextU64();
        b.Stream("fish").NextU64();
    }
    EXPECT_EQ(Draws(a.RunPlay()), Draws(b.RunPlay()));
    EXPECT_EQ(Draws(a.Stream("weather")), Draws(b.Stream("weather")));
    EXPECT_EQ(Draws(a.Derive("trip", 3)), Draws(b.Derive("trip", 3)));

    struct Case {
        const char* what;
        RandomSource x, y;
    };
    // The streams are copied into the table. None of them has moved by now, because `Draws` also
    // works on copies, so every pair is compared from its start.
    const Case differ[] = {
        {"play and ui", a.RunPlay(), a.UI()},
        {"two keys", a.Stream("fish"), a.Stream("weather")},
        {"two indexes", a.Derive("trip", 1), a.Derive("trip", 2)},
        {"two seeds", a.RunPlay(), other.RunPlay()},
        {"two seeds, one index", a.Derive("trip", 1), other.Derive("trip", 1)},
    };
    for (const Case& c : differ) EXPECT_NE(Draws(c.x), Draws(c.y)) << c.what;
    // Addresses are compared, not values: the named accessor and the keyed lookup must share one
    // object, or drawing through one would not advance the other.
    EXPECT_EQ(&a.Stream(RandomStreams::kPlayKey), &a.RunPlay());
    EXPECT_EQ(&a.Stream(RandomStreams::kUiKey), &a.UI());
    EXPECT_EQ(&a.Stream("fish"), &a.Stream("fish")) << "kept for the run";
}

TEST(RandomStreamsTest, AStandInIsThePlayStreamWhileItLives) {
    RandomStreams s(7);
    auto trip = std::make_shared<RandomSource>(1);
    s.SetPlayStandIn(trip);
    EXPECT_EQ(&s.Play(), trip.get());
    RandomSource stranger(2);
    s.ClearPlayStandIn(&stranger);
    EXPECT_EQ(&s.Play(), trip.get()) << "only its own stand-in is cleared";
    s.ClearPlayStandIn(trip.get());
    EXPECT_EQ(&s.Play(), &s.RunPlay());
    s.SetPlayStandIn(trip);
    // `trip` is the only owner, so this destroys the source; the streams must notice that without
    // keeping it alive themselves.
    trip.reset();
    EXPECT_EQ(&s.Play(), &s.RunPlay()) << "a stand-in that is gone gives the run's back";
}

class RunStreamsTest : public test::EngineTest {};

TEST_F(RunStreamsTest, TheRunsStreamsComeFromItsSeedAndGoWithIt) {
    RandomStreams fresh(test::TestConfig().seed);
    EXPECT_EQ(Random::Streams().RunSeed(), test::TestConfig().seed);
    EXPECT_EQ(Draws(Random::Play()), Draws(fresh.RunPlay()));
    Random::UI().NextU64();
    // Both play streams are still at their start, so this compares the first draw of each.
    EXPECT_EQ(Random::Range(0, 1 << 30), fresh.RunPlay().Range(0, 1 << 30)) << "the short form draws play";
    // One UI number was drawn above, so the next one must equal the second draw of the fresh
    // stream, index 1.
    EXPECT_EQ(Random::UI().NextU64(), Draws(fresh.UI(), 2)[1]);

    // The old engine goes first; assigning directly would construct the second while the first was
    // still alive.
    engine_.reset();
    EngineConfig c = test::TestConfig();
    c.dataDir = dataDir_;
    engine_ = std::make_unique<Engine>(c);
    EXPECT_EQ(Draws(Random::Play()), Draws(RandomStreams(test::TestConfig().seed).RunPlay()))
        << "a new run starts its streams again";
}

}  // namespace
