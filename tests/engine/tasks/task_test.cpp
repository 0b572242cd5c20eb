#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

class TaskTest : public test::EngineTest {};

TEST_F(TaskTest, ScaledDelayHoldsWhileTimeScaleIsZeroAndUnscaledDoesNot) {
    bool scaledDone = false, unscaledDone = false, realDone = false;
    [](bool& done) -> Task<> {
        co_await Delay(100);
        done = true;
    }(scaledDone).Forget();
    [](bool& done) -> Task<> {
        co_await Delay(100, DelayType::Unscaled);
        done = true;
    }(unscaledDone).Forget();
    [](bool& done) -> Task<> {
        co_await Delay(100, DelayType::Realtime);
        done = true;
    }(realDone).Forget();
    Time::SetTimeScale(0);
    E().RunFor(1.0);
    EXPECT_FALSE(scaledDone) << "scaled time stands still at time scale 0";
    EXPECT_TRUE(unscaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    E().RunFor(0.05);
    EXPECT_FALSE(scaledDone) << "only 50 ms of game time so far";
    E().RunFor(0.06);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, DelayResumesInTheFrameItBecomesDue) {
    int frameResumed = -1;
    [](int& frame) -> Task<> {
        co_await Delay(50);  // 3 frames of 1/60 s
        frame = Time::FrameCount();
    }(frameResumed).Forget();
    E().RunFrames(2);
    EXPECT_EQ(frameResumed, -1);
    E().RunFrames(2);
    EXPECT_EQ(frameResumed, 3);
}

// The delays due in one frame are taken together: in the order they fall due (then the order
// they were scheduled), a few or many, skipping one killed by an earlier resume; a delay a
// resumed task schedules waits for the next frame, even a zero-length one.
TEST_F(TaskTest, DelaysDueInOneFrameResumeInOrderAndNewOnesWaitForTheNext) {
    for (int count : {3, 40}) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            const int ms = i % 2 ? 20 : 10;  // all due by the second frame, odd ones scheduled later
            [](std::vector<int>& out, int id, int ms) -> Task<> {
                co_await Delay(ms);
                out.push_back(id);
            }(order, i, ms).Forget();
        }
        int zeroFrame = -1;
        const int startFrame = Time::FrameCount();
        [](int& frame) -> Task<> {
            co_await Delay(5);
            [](int& f) -> Task<> {
                co_await Delay(0);
                f = Time::FrameCount();
            }(frame).Forget();
        }(zeroFrame).Forget();
        E().RunFrames(2);
        std::vector<int> want;
        for (int i = 0; i < count; i += 2) want.push_back(i);
        for (int i = 1; i < count; i += 2) want.push_back(i);
        EXPECT_EQ(order, want) << count << " delays: the 10 ms ones first, each kind in schedule order";
        EXPECT_EQ(zeroFrame, startFrame + 2) << "a zero-length delay from a resumed task waits a frame";
        E().RunFrames(1);
    }
}

// Delays scheduled in the order they fall due are taken off the front of a run; one out of
// order, midway through the run, turns the rest into a heap without losing or reordering any.
TEST_F(TaskTest, DelaysInOrderThenOneOutOfOrderAllResumeByDueTime) {
    std::vector<int> order;
    auto wait = [&order](int id, int ms) {
        [](std::vector<int>& out, int id, int ms) -> Task<> {
            co_await Delay(ms);
            out.push_back(id);
        }(order, id, ms).Forget();
    };
    for (int i = 0; i < 10; ++i) wait(i, 20 * (i + 1));  // 20..200 ms, in order
    Scheduler& scheduler = *Scheduler::Current();
    E().RunFrames(4);
    const size_t taken = order.size();
    ASSERT_GT(taken, 0u);
    ASSERT_LT(taken, 10u);
    EXPECT_EQ(scheduler.PendingDelays(), 10 - taken);
    wait(100, 0);    // due before every one still waiting
    wait(101, 500);  // after them all
    E().RunFor(0.6);
    std::vector<int> want;
    for (size_t i = 0; i < taken; ++i) want.push_back(static_cast<int>(i));
    want.push_back(100);
    for (size_t i = taken; i < 10; ++i) want.push_back(static_cast<int>(i));
    want.push_back(101);
    EXPECT_EQ(order, want);
    EXPECT_EQ(scheduler.PendingDelays(), 0u);
}

TEST_F(TaskTest, CompletionSourceResumesItsAwaiterSynchronously) {
    CompletionSource<int> source;
    std::vector<std::string> order;
    [](CompletionSource<int>& s, std::vector<std::string>& order) -> Task<> {
        order.push_back("await");
        int v = co_await s.GetTask();
        order.push_back("resumed " + std::to_string(v));
    }(source, order).Forget();
    order.push_back("before set");
    EXPECT_TRUE(source.TrySetResult(7));
    order.push_back("after set");
    EXPECT_EQ(order, (std::vector<std::string>{"await", "before set", "resumed 7", "after set"}));
    EXPECT_FALSE(source.TrySetResult(8)) << "a source completes once";
}

TEST_F(TaskTest, TasksRunEagerlyAndChainValues) {
    auto inner = []() -> Task<int> {
        co_await NextFrame();
        co_return 20;
    };
    auto outer = [&]() -> Task<int> {
        int a = co_await inner();
        int b = co_await inner();
        co_return a + b + 2;
    };
    Task<int> t = outer();
    EXPECT_EQ(t.Status(), TaskStatus::Pending);
    E().RunFrames(3);
    ASSERT_TRUE(t.Succeeded());
    EXPECT_EQ(t.Result(), 42);
    Task<int> ready = []() -> Task<int> { co_return 5; }();
    EXPECT_TRUE(ready.Succeeded()) << "no await: done before the call returns";
}

TEST_F(TaskTest, FailingFireAndForgetLogsAndTheLoopGoesOn) {
    [](void) -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("boom in a task");
    }().Forget();
    int frames = 0;
    [](int& frames) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++frames;
        }
    }(frames).Forget();
    E().RunFrames(5);
    EXPECT_TRUE(log_.Has("task failed: boom in a task")) << log_.Dump();
    EXPECT_EQ(frames, 5) << "the loop and other tasks go on";
}

TEST_F(TaskTest, AwaitedFailureReachesTheAwaiterAndUnobservedFailureIsLogged) {
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::logic_error("bad");
        co_return 0;
    };
    std::string caught;
    [](auto failing, std::string& caught) -> Task<> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    }(failing, caught).Forget();
    { Task<int> dropped = failing(); }
    E().RunFrames(2);
    EXPECT_EQ(caught, "bad");
    EXPECT_TRUE(log_.Has("unobserved task failure: bad")) << log_.Dump();
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << "the observed failure is not logged";
}

class Owner : public Behaviour {};

TEST_F(TaskTest, TaskTiedToAnOwnerEndsWithoutResumingWhenTheOwnerIsDestroyed) {
    GameObject* go = GameObject::Create("owner");
    Owner* owner = go->AddComponent<Owner>();
    bool resumed = false, childResumed = false;
    Task<> task = owner->Tasks().Run([&]() -> Task<> {
        // A child task started inside inherits the tie.
        [](bool& r) -> Task<> {
            co_await Delay(500);
            r = true;
        }(childResumed).Forget();
        co_await Delay(100);
        resumed = true;
    });
    // Someone else waits on the tied task.
    std::string outcome;
    [](Task<> t, std::string& out) -> Task<> {
        try {
            co_await t;
            out = "done";
        } catch (const TaskCanceled&) {
            out = "canceled";
        }
    }(task, outcome).Forget();
    E().RunFrames(2);
    Destroy(go);
    EXPECT_TRUE(task.IsCanceled());
    E().RunFor(1.0);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(childResumed);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(TaskTest, OwnerDestroyedByItsOwnTaskStopsAtTheNextAwait) {
    GameObject* go = GameObject::Create("self");
    Owner* owner = go->AddComponent<Owner>();
    int steps = 0;
    owner->Tasks()
        .Run([&steps, go]() -> Task<> {
            co_await NextFrame();
            ++steps;
            Destroy(go);  // the frame is running: it ends at its next suspension
            ++steps;
            co_await NextFrame();
            ++steps;
        })
        .Forget();
    E().RunFrames(4);
    EXPECT_EQ(steps, 2);
}

class Routined : public Behaviour {
public:
    int ticks = 0;
    RoutineHandle handle;
    void Start() override {
        handle = StartRoutine([this]() -> Task<> {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        });
    }
};

TEST_F(TaskTest, RoutinesStopByHandleOnDisableAndOnDestroy) {
    GameObject* go = GameObject::Create("r");
    Routined* r = go->AddComponent<Routined>();
    E().RunFrames(4);
    EXPECT_GT(r->ticks, 0);
    EXPECT_TRUE(r->handle.IsRunning());

    r->StopRoutine(r->handle);
    int t = r->ticks;
    E().RunFrames(3);
    EXPECT_EQ(r->ticks, t);
    EXPECT_FALSE(r->handle.IsRunning());

    r->Start();  // a new routine
    E().RunFrames(2);
    go->SetActive(false);
    t = r->ticks;
    E().RunFrames(3);
    EXPECT_EQ(r->ticks, t) << "deactivation stops routines";

    go->SetActive(true);
    r->Start();
    E().RunFrames(2);
    Destroy(go);
    E().RunFrames(3);  // must not touch the freed behaviour
    EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(TaskTest, CancellationTokenEndsADelayEarly) {
    CancellationTokenSource cts;
    std::string outcome;
    [](CancellationToken token, std::string& out) -> Task<> {
        try {
            co_await Delay(10'000, token);
            out = "elapsed";
        } catch (const TaskCanceled&) {
            out = "canceled";
        }
    }(cts.Token(), outcome).Forget();
    E().RunFrames(2);
    cts.Cancel();
    E().RunFrames(2);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(E().GetScheduler().PendingDelays(), 1u) << "the stale heap entry is skipped when due";

    outcome.clear();
    [](CancellationToken token, std::string& out) -> Task<> {
        try {
            co_await NextFrame(token);
            out = "ran";
        } catch (const TaskCanceled&) {
            out = "canceled at once";
        }
    }(cts.Token(), outcome).Forget();
    EXPECT_EQ(outcome, "canceled at once") << "an already canceled token never suspends";
}

TEST_F(TaskTest, WaitUntilWhenAllAndNextFrame) {
    bool flag = false;
    int resumedAt = -1;
    [](bool& flag, int& at) -> Task<> {
        co_await WaitUntil([&] { return flag; });
        at = Time::FrameCount();
    }(flag, resumedAt).Forget();
    E().RunFrames(3);
    flag = true;
    E().Step();
    EXPECT_EQ(resumedAt, 4);

    auto wait = [](int ms) -> Task<int> {
        co_await Delay(ms);
        co_return ms;
    };
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{wait(50), wait(10), wait(30)});
    E().RunFrames(2);  // 33 ms
    EXPECT_FALSE(all.IsDone());
    E().RunFrames(1);  // 50 ms
    ASSERT_TRUE(all.Succeeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{50, 10, 30}));
}

TEST(TaskShutdownTest, PendingTasksDieWithTheEngine) {
    Log::SetConsoleEnabled(false);
    {
        Engine e(test::TestConfig());
        for (int i = 0; i < 10; ++i)
            []() -> Task<> { co_await Delay(1'000'000); }().Forget();
        CompletionSource<> never;
        [](Task<> t) -> Task<> { co_await t; }(never.GetTask()).Forget();
        EXPECT_EQ(LiveTaskCount(), 11);
    }
    EXPECT_EQ(LiveTaskCount(), 0) << "frames are destroyed, so nothing leaks";
    Log::SetConsoleEnabled(true);
}

}  // namespace

namespace {
// Guards the workaround noted in Task.h: a named predicate holding a shared value keeps its
// count right across the wait.
TEST_F(TaskTest, NamedPredicateWithSharedCaptureSurvivesTheWait) {
    bool flag = false;
    long countAfter = 0;
    [](bool& flag, long& count) -> Task<> {
        auto shared = std::make_shared<int>(5);
        auto ready = [shared, &flag] { return flag; };
        co_await WaitUntil(ready);
        count = shared.use_count();
    }(flag, countAfter).Forget();
    E().RunFrames(2);
    flag = true;
    E().RunFrames(2);
    EXPECT_GE(countAfter, 2) << "the local and the named predicate";
}
}  // namespace

namespace {
class WakesWithARoutine : public Behaviour {
public:
    int ticks = 0;
    void Awake() override {
        StartRoutine([this]() -> Task<> {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        });
    }
};

TEST_F(TaskTest, RoutineStartedInAwakeRunsAndStopsWithItsObject) {
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<WakesWithARoutine>();
    E().RunFrames(3);
    EXPECT_EQ(w->ticks, 3);
    go->SetActive(false);
    E().RunFrames(2);
    EXPECT_EQ(w->ticks, 3);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << log_.Dump();
}
}  // namespace

namespace {
// A behaviour whose tied task waits on a predicate that reads the behaviour itself.
class Gate : public Behaviour {
public:
    bool open = false;
    int checks = 0;
};

// Says when the last copy of a capture is gone.
struct Witness {
    explicit Witness(bool& gone) : gone_(gone) {}
    ~Witness() { gone_ = true; }
    bool& gone_;
};

TEST_F(TaskTest, WaitsOfAKilledFrameEndWithItAndTheirPredicatesNeverRunAgain) {
    struct Case {
        const char* what;
        bool waitWhile;
        bool asRoutine;
    };
    const Case cases[] = {
        {"WaitUntil in a tied task", false, false},
        {"WaitWhile in a tied task", true, false},
        {"WaitUntil in a routine", false, true},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("gate");
        Gate* gate = go->AddComponent<Gate>();
        bool released = false;
        {
            auto body = [gate, &released, c]() -> Task<> {
                auto witness = std::make_shared<Witness>(released);
                auto ready = [gate, witness] {
                    ++gate->checks;  // reads the owner: freed memory once it is gone
                    return gate->open;
                };
                if (c.waitWhile) {
                    auto closed = [ready] { return !ready(); };
                    co_await WaitWhile(closed);
                } else {
                    co_await WaitUntil(ready);
                }
            };
            if (c.asRoutine)
                gate->StartRoutine(body);
            else
                gate->Tasks().Run(body).Forget();
        }
        E().RunFrames(2);
        ASSERT_EQ(gate->checks, 2) << c.what << ": once per task phase";

        Destroy(go);
        EXPECT_TRUE(released) << c.what << ": the wait lets go of its predicate with the frame";
        E().RunFrames(3);  // the gate is freed at the end of the first of these
        EXPECT_EQ(LiveTaskCount(), 0) << c.what;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(TaskTest, ThrowingPredicateFaultsItsTaskAndTheOtherWaitsGoOn) {
    auto failing = []() -> bool { throw std::runtime_error("bad predicate"); };
    Task<> bad = [](auto predicate) -> Task<> { co_await WaitUntil(predicate); }(failing);
    int checks = 0;
    auto counting = [&checks] { return ++checks == 3; };
    Task<> good = [](auto predicate) -> Task<> { co_await WaitUntil(predicate); }(counting);
    E().RunFrames(3);
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_EQ(bad.ErrorText(), "bad predicate");
    EXPECT_TRUE(good.Succeeded()) << "a failing predicate does not unwind the task phase";
    EXPECT_EQ(checks, 3);
}

// A component that promises a result it may never give.
class Promiser : public Behaviour {
public:
    CompletionSource<int> done;
};

TEST_F(TaskTest, AwaiterOfACompletionSourceWhoseLastHolderIsGoneEndsCanceled) {
    auto awaitIt = [](Task<int> t, std::string& out, int& frame) -> Task<> {
        try {
            out = std::to_string(co_await t);
        } catch (const TaskCanceled&) {
            out = "canceled";
        }
        frame = Time::FrameCount();
    };

    // The owner is destroyed: its source goes with it at the end of the frame, and the awaiter
    // hears TaskCanceled in the next frame's task phase.
    GameObject* go = GameObject::Create("promiser");
    Task<int> task = go->AddComponent<Promiser>()->done.GetTask();
    std::string outcome;
    int frame = 0;
    awaitIt(task, outcome, frame).Forget();
    E().Step();
    Destroy(go);
    E().Step();
    EXPECT_TRUE(task.IsCanceled()) << "canceled when the source is released";
    EXPECT_EQ(outcome, "") << "awaiters resume in the next task phase, not inside the release";
    E().Step();
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(frame, 3);

    // Copies share the task: only the last one going away cancels it.
    outcome.clear();
    auto first = std::make_unique<CompletionSource<int>>();
    CompletionSource<int> second = *first;
    awaitIt(first->GetTask(), outcome, frame).Forget();
    first.reset();
    E().Step();
    EXPECT_EQ(outcome, "") << "a copy can still resolve it";
    EXPECT_TRUE(second.TrySetResult(4));
    EXPECT_EQ(outcome, "4");

    // A resolved source keeps its result when it goes away.
    Task<int> kept;
    {
        CompletionSource<int> s;
        kept = s.GetTask();
        s.TrySetResult(9);
    }
    E().Step();
    EXPECT_EQ(kept.Result(), 9);

    // A moved-from source is empty and resolves nothing; the moved-to one carries the promise.
    CompletionSource<int> from;
    Task<int> moved = from.GetTask();
    CompletionSource<int> to = std::move(from);
    E().Step();
    EXPECT_FALSE(moved.IsDone());
    EXPECT_TRUE(to.TrySetResult(1));
    EXPECT_EQ(moved.Result(), 1);
}
}  // namespace

// --- fixed-step waits and paused game time ---------------------------------------------------

// Three fixed steps in one frame: a wait resumes in the first, after physics and before the
// game's tick, and the next wait begun there resumes in the second, not the same one again.
TEST_F(TaskTest, NextFixedStepResumesAfterPhysicsOncePerStep) {
    E().GetTime().fixedDeltaTime = static_cast<float>(1.0 / 180);
    TaskScope hooks;
    int step = 0;
    std::vector<std::string> events;
    Connection physics = E().AddHook(FramePhase::FixedStep, hooks, [&] { events.push_back(Str("physics ", ++step)); });
    Connection tick = E().AddHook(FramePhase::FixedTick, hooks, [&] { events.push_back(Str("tick ", step)); });
    [](std::vector<std::string>& out, int& step) -> Task<> {
        co_await NextFixedStep();
        out.push_back(Str("first ", step));
        co_await NextFixedStep();
        out.push_back(Str("second ", step));
    }(events, step).Forget();
    E().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"physics 1", "first 1", "tick 1", "physics 2", "second 2", "tick 2",
                                                "physics 3", "tick 3"}));

    // No fixed steps while paused: the wait is held, and resumes in the first step after.
    Time::SetTimeScale(0);
    int resumedAt = -1;
    [](int& at, int& step) -> Task<> {
        co_await NextFixedStep();
        at = step;
    }(resumedAt, step).Forget();
    E().RunFrames(100);
    EXPECT_EQ(resumedAt, -1);
    EXPECT_EQ(step, 3);
    Time::SetTimeScale(1);
    E().Step();
    EXPECT_EQ(resumedAt, 4);
}

// Cancelled in the very step it would resume in, before the waits run: nothing of it runs.
TEST_F(TaskTest, CancellingTheScopeDuringANextFixedStepWaitRunsNothing) {
    E().GetTime().fixedDeltaTime = 1.0f / 60.0f;
    bool ran = false;
    auto scope = std::make_unique<TaskScope>();
    Task<> task = scope->Run([&]() -> Task<> {
        co_await NextFixedStep();
        ran = true;
    });
    TaskScope hooks;
    Connection physics = E().AddHook(FramePhase::FixedStep, hooks, [&] { scope.reset(); });
    E().RunFrames(3);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(LiveTaskCount(), 0);
}

// Paused halfway: the delay keeps its remaining 50 ms through ten seconds at scale 0.
TEST_F(TaskTest, ScaledDelayPausedHalfwayResumesWithTheTimeLeft) {
    int resumedFrame = -1;
    [](int& frame) -> Task<> {
        co_await Delay(100);
        frame = Time::FrameCount();
    }(resumedFrame).Forget();
    E().RunFrames(3);  // 50 ms of game time
    Time::SetTimeScale(0);
    const double heldAt = Time::TimeSinceStart();
    E().RunFrames(600);
    EXPECT_EQ(resumedFrame, -1);
    EXPECT_EQ(Time::TimeSinceStart(), heldAt);
    EXPECT_EQ(E().GetScheduler().PendingDelays(), 1u);
    Time::SetTimeScale(1);
    E().RunFrames(2);  // 83 ms
    EXPECT_EQ(resumedFrame, -1);
    E().Step();  // 100 ms
    EXPECT_EQ(resumedFrame, 606);
}
