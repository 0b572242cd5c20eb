/*
 * Pins the utility helpers to exact values and edge cases, from time texts and weighted picks to
 * events, delayed callbacks and type names. Pure functions are checked in tables without an
 * engine; whatever needs the clock, the log, random numbers or scene objects runs in the game
 * fixture. In the callback tests a TaskScope or a component owns the call, and the returned
 * Connection controls it: ending either one stops the callback. Objects that are expected to
 * vanish are watched through a Ref, which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/DelegateObjectGenericity.h"
#include "framework/util/DelegateObjectVoid.h"
#include "framework/util/EventManager.h"
#include "framework/util/Helper.h"
#include "framework/util/LayerUtil.h"
#include "framework/util/MultiKeyDictionary.h"
#include "framework/util/TimeTool.h"
#include "framework/util/TypeName.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace util_test {

// Adds nothing to the game fixture, but it is also the sample type in the type-name test at the
// end, so renaming it changes that test.
class UtilTest : public test::GameTest {};

TEST(UtilTable, SecondsToContentPicksTheUnitAndPluralExactly) {
    struct Case {
        // A float above 16777216 holds only every second whole number: 31535999 would round to
        // 31536000 and read as a year, so the table uses 31535990.
        float seconds;
        const char* text;
    };
    // Values are cut, not rounded, and a unit starts exactly at its own length. With months of 31
    // days and years of 365, twelve months never appear: 31535990 / 2678400 = 11.8 gives 11
    // months, and ten seconds later it is a year.
    const Case cases[] = {
        {-1, "0 seconds"},
        {0, "0 seconds"},
        {1, "1 second "},  // the singular keeps a trailing blank
        {1.9f, "1 second "},
        {59.9f, "59 seconds"},
        {60, "1 minute "},
        {90, "1 minute "},
        {3599, "59 minutes"},
        {3600, "1 hour "},
        {7200, "2 hours"},
        {86399, "23 hours"},
        {86400, "1 day "},
        {604799, "6 days"},
        {604800, "1 week "},
        {2678399, "4 weeks"},
        {2678400, "1 month "},  // 31 days
        {31535990, "11 months"},
        {31536000, "1 year "},
        {63072000, "2 years"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::SecondsToContent(c.seconds), c.text) << "seconds " << c.seconds;
}

TEST(UtilTable, TicksAndSecondsConvertExactlyIn64Bits) {
    // 2026-12-30 04:00:00; the same sum through a float lands about half an hour off.
    const int64_t date = DateTime(2026, 12, 30, 4, 0, 0, DateTimeKind::Utc).Ticks();
    ASSERT_EQ(date, 639342000000000000LL);
    struct Case {
        int64_t ticks;
        int64_t seconds;
    };
    // A second has 10,000,000 ticks. Division cuts towards zero on both sides, so -9,999,999 gives
    // 0 and -10,000,001 gives -1, not -2.
    const Case toSeconds[] = {
        {0, 0}, {9'999'999, 0}, {10'000'000, 1}, {-9'999'999, 0}, {-10'000'001, -1}, {date, 63934200000LL},
        {date + 9'999'999, 63934200000LL},
    };
    for (const Case& c : toSeconds) EXPECT_EQ(TimeTool::DateTicksToSecond(c.ticks), c.seconds) << "ticks " << c.ticks;

    EXPECT_EQ(TimeTool::SecondToDateTicks(63934200000LL), date);
    EXPECT_EQ(TimeTool::SecondToDateTicks(-3), -30'000'000);
    // About 9.2e15 seconds times 1e7 would be 9.2e22, far above the 64-bit limit of about 9.2e18.
    EXPECT_EQ(TimeTool::SecondToDateTicks(INT64_MAX / 1000), INT64_MAX) << "saturates instead of overflowing";
}

TEST(UtilTable, WeightedPickWalksTheWeightsAndNeverPicksAZeroWeight) {
    struct Case {
        std::vector<float> probs;
        // Runs from 0 to 1 with both ends allowed. It is scaled by the sum of the positive weights
        // before the walk.
        float roll;
        float index;
    };
    // The scaled roll loses each positive weight in turn until it is below the next one. For
    // weights 1 and 3 and a roll of 0.3, r = 0.3 * 4 = 1.2; that is not below 1, so 0.2 remains,
    // which is below 3, and the answer is index 1. For 1, -4, 1 and 0.75 the sum is 2, so r = 1.5,
    // then 0.5, and the answer is index 2.
    const Case cases[] = {
        {{1, 1}, 0.f, 0},
        {{1, 1}, 0.49f, 0},
        {{1, 1}, 0.5f, 1},  // r == 1 is not below the first weight
        {{1, 3}, 0.2f, 0},
        {{1, 3}, 0.3f, 1},
        {{0, 1}, 0.f, 1},
        {{0, 1}, 1.f, 1},
        {{1, 0}, 0.f, 0},
        {{1, 0}, 0.999f, 0},
        {{1, 0}, 1.f, 0},  // a roll of exactly 1 runs past the end: the last weight above 0, not index 1
        {{2, 0, 0}, 1.f, 0},
        {{0, 5, 0, 5}, 0.25f, 1},
        {{0, 5, 0, 5}, 0.75f, 3},
        {{1, -4, 1}, 0.75f, 2},  // a negative weight is never picked and does not shift the others
    };
    for (const Case& c : cases) {
        std::string weights;
        for (float p : c.probs) weights += Str(p, " ");
        EXPECT_EQ(Helper::RPG_Choose(c.probs, c.roll), c.index) << "weights " << weights << "roll " << c.roll;
    }
}

TEST_F(UtilTest, WeightedPickWithNoPositiveWeightWarnsAndAnswersTheLastIndex) {
    struct Case {
        std::vector<float> probs;
        float index;
    };
    // With nothing to choose from, the answer is the size minus one: four weights give 3, and an
    // empty list gives -1, which must not be used as an index. NaN is not above 0 and so counts as
    // no weight.
    const Case cases[] = {
        {{0, 0}, 1},
        {{0}, 0},
        {{0, -2, 0, -1}, 3},
        {{std::nanf(""), 0, 0}, 2},
        {{}, -1},  // the only answer that is no index
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(Helper::RPG_Choose(c.probs, 0.5f), c.index) << c.probs.size() << " weights";
        EXPECT_EQ(Helper::RPG_Choose(c.probs), c.index) << "with a random roll too";
        // One warning from the call with a fixed roll and one from the call with a random roll.
        EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
    }

    // Seeded: (1, 0) and (0, 1) never land on their zero weight.
    const std::array<float, 2> first{1, 0}, second{0, 1};
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(Helper::RPG_Choose(first), 0.f);
        ASSERT_EQ(Helper::RPG_Choose(second), 1.f);
    }
}

TEST_F(UtilTest, ShuffleKeepsTheElementsAndIsUniform) {
    std::vector<int> empty;
    // The shuffle works in place and returns the same container, so the addresses must match.
    EXPECT_EQ(&Helper::RandomThis(empty), &empty);
    EXPECT_TRUE(empty.empty());
    // Filled by count: g++ 12 sees a read past a one-string initializer list here (-Warray-bounds).
    std::vector<std::string> one(1, "a");
    EXPECT_EQ(Helper::RandomThis(one), std::vector<std::string>(1, "a"));

    int deck[] = {1, 2, 3, 4, 5, 6, 7, 8};
    Helper::RandomThis(std::span<int>(deck));
    // Sorting a copy shows that no element was lost or doubled, whatever order the shuffle chose.
    std::vector<int> sorted(std::begin(deck), std::end(deck));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // The swap-with-any-position shuffle favours some orders of three by 5/27 against 4/27;
    // each of the six orders must come up 1/6 of the time.
    constexpr int rounds = 60000;
    std::map<std::vector<int>, int> seen;
    // Each order is expected 10000 times, give or take 500. The standard deviation is about 91, so
    // a fair shuffle stays well inside, while shares of 4/27 and 5/27 would give about 8889 and
    // 11111 and fail.
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> three{0, 1, 2};
        ++seen[Helper::RandomThis(three)];
    }
    // Checked first, because an order that never came up has no entry and the loop below would not
    // notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen)
        EXPECT_NEAR(count, rounds / 6, rounds / 6 * 0.05)
            << "order " << order[0] << order[1] << order[2] << " came up " << count << " times";
}

TEST_F(UtilTest, TimeStampCountsLocalSecondsAndRoundsHalvesToEven) {
    // The test clock starts at 2026-12-30 04:00:00 UTC, eight hours east: local noon.
    const int64_t unix = 1798603200;
    EXPECT_EQ(Helper::GetTimeStamp(), std::to_string(unix + 8 * 3600)) << "read on the local clock, not UTC";

    // The clock is moved by hand to 0.5, 1.5 and then 1.7 seconds past noon, which round to 0, 2
    // and 2. The starting second is even, which is why the first half goes down.
    E().GetWallClock().Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Helper::GetTimeStamp(), std::to_string(unix + 8 * 3600)) << ".5 after an even second stays";
    E().GetWallClock().Advance(TimeSpan::FromSeconds(1.0));
    EXPECT_EQ(Helper::GetTimeStamp(), std::to_string(unix + 8 * 3600 + 2)) << ".5 after an odd second goes up";
    E().GetWallClock().Advance(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(Helper::GetTimeStamp(), std::to_string(unix + 8 * 3600 + 2));
}

TEST_F(UtilTest, LayersGoDownTheWholeHierarchyAndChildrenAreDestroyed) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->GetTransform());
    GameObject* a1 = GameObject::Create("a1", &a->GetTransform());
    GameObject* b = GameObject::Create("b", &root->GetTransform());
    // An inactive child must get the layer and be destroyed just like the active ones.
    b->SetActive(false);

    LayerUtil::SetLayerRecursively(root, 5);
    for (GameObject* g : {root, a, a1, b}) EXPECT_EQ(g->Layer(), 5) << g->Name();
    // Starting from a Transform in the middle changes only that branch, so the root keeps layer 5.
    LayerUtil::SetLayerRecursively(&a->GetTransform(), 7);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(a1->Layer(), 7);
    // The casts pick the overload, since a bare nullptr would fit several. Each of them accepts
    // null and does nothing.
    LayerUtil::SetLayerRecursively(static_cast<Component*>(nullptr), 1);
    LayerUtil::SetLayerRecursively(static_cast<GameObject*>(nullptr), 1);
    LayerUtil::SetLayerRecursively(static_cast<Transform*>(nullptr), 1);

    // Taken while the objects are alive, because the plain pointers to the children are useless
    // after the step below.
    Ref<GameObject> ra = a, ra1 = a1, rb = b, rroot = root;
    Helper::DestroyAllChild(&root->GetTransform());
    // The children leave at the end of the frame, so the child count is read only after it.
    E().Step();
    EXPECT_FALSE(ra || ra1 || rb) << "every child and its descendants";
    EXPECT_TRUE(rroot);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
    Helper::DestroyAllChild(nullptr);
}

TEST_F(UtilTest, EventHubRunsListenersThenLogsAndIgnoresUnknownNames) {
    EventManager& hub = EventManager::GetInstance();
    TaskScope owner;
    std::vector<std::string> heard;
    hub.InvokeEvent("never");
    EXPECT_TRUE(log_.Lines().empty()) << "an unknown event does nothing and logs nothing";

    // The listener writes its own log line so that its place can be compared with the line the hub
    // writes.
    Connection first = hub.AddListener("caught", owner, [&] {
        heard.push_back("first");
        Log::Info("listener");
    });
    Connection second = hub.AddListener("caught", owner, [&] { heard.push_back("second"); });
    hub.InvokeEvent("caught");
    // Listeners run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_LT(log_.IndexOf("listener"), log_.IndexOf("event")) << "the log line follows the listeners";

    // Removes just this listener; the other one under the same name stays.
    first.Disconnect();
    heard.clear();
    hub.InvokeEvent("caught");
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));

    // A listener that disconnects itself while the event runs.
    Connection self;
    // The lambda captures self by reference, so it sees the connection assigned here by the time
    // the event runs. Removing itself must not disturb the call in progress, and the second call
    // finds it gone.
    self = hub.AddListener("once", owner, [&] {
        heard.push_back("once");
        self.Disconnect();
    });
    hub.InvokeEvent("once");
    hub.InvokeEvent("once");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "once"), 1);
}

TEST_F(UtilTest, EventHubListenerOfADestroyedOwnerNeverRuns) {
    struct Counter : Behaviour {
        int heard = 0;
        Connection connection;
    };
    EventManager& hub = EventManager::GetInstance();
    GameObject* g = GameObject::Create("listener");
    Counter* counter = g->AddComponent<Counter>();
    // The callback holds a plain pointer to the component. Naming the component as owner ties the
    // listener to its lifetime, so the pointer is not used after the component is gone.
    counter->connection = hub.AddListener("caught", *counter, [counter] { ++counter->heard; });
    hub.InvokeEvent("caught");
    ASSERT_EQ(counter->heard, 1);
    Destroy(g);
    E().Step();  // memory released: a call now would write freed memory
    hub.InvokeEvent("caught");
    EXPECT_TRUE(log_.Has("event"));
}

TEST_F(UtilTest, DelayedCallbackRunsOnceOnTheFrameAfterTheDelayEnded) {
    TaskScope owner;
    int calls = 0;
    int calledInFrame = 0;
    int frame = 0;
    Ref<GameObject> holder = GameObject::Create("delay");
    // Notes the number of the frame that is being stepped, so the test can check when the call
    // came and not only that it came.
    auto count = [&] {
        ++calls;
        calledInFrame = frame;
    };
    // The connection is kept until the end of the test, because dropping it would cancel the call.
    Connection first = holder->AddComponent<DelegateObjectVoid>()->SetUp(owner, count, 0.f);

    // Frame 1 starts it, frame 2 sees game time past the end, frame 3 runs it and removes it.
    for (frame = 1; frame <= 5; ++frame) E().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, 3);
    EXPECT_FALSE(holder) << "the object goes with the callback";

    // A real delay, ended early by OnEnd, and the value-carrying form.
    std::vector<int> values;
    Ref<GameObject> slow = GameObject::Create("slow");
    auto* generic = slow->AddComponent<DelegateObjectGenericity<int>>();
    // Three frames are far less than the ten-second delay, so the call below can only come from
    // OnEnd.
    Connection valued = generic->SetUp(owner, 42, [&](int v) { values.push_back(v); }, 10.f);
    E().RunFrames(3);
    EXPECT_TRUE(values.empty());
    generic->OnEnd();
    E().Step();
    EXPECT_EQ(values, std::vector<int>{42});
    EXPECT_FALSE(slow);

    Ref<GameObject> timed = GameObject::Create("timed");
    Connection third = timed->AddComponent<DelegateObjectVoid>()->SetUp(owner, [&] { ++calls; }, 0.5f);
    E().RunFor(0.45);
    // Still the one call from the first timer: 0.45 s is short of the half second, and the next
    // 0.2 s pass it.
    EXPECT_EQ(calls, 1);
    E().RunFor(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(UtilTest, TimerWhoseOwnerIsDestroyedFirstNeverCalls) {
    // The owner reads its own fields in the callback: a call after it was freed would show.
    struct Waiter : Behaviour {
        int woken = 0;
        Connection timer;
    };
    GameObject* g = GameObject::Create("waiter");
    Waiter* waiter = g->AddComponent<Waiter>();
    Ref<GameObject> timerObject = GameObject::Create("timer");
    auto* timer = timerObject->AddComponent<DelegateObjectVoid>();
    // A delay of 0.1 s is about 6 frames, so the owner, destroyed after 2, is gone well before the
    // timer ends.
    waiter->timer = timer->SetUp(*waiter, [waiter] { ++waiter->woken; }, 0.1f);
    E().RunFrames(2);
    Destroy(g);
    E().RunFrames(20);
    EXPECT_FALSE(timerObject) << "the timer still ends and removes its object";

    // Dropping the connection cancels the call too, with the owner alive.
    TaskScope owner;
    int calls = 0;
    Ref<GameObject> dropped = GameObject::Create("dropped");
    { Connection gone = dropped->AddComponent<DelegateObjectVoid>()->SetUp(owner, [&] { ++calls; }, 0.f); }
    auto* generic = GameObject::Create("generic")->AddComponent<DelegateObjectGenericity<int>>();
    Connection kept = generic->SetUp(owner, 7, [&](int v) { calls += v; }, 0.f);
    // The second timer still has its connection, so here it is the owner's cancellation that stops
    // it. If it ran, calls would be 7.
    owner.CancelAll();
    E().RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(dropped);
}

TEST_F(UtilTest, PointsConvertBetweenWorldScreenAndUiPlanes) {
    GameObject* eye = GameObject::Create("eye");
    // The world origin lies 10 units straight ahead of the camera, so it must appear in the middle
    // of the screen.
    eye->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    const float cx = Camera::ScreenWidth() / 2.f, cy = Camera::ScreenHeight() / 2.f;

    Vector2 centre = Helper::WorldToCanvas(camera, {0, 0, 0});
    EXPECT_NEAR(centre.x, cx, 1e-3);
    EXPECT_NEAR(centre.y, cy, 1e-3);
    // Without a camera x and y pass through unchanged and z is dropped.
    Vector2 plain = Helper::WorldToCanvas(nullptr, {3, 4, 5});
    EXPECT_EQ(plain.x, 3);
    EXPECT_EQ(plain.y, 4);

    GameObject* panel = GameObject::Create("panel");
    RectTransform* rect = panel->AddComponent<RectTransform>();
    panel->GetTransform().SetPosition({0, 0, 2});
    // Follows the ray through the screen point to the panel's plane at z = 2. The middle of the
    // screen looks along the z axis and so meets it at x = y = 0.
    Vector3 hit = Helper::ScreenToWorld(camera, rect, {cx, cy});
    EXPECT_NEAR(hit.x, 0, 1e-3);
    EXPECT_NEAR(hit.y, 0, 1e-3);
    EXPECT_NEAR(hit.z, 2, 1e-3) << "on the panel's plane";
    // A hundred pixels to the right move the hit sideways on the plane; z stays that of the panel.
    Vector3 right = Helper::ScreenToWorld(camera, rect, {cx + 100, cy});
    EXPECT_GT(right.x, 0);
    EXPECT_NEAR(right.z, 2, 1e-3);
    Vector3 flat = Helper::ScreenToWorld(nullptr, rect, {3, 4});
    EXPECT_NEAR(flat.x, 3, 1e-4);
    EXPECT_NEAR(flat.y, 4, 1e-4);

    // Edge-on to the camera, or behind it: no point.
    panel->GetTransform().SetEulerAngles({0, 90, 0});
    // Turned by 90 degrees about y, the plane contains the view ray, so there is no single
    // crossing point. Zero is the answer for no point.
    EXPECT_EQ(Helper::ScreenToWorld(camera, rect, {cx, cy}), Vector3::zero());
    panel->GetTransform().SetEulerAngles({0, 0, 0});
    panel->GetTransform().SetPosition({0, 0, -20});
    // The panel at z = -20 is behind the camera at z = -10, so the ray going forward does not
    // reach it.
    EXPECT_EQ(Helper::ScreenToWorld(camera, rect, {cx, cy}), Vector3::zero());
}

TEST(UtilTable, TwoLevelDictionaryMakesInnerMapsOnAccess) {
    MultiKeyDictionary<std::string, int, std::string> d;
    EXPECT_FALSE(d.ContainsKey("a", 1));
    // An index with a missing outer key leaves an empty inner map behind, and that key counts from
    // then on. To look without adding anything, use ContainsKey.
    EXPECT_TRUE(d["a"].empty()) << "indexing makes the inner map";
    EXPECT_EQ(d.count("a"), 1u);
    d["a"][1] = "x";
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
    EXPECT_FALSE(d.ContainsKey("b", 1));
    EXPECT_EQ(d.count("b"), 0u) << "ContainsKey does not make maps";
}

TEST(UtilTable, TypeNamesReadAsWritten) {
    EXPECT_EQ(FullTypeName<UtilTest>(), "util_test::UtilTest");
    EXPECT_EQ(ShortTypeName<UtilTest>(), "UtilTest");
    // Only qualifiers outside the angle brackets are cut. The last :: here lies inside the
    // argument, so cutting at the last one would leave just D>.
    EXPECT_EQ(TypeNames::ShortOf("a::B<c::D>"), "B<c::D>");
    EXPECT_EQ(FullTypeName<engine::GameObject>(), "engine::GameObject");
}

}  // namespace util_test
