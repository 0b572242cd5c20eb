// The trip's flags belong to the run: a second engine in the process starts with them clear and
// leaves the first one's alone.
#include <gtest/gtest.h>

#include <memory>

#include "trip/InGameInfo.h"
#include "tests/common/GameFixture.h"

namespace {

class InGameInfoTest : public test::GameTest {};

TEST_F(InGameInfoTest, TheGuidePauseIsPerRun) {
    engine::EngineConfig c = test::TestConfig();
    c.dataDir = dataDir_;
    InGameInfo::m_bGameGuidePause() = true;
    {
        engine::Engine second(c);
        EXPECT_FALSE(InGameInfo::m_bGameGuidePause()) << "a new run starts clear";
        InGameInfo::m_bGameGuidePause() = true;
    }
    EXPECT_TRUE(InGameInfo::m_bGameGuidePause()) << "the first run keeps its own";
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(c);
    EXPECT_FALSE(InGameInfo::m_bGameGuidePause());
}

}  // namespace
