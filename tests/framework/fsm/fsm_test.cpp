/*
 * Fixes the rules of the state machine with a test machine and states that write their callbacks
 * to the log, so that the order of steps can be read from line positions. A change exits the
 * current state, parks it, logs the transition and then enters the next state, which is a parked
 * object if one of a fitting class exists. Stop and Close both end the current state without
 * parking it, but only Stop calls its exit. The later tests cover named actions, which must be run
 * with the argument shape they were registered with, and the scope that ends a state's tasks and
 * listeners with its visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/fsm/AMainState.h"
#include "framework/fsm/ASystemState.h"
#include "framework/fsm/FSM.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "tests/common/GameFixture.h"

using engine::Log;
using engine::Str;

namespace fsm_test {

// The machine passes itself as the template argument, so its states get a reference typed as
// TestFsm.
class TestFsm : public FSM<TestFsm> {
public:
    TestFsm* GetFSM() override { return this; }
};

using TestState = IState<TestFsm>;

// Compares addresses, not classes, so another object of the same class does not count as parked.
bool Parked(const TestFsm& fsm, const TestState* state) {
    for (auto& p : fsm.StatesList())
        if (p.get() == state) return true;
    return false;
}

// Gives the name of the object's real class, not of the pointer's type. Null is tested first
// because typeid on a dereferenced null pointer throws.
std::string NameOrNone(const TestState* s) { return s ? TypeNames::Short(typeid(*s)) : "none"; }

// Logs each callback, so the log shows exit, the machine's line and entry in their real order.
class Recording : public AState<TestFsm> {
public:
    void EnterState(TestState* lastState) override {
        ++visits;
        entered = lastState;
        // Read inside the entry, so a match with the machine later shows that the base had set its
        // reference before this call.
        machine = FSM.Get();
        Log::Info(Str(Me(), ".enter last=", NameOrNone(lastState),
                      lastState ? Str(" lastParked=", Parked(*FSM, lastState)) : std::string()));
        // The hook runs last, after the visit is counted and logged, because it may stop the
        // machine from inside the entry.
        if (onEnter) onEnter();
    }
    void ExitState() override {
        ++exits;
        Log::Info(Str(Me(), ".exit parked=", Parked(*FSM, this)));
    }
    void UpdateState(float deltaTime) override {
        // The time is added before the hook runs, so a tick is counted even if the hook stops the
        // machine.
        updated += deltaTime;
        if (onUpdate) onUpdate();
    }

    int visits = 0;  // kept across visits of a reused object
    int exits = 0;
    float updated = 0;
    TestState* entered = nullptr;
    TestFsm* machine = nullptr;
    // Hands out the checked reference rather than a raw pointer, so a caller who keeps the state
    // longer than the machine can see it go empty.
    CheckedRef<TestFsm> Machine() const { return FSM; }
    std::function<void()> onEnter;
    std::function<void()> onUpdate;

private:
    std::string Me() const { return TypeNames::Short(typeid(*this)); }
};

// The empty classes exist for their types: the machine looks up parked objects by class, and the
// log prints the class name.
class StateA : public Recording {};
class StateB : public Recording {};
class StateA2 : public StateA {};  // counts as a StateA when the machine looks for one

class Throwing : public Recording {
public:
    // Records the visit first and throws afterwards, so the failure comes from an entry that has
    // already begun.
    void EnterState(TestState* lastState) override {
        Recording::EnterState(lastState);
        throw std::runtime_error("entry failed");
    }
};

// The real bases belong to the two game machines.
class SomeMainState;
// Checked at compile time with a state class that is only declared, so both bases must accept an
// incomplete type as their argument.
static_assert(std::is_base_of_v<IState<FSM_Main>, AMainState<SomeMainState>>);
static_assert(std::is_base_of_v<IState<FSM_System>, ASystemState<SomeMainState>>);

class FsmTest : public test::GameTest {
protected:
    // Gives null both when no state is current and when the current one is of another class. An
    // object of a derived class passes, so a StateA2 is also found as a StateA.
    template <class T>
    T* Current() {
        return dynamic_cast<T*>(fsm.CurrentState());
    }
    // Returns the index of the first line with exactly this text, or -1. Tests compare two indexes
    // to prove an order.
    int Line(const std::string& exact) {
        auto& lines = log_.Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == exact) return static_cast<int>(i);
        return -1;
    }

    TestFsm fsm;
};

TEST_F(FsmTest, FirstStartEntersWithNoLastStateAndLogsAnEmptyName) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    ASSERT_NE(a, nullptr);
    // The last state's name is empty on a first start, which leaves three spaces in a row in the
    // expected line.
    EXPECT_TRUE(log_.Has("lastState:   currentState:StateA")) << log_.Dump();
    EXPECT_EQ(a->entered, nullptr);
    EXPECT_EQ(a->machine, &fsm) << "the base keeps the owning machine before the state's entry";
    EXPECT_EQ(a->exits, 0);
    EXPECT_EQ(fsm.LastState(), nullptr);
    EXPECT_TRUE(fsm.StatesList().empty());
}

TEST_F(FsmTest, ChangeExitsThenParksThenLogsThenEnters) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    // Drops the lines of the start, so the positions below belong to the change alone.
    log_.Clear();
    fsm.Change<StateB>();

    int exit = Line("StateA.exit parked=0");
    int line = Line("lastState: StateA  currentState:StateB");
    int enter = Line("StateB.enter last=StateA lastParked=1");
    // A missing line has index -1, which would pass the greater-than check that follows, so the
    // exit line must first be shown to exist.
    EXPECT_GE(exit, 0) << "exit runs before the old state is parked\n" << log_.Dump();
    EXPECT_GT(line, exit) << log_.Dump();
    EXPECT_GT(enter, line) << "entry comes after the log line, with the old state parked\n" << log_.Dump();
    EXPECT_EQ(Current<StateB>()->entered, a);
    EXPECT_EQ(fsm.LastState(), a);
}

TEST_F(FsmTest, ReturningToAStateReusesItsParkedObjectWithItsFields) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    fsm.Change<StateB>();
    StateB* b = Current<StateB>();
    fsm.Change<StateA>();

    EXPECT_EQ(Current<StateA>(), a) << "one object per state class";
    EXPECT_EQ(a->visits, 2) << "fields keep their values between visits";
    EXPECT_EQ(a->entered, b);
    EXPECT_TRUE(Parked(fsm, b));
    EXPECT_FALSE(Parked(fsm, a)) << "the current state is not parked";
    EXPECT_EQ(fsm.StatesList().size(), 1u);

    // A parked object of a derived class answers for its base class.
    TestFsm other;
    // Starting StateA2 and changing to StateB parks the StateA2 object. The request for StateA
    // then finds that object through its base class and builds no new one.
    other.Start<StateA2>();
    TestState* a2 = other.CurrentState();
    other.Change<StateB>();
    other.Change<StateA>();
    EXPECT_EQ(other.CurrentState(), a2) << "the first parked object of class StateA or derived is taken";
}

TEST_F(FsmTest, ChangingToTheCurrentStateExitsAndReentersTheSameObject) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    log_.Clear();
    fsm.Change<StateA>();

    EXPECT_EQ(Current<StateA>(), a);
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(a->visits, 2);
    EXPECT_EQ(a->entered, a) << "the last state is the state itself";
    EXPECT_EQ(fsm.LastState(), a);
    EXPECT_LT(Line("StateA.exit parked=0"), Line("lastState: StateA  currentState:StateA")) << log_.Dump();
    EXPECT_TRUE(fsm.StatesList().empty()) << "the list does not keep the current state";
}

TEST_F(FsmTest, StopExitsOnceAndDropsTheStateSoTheNextStartBuildsAFreshOne) {
    // With no current state, Stop, Update and Close must all return without effect.
    fsm.Stop();  // nothing running: nothing happens
    fsm.Update(0.02f);
    fsm.Close();

    fsm.Start<StateA>();
    fsm.Change<StateB>();
    fsm.Change<StateA>();
    // Two visits make the check after the restart telling: a reused object would show 3 there, a
    // fresh one shows 1.
    ASSERT_EQ(Current<StateA>()->visits, 2);
    log_.Clear();

    fsm.Stop();
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    // Stop clears the last state too, unlike Close, which keeps it.
    EXPECT_EQ(fsm.LastState(), nullptr);
    EXPECT_EQ(log_.Lines().size(), 1u) << "one exit and nothing else\n" << log_.Dump();
    EXPECT_TRUE(log_.Has("StateA.exit parked=0"));
    fsm.Stop();
    EXPECT_EQ(log_.Lines().size(), 1u) << "a second stop does nothing";

    fsm.Start<StateA>();
    StateA* after = Current<StateA>();
    EXPECT_EQ(after->visits, 1) << "a stopped state is not parked: the new object starts from its initial values";
    EXPECT_EQ(after->entered, nullptr);
    EXPECT_TRUE(log_.Has("lastState:   currentState:StateA"));
}

TEST_F(FsmTest, CloseLeavesWithoutExitAndKeepsTheLastState) {
    fsm.Start<StateA>();
    // Changing to itself makes one object both the current and the last state. That is the hard
    // case for Close, which lets go of the current state while LastState still has to return it.
    fsm.Change<StateA>();
    StateA* self = Current<StateA>();
    ASSERT_EQ(fsm.LastState(), self);
    fsm.Close();

    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_EQ(self->exits, 1) << "only the change exited; Close does not";
    // The closed object is also the last state: it must stay readable.
    ASSERT_EQ(fsm.LastState(), self);
    EXPECT_EQ(dynamic_cast<StateA*>(fsm.LastState())->visits, 2);

    fsm.Start<StateA>();
    EXPECT_EQ(Current<StateA>()->visits, 1) << "the closed object was dropped, not parked";
    EXPECT_EQ(fsm.LastState(), nullptr) << "nothing was current when it started";
}

TEST_F(FsmTest, UpdateTicksOnlyTheCurrentStateAndSurvivesAStateThatStopsTheMachine) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    fsm.Change<StateB>();
    StateB* b = Current<StateB>();
    fsm.Update(0.02f);
    fsm.Update(0.02f);
    EXPECT_FLOAT_EQ(b->updated, 0.04f);
    EXPECT_FLOAT_EQ(a->updated, 0.f) << "parked states are not ticked";

    // A state that stops or changes the machine from its own tick or entry must not be freed
    // under its feet (the sanitizer run checks this).
    b->onUpdate = [&] {
        // Stop drops the state whose tick is still running, and the next line then writes to that
        // state. The machine therefore has to keep the object alive until its UpdateState has
        // returned.
        fsm.Stop();
        b->updated += 100;
    };
    fsm.Update(0.02f);
    EXPECT_EQ(fsm.CurrentState(), nullptr);

    fsm.Start<StateA>();
    // Set after the first entry, so the hook fires on the re-entry and stops the machine in the
    // middle of Change. Change must then leave no current state behind.
    Current<StateA>()->onEnter = [&] { fsm.Stop(); };
    fsm.Change<StateA>();
    EXPECT_EQ(fsm.CurrentState(), nullptr);
}

TEST_F(FsmTest, ErrorsOfAStatePropagateAndTheDoneStepsStay) {
    fsm.Start<StateA>();
    StateA* a = Current<StateA>();
    // The exception reaches the caller of Change and nothing is rolled back: StateA stays exited
    // and parked, and the failed state stays current.
    EXPECT_THROW(fsm.Change<Throwing>(), std::runtime_error);
    EXPECT_NE(dynamic_cast<Throwing*>(fsm.CurrentState()), nullptr) << "the new state is current when its entry fails";
    EXPECT_TRUE(Parked(fsm, a)) << "the old state was exited and parked";
    EXPECT_EQ(a->exits, 1);
}

TEST_F(FsmTest, NamedActionsRegisterOnceAndRunOnlyWithTheirOwnShape) {
    int runs = 0;
    fsm.SetFSMAction("x", [&] { ++runs; });
    // A second registration under a taken name throws and must not replace the first; the step of
    // 100 would show up in the count if it did.
    EXPECT_THROW(fsm.SetFSMAction("x", [&] { runs += 100; }), std::invalid_argument);
    fsm.RunFSMAction("x");
    EXPECT_EQ(runs, 1) << "the first registration stays";

    // An unknown name is ignored, with or without arguments. Only a known name run with the wrong
    // shape throws.
    EXPECT_NO_THROW(fsm.RunFSMAction("absent"));
    EXPECT_NO_THROW(fsm.RunFSMAction<int>("absent", 3));

    // Calling an empty std::function would throw std::bad_function_call, so the machine has to
    // test for it before the call.
    fsm.SetFSMAction("empty", std::function<void()>());
    EXPECT_NO_THROW(fsm.RunFSMAction("empty")) << "an empty callable is skipped";

    // The game's "AntiAddiction" shape: one callable argument, run when a popup closes.
    bool closed = false;
    fsm.SetFSMAction<std::function<void()>>("AntiAddiction", [](std::function<void()> onclose) { onclose(); });
    fsm.RunFSMAction<std::function<void()>>("AntiAddiction", [&] { closed = true; });
    EXPECT_TRUE(closed);

    // Wrong shapes fail to the caller and run nothing.
    int withArgument = 0;
    fsm.SetFSMAction<int>("one", [&](int v) { withArgument = v; });
    EXPECT_THROW(fsm.RunFSMAction("one"), std::invalid_argument) << "too few arguments";
    EXPECT_THROW(fsm.RunFSMAction<int>("x", 1), std::invalid_argument) << "too many arguments";
    EXPECT_THROW(fsm.RunFSMAction<std::string>("one", "7"), std::invalid_argument) << "wrong argument type";
    EXPECT_EQ(runs, 1);
    // Still 0 after the three refused runs, so the shape is checked before the action is called.
    EXPECT_EQ(withArgument, 0);
    fsm.RunFSMAction<int>("one", 7);
    EXPECT_EQ(withArgument, 7);
}

TEST_F(FsmTest, AnOwnedActionEndsWithItsOwnerOrConnectionAndFreesItsName) {
    std::vector<std::string> runs;
    auto owner = std::make_unique<engine::TaskScope>();
    engine::Connection first = fsm.SetFSMAction(*owner, "trip", [&] { runs.push_back("first"); });
    EXPECT_THROW((void)fsm.SetFSMAction(*owner, "trip", [] {}), std::invalid_argument) << "taken while it lives";
    fsm.RunFSMAction("trip");
    // Cancelling the scope removes the action and frees its name, so the run below finds nothing
    // and stays silent.
    owner->CancelAll();
    EXPECT_FALSE(fsm.HasFSMAction("trip"));
    fsm.RunFSMAction("trip");  // nothing

    // The next owner takes the name; its action ends its own owner and registers the name
    // again while it runs.
    owner = std::make_unique<engine::TaskScope>();
    // A second scope is needed because the action destroys the first one while it runs, and the
    // new registration must not end with it.
    auto next = std::make_unique<engine::TaskScope>();
    engine::Connection second;
    engine::Connection third;
    second = fsm.SetFSMAction<int>(*owner, "trip2", [&](int v) {
        runs.push_back(Str("second ", v));
        // Ends the action that is running at this moment. Its captures are used on the next two
        // lines, so the machine must keep the callable alive until it returns, and the name must
        // already be free for the registration that follows.
        owner.reset();
        third = fsm.SetFSMAction<int>(*next, "trip2", [&](int w) { runs.push_back(Str("third ", w)); });
        runs.push_back("second still running");
    });
    fsm.RunFSMAction<int>("trip2", 1);
    // The first run replaced the action, so this one reaches the new one and records "third 2".
    // After the disconnect, the run with 3 records nothing.
    fsm.RunFSMAction<int>("trip2", 2);
    third.Disconnect();
    fsm.RunFSMAction<int>("trip2", 3);
    EXPECT_FALSE(fsm.HasFSMAction("trip2"));
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "second 1", "second still running", "third 2"}));

    fsm.SetFSMAction("plain", [] {});
    // An action registered without an owner has no scope that could end it, so a later owner
    // cannot take over its name.
    EXPECT_THROW((void)fsm.SetFSMAction(*next, "plain", [] {}), std::invalid_argument) << "an unowned name stays taken";
}

void CountClose(int& closes) { ++closes; }

TEST_F(FsmTest, NamedActionsTakeAnyCallableOfTheRegisteredShape) {
    std::vector<std::string> heard;
    fsm.SetFSMAction<std::function<void()>>("AntiAddiction", [](std::function<void()> onclose) { onclose(); });
    fsm.SetFSMAction<std::function<void(int)>>("reward", [](std::function<void(int)> give) { give(5); });

    int closes = 0;
    struct Functor {
        // Holds a pointer to the counter, so that a copy of the functor still counts into the
        // test's variable.
        int* closes;
        void operator()() const { ++*closes; }
    };
    // No template argument is given from here on: the machine has to turn each callable into the
    // std::function type that was registered.
    fsm.RunFSMAction("AntiAddiction", [&] { heard.push_back("lambda"); });
    fsm.RunFSMAction("AntiAddiction", [&]() mutable { heard.push_back("mutable lambda"); });
    fsm.RunFSMAction("AntiAddiction", [&] { return heard.size(); });  // a result is dropped
    fsm.RunFSMAction("AntiAddiction", Functor{&closes});
    fsm.RunFSMAction("reward", [&](int n) { heard.push_back(Str("reward ", n)); });
    std::function<void()> named = [&] { heard.push_back("std::function"); };
    fsm.RunFSMAction("AntiAddiction", named);
    EXPECT_EQ(heard, (std::vector<std::string>{"lambda", "mutable lambda", "reward 5", "std::function"}));
    EXPECT_EQ(closes, 1);
    int pointerCloses = 0;
    fsm.SetFSMAction<void (*)(int&)>("pointer", [&](void (*fn)(int&)) { fn(pointerCloses); });
    fsm.RunFSMAction("pointer", &CountClose);
    fsm.RunFSMAction("pointer", CountClose);  // a function decays to its pointer
    EXPECT_EQ(pointerCloses, 2);

    // Callables of another shape, and runs with the wrong count, are still refused.
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // The match is strict in both directions. A callable may not ask for more than the action
    // passes, nor ignore what it passes, and the generic lambda is refused although it could be
    // called with no arguments.
    const Case refused[] = {
        {"a parameter the action does not pass", [&] { fsm.RunFSMAction("AntiAddiction", [](int) {}); }},
        {"a missing parameter", [&] { fsm.RunFSMAction("reward", [] {}); }},
        {"another parameter type", [&] { fsm.RunFSMAction("reward", [](const std::string&) {}); }},
        {"a generic lambda", [&] { fsm.RunFSMAction("AntiAddiction", [](auto...) {}); }},
        {"no argument", [&] { fsm.RunFSMAction("AntiAddiction"); }},
        {"a plain value", [&] { fsm.RunFSMAction("AntiAddiction", 3); }},
    };
    for (const Case& c : refused) EXPECT_THROW(c.run(), std::invalid_argument) << c.what;
    EXPECT_EQ(heard.size(), 4u) << "nothing ran";
}

// A state whose entry starts a task and a listener of its visit; both write the state's own
// fields, so running them after the state was freed would show under the sanitizer.
class Waiting : public Recording {
public:
    void EnterState(TestState* lastState) override {
        Recording::EnterState(lastState);
        // Started in the visit's own scope, so leaving the state ends the task. The coroutine uses
        // the captured pointer after the delay, so the closure has to live as long as the wait.
        Tasks().Run([this]() -> engine::Task<> {
            co_await engine::Delay(100);
            ++woke;
        }).Forget();
        heard = ping.AddListener(Tasks(), [this] { ++pinged; });
    }
    // Static, so the test can fire it after the state is gone. All Waiting objects share it, and a
    // listener left over from an earlier case would be called as well.
    static inline engine::Event<> ping;
    int woke = 0;
    int pinged = 0;
    engine::Connection heard;
};

TEST_F(FsmTest, AStatesTasksAndListenersEndWithItsVisit) {
    struct Case {
        const char* leave;
        // Takes the owning pointer by reference because one of the cases destroys the machine
        // itself.
        std::function<void(std::unique_ptr<TestFsm>&)> run;
    };
    const Case cases[] = {
        {"change", [](auto& m) { m->template Change<StateB>(); }},
        {"stop", [](auto& m) { m->Stop(); }},
        {"close", [](auto& m) { m->Close(); }},
        {"machine destroyed", [](auto& m) { m.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        const int tasksBefore = engine::LiveTaskCount();
        auto machine = std::make_unique<TestFsm>();
        machine->Start<Waiting>();
        auto* w = dynamic_cast<Waiting*>(machine->CurrentState());
        ASSERT_NE(w, nullptr);
        // Two frames are far less than the 100 ms delay, so the task is still waiting when the
        // visit ends.
        E().RunFrames(2);
        Waiting::ping.Invoke();
        EXPECT_EQ(w->pinged, 1) << "the listener runs during the visit";
        c.run(machine);
        EXPECT_EQ(engine::LiveTaskCount(), tasksBefore) << "the visit's task is gone at once";
        E().RunFrames(20);
        Waiting::ping.Invoke();  // a stopped, closed or destroyed state is freed: a call would show
        // Only after a change does the machine still hold this state, as its last one. In the
        // other cases the pointer may dangle, so it is compared but never read.
        if (machine && machine->LastState() == w) {
            EXPECT_EQ(w->woke, 0) << "the task of the left visit never resumes";
            EXPECT_EQ(w->pinged, 1);
        }
    }
    // A state changed back to gets a fresh scope: its new task runs.
    TestFsm m;
    m.Start<Waiting>();
    m.Change<StateB>();
    m.Change<Waiting>();
    auto* w = dynamic_cast<Waiting*>(m.CurrentState());
    E().RunFrames(10);
    // The count is 1 and not 2: the first visit's task ended with the change to StateB, and 10
    // frames are enough for the second one's delay.
    EXPECT_EQ(w->woke, 1);
}

TEST_F(FsmTest, AStateKeptPastItsMachineFindsItGone) {
    auto machine = std::make_unique<TestFsm>();
    machine->Start<StateA>();
    machine->Change<StateB>();
    // The shared pointer keeps the parked state alive after the machine is destroyed, so its
    // reference can still be examined.
    std::shared_ptr<TestState> parked = machine->StatesList().front();
    auto* a = dynamic_cast<StateA*>(parked.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Machine().Get(), machine.get());
    machine.reset();
    EXPECT_EQ(a->Machine().Get(), nullptr) << "the checked reference goes empty with the machine";
    EXPECT_THROW(a->Machine()->Stop(), std::logic_error) << "never a call into freed memory";
    EXPECT_TRUE(log_.Contains("the target is gone")) << log_.Dump();
}

}  // namespace fsm_test
