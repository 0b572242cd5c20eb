// The run's inspectors: names, owners and connections, refusals, failing inspectors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Inspectors.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

class InspectorsTest : public test::EngineTest {
protected:
    // Needs a current engine, which the fixture provides for the length of each test.
    Inspectors& I() { return *Inspectors::Current(); }
};

TEST_F(InspectorsTest, ANameIsHeldByOneLiveInspectorUntilItsOwnerOrConnectionGoes) {
    GameObject* fish = GameObject::Create("Fish");
    TaskScope scope;
    Connection first = I().Register(*fish, "fish", [] { return std::string("first"); });
    ASSERT_TRUE(first.Connected());
    // Refusal gives back an unconnected Connection and leaves the first holder in place, as the
    // Print below confirms.
    Connection second = I().Register(scope, "fish", [] { return std::string("second"); });
    EXPECT_FALSE(second.Connected()) << "a taken name is refused";
    EXPECT_TRUE(log_.Contains("inspector 'fish' refused: the name is taken")) << log_.Dump();
    EXPECT_EQ(I().Print("fish"), "first");

    Connection rod = I().Register(scope, "rod", [] { return std::string("rod"); });
    EXPECT_EQ(I().Names(), (std::vector<std::string>{"fish", "haptics", "rod", "time"})) << "the engine's own beside them";

    // The owner's death frees the name: never called again, and free for another.
    Destroy(fish);
    E().Step();
    EXPECT_FALSE(I().Has("fish"));
    EXPECT_EQ(I().Print("fish"), std::nullopt);
    Connection again = I().Register(scope, "fish", [] { return std::string("again"); });
    EXPECT_EQ(I().Print("fish"), "again");

    rod.Disconnect();
    scope.CancelAll();
    EXPECT_EQ(I().Names(), (std::vector<std::string>{"haptics", "time"})) << "a dropped connection and a cancelled scope free theirs";
}

TEST_F(InspectorsTest, BadNamesAndEmptyPrintsAreRefusedAndAFailingInspectorAnswersANote) {
    TaskScope scope;
    // Refused are the empty name, names with a space, tab or newline, and the shortest name that
    // is over the length limit.
    for (const std::string& name : {std::string(), std::string("two words"), std::string("tab\there"),
                                    std::string("line\n"), std::string(Inspectors::kMaxNameLength + 1, 'x')}) {
        Connection c = I().Register(scope, name, [] { return std::string("x"); });
        EXPECT_FALSE(c.Connected()) << "'" << name << "'";
    }
    EXPECT_FALSE(I().Register(scope, "empty", nullptr).Connected());
    // Refused registrations leave no entry behind: the engine's own two names remain.
    EXPECT_EQ(I().Names(), (std::vector<std::string>{"haptics", "time"}));

    Connection failing = I().Register(scope, "broken", []() -> std::string { throw std::runtime_error("no trip"); });
    // The exception stops inside Print: the caller gets a note as text, and the exception's
    // message goes to the log.
    EXPECT_EQ(I().Print("broken"), "(inspector 'broken' failed)");
    EXPECT_TRUE(log_.Contains("inspector 'broken' failed: no trip")) << log_.Dump();

    // An inspector that drops itself while it prints finishes its answer.
    Connection self;
    // Captured by reference because self gets its value only after Register returns. Disconnecting
    // here removes the entry while its function is running, so Print has to keep that function
    // alive until it has returned its text.
    self = I().Register(scope, "once", [&self] {
        self.Disconnect();
        return std::string("last words");
    });
    EXPECT_EQ(I().Print("once"), "last words");
    EXPECT_FALSE(I().Has("once"));
}

}  // namespace
