// Log sinks live as long as their connection: tests and the driver keep one in a member and
// never have to remember to remove it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

using namespace engine;

namespace {

TEST(LogTest, SinksLiveAsLongAsTheirConnection) {
    const int before = Log::SinkCount();
    std::vector<std::string> a, b;
    Log::SinkConnection second;
    {
        Log::SinkConnection first = Log::AddSink([&](const LogLine& l) { a.push_back(l.text); });
        second = Log::AddSink([&](const LogLine& l) { b.push_back(l.text); });
        EXPECT_TRUE(first.Connected());
        Log::Info("one");
    }
    Log::Warning("two");
    EXPECT_EQ(a, std::vector<std::string>{"one"}) << "the first sink went with its connection";
    EXPECT_EQ(b, (std::vector<std::string>{"one", "two"}));

    Log::SinkConnection moved = std::move(second);
    EXPECT_FALSE(second.Connected());
    Log::Error("three");
    EXPECT_EQ(b.back(), "three") << "a moved connection keeps the sink";
    moved = Log::SinkConnection();
    Log::Info("four");
    EXPECT_EQ(b.back(), "three");
    EXPECT_EQ(Log::SinkCount(), before);
    EXPECT_FALSE(Log::AddSink(nullptr).Connected()) << "an empty sink is not added";
}

TEST(LogTest, ASinkMayRemoveItselfOrAnotherWhileALineIsWritten) {
    int selfCalls = 0, otherCalls = 0;
    Log::SinkConnection self, other;
    self = Log::AddSink([&](const LogLine&) {
        ++selfCalls;
        self.Disconnect();
        other.Disconnect();  // added later: not called for this line either
    });
    other = Log::AddSink([&](const LogLine&) { ++otherCalls; });
    Log::Info("a");
    Log::Info("b");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 0);
}

}  // namespace
