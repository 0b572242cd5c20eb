// Events and their connections: owners, disconnection during a raise, and lifetimes in both
// directions (run under ASan, so a listener called after its owner died would show).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

class EventTest : public test::EngineTest {};

// A behaviour whose listener reads its own fields: calling it after the object is freed would
// be a use after free.
class Listening : public Behaviour {
public:
    // Two things end this listener: the death of the owner passed as *this, and the loss of the
    // stored connection. The connection has to be kept in a field, since dropping it would
    // unsubscribe at once.
    void Listen(Event<int>& e) {
        connection = e.AddListener(*this, [this](int v) { heard.push_back(v); });
    }
    std::vector<int> heard;
    Connection connection;
};

// Tests for an Invoke that takes no arguments, so it suits Event<> and Sink<> only; Event<int>
// would fail it for lack of an argument.
template <class S>
concept CanRaise = requires(S s) { s.Invoke(); };

}  // namespace

TEST_F(EventTest, ListenersMayDisconnectThemselvesAndOthersDuringInvoke) {
    Event<int> e;
    TaskScope owner;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the lambdas capture them by reference and use them
    // once they have been assigned.
    Connection self, later, added;
    self = e.AddListener(owner, [&](int v) {
        calls.push_back("self " + std::to_string(v));
        self.Disconnect();
    });
    Connection remover = e.AddListener(owner, [&](int) {
        calls.push_back("remover");
        later.Disconnect();
        // The check keeps the second raise from adding the listener again. Assigning over a live
        // connection would drop the old listener.
        if (!added.Connected()) added = e.AddListener(owner, [&](int) { calls.push_back("added"); });
    });
    later = e.AddListener(owner, [&](int) { calls.push_back("later"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "remover"}))
        << "a listener disconnected during Invoke is skipped; one added waits for the next Invoke";
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    EXPECT_FALSE(self.Connected());
    // remover and added are left; self and later were disconnected during the first raise.
    EXPECT_EQ(e.ListenerCount(), 2);
}

TEST_F(EventTest, ListenerOfADestroyedOwnerNeverRuns) {
    Event<int> e;
    GameObject* g = GameObject::Create("listener");
    Listening* l = g->AddComponent<Listening>();
    l->Listen(e);
    e.Invoke(1);
    ASSERT_EQ(l->heard, std::vector<int>{1});
    Destroy(g);
    EXPECT_FALSE(l->connection.Connected()) << "dead from Destroy on, before the memory goes";
    e.Invoke(2);
    // The behaviour's memory is still there until the Step, so its list can be read. After the
    // Step only the event may be asked.
    EXPECT_EQ(l->heard, std::vector<int>{1});
    E().Step();  // the object's memory is released here
    e.Invoke(3);  // would read freed memory if the listener ran
    EXPECT_EQ(e.ListenerCount(), 0);
}

TEST_F(EventTest, ConnectionsAndScopesEndListenersFromEitherSide) {
    Event<> e;
    int calls = 0;
    {
        TaskScope scope;
        Connection kept = e.AddListener(scope, [&] { ++calls; });
        // The connection object is still alive here, so it is the scope alone that ends the
        // listener.
        scope.CancelAll();
        e.Invoke();
        EXPECT_FALSE(kept.Connected()) << "a cancelled scope owns nothing";
    }
    {
        TaskScope scope;
        { Connection dropped = e.AddListener(scope, [&] { ++calls; }); }
        // calls stays 0: the connection's inner block has closed and taken its listener along.
        e.Invoke();
        Connection moved;
        {
            Connection first = e.AddListener(scope, [&] { ++calls; });
            // The move leaves `first` empty, so its destruction at the end of the block
            // disconnects nothing.
            moved = std::move(first);
        }
        e.Invoke();
        EXPECT_EQ(calls, 1) << "a moved connection keeps its listener";
        moved = e.AddListener(scope, [&] { calls += 10; });
        e.Invoke();
        // 1 + 10 = 11; with the old listener still attached the sum would be 12.
        EXPECT_EQ(calls, 11) << "assigning a new connection drops the old listener";
    }
    EXPECT_EQ(e.ListenerCount(), 0);

    // The event goes first: its connections outlive it harmlessly.
    TaskScope scope;
    auto shortLived = std::make_unique<Event<>>();
    Connection outliving = shortLived->AddListener(scope, [&] { ++calls; });
    shortLived.reset();
    EXPECT_FALSE(outliving.Connected());
    // Must do nothing, as the event it was connected to no longer exists.
    outliving.Disconnect();
}

TEST_F(EventTest, ListenerMayDestroyItsEvent) {
    auto e = std::make_unique<Event<>>();
    TaskScope scope;
    int after = 0;
    // Destroys the event while its Invoke is still on the stack and this very lambda is running.
    // Invoke must keep what it needs alive and must not touch the event once the listener returns.
    Connection first = e->AddListener(scope, [&] { e.reset(); });
    Connection second = e->AddListener(scope, [&] { ++after; });
    e->Invoke();
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(after, 0) << "the listeners of a destroyed event are not called";
}

TEST_F(EventTest, SinkSubscribesButCannotRaise) {
    Event<float> e;
    Sink<float> sink = e.GetSink();
    static_assert(!CanRaise<Sink<>>, "raising stays with the event's holder");
    static_assert(CanRaise<Event<>>);
    TaskScope scope;
    float got = 0;
    Connection c = sink.AddListener(scope, [&](float v) { got = v; });
    // The sink has no list of its own: a listener added through it is held by the event and hears
    // its Invoke.
    EXPECT_EQ(sink.ListenerCount(), 1);
    e.Invoke(0.5f);
    EXPECT_EQ(got, 0.5f);
}
