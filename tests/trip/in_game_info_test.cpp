// The trip's flags and the camera's screen belong to the run: a second engine in the process
// starts with them afresh and leaves the first one's alone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Camera.h"
#include "trip/InGameInfo.h"
#include "tests/common/GameFixture.h"

namespace {

// Checks that values behind static accessors belong to the engine that is running. Each test sets
// a value under the fixture's engine, lets a second engine live inside a block, and looks again
// once that one is destroyed. Afterwards the fixture's engine is replaced to show that nothing
// carries over.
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
    // The old engine is destroyed first. Assigning the new one directly would construct it while
    // the old one still lived, which is the nested case tested above.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(c);
    EXPECT_FALSE(InGameInfo::m_bGameGuidePause());
}

TEST_F(InGameInfoTest, TheCameraScreenIsPerRun) {
    using engine::Camera;
    engine::EngineConfig c = test::TestConfig();
    c.dataDir = dataDir_;
    Camera::SetScreenSize(1125, 2436);
    {
        engine::Engine second(c);
        EXPECT_EQ(Camera::ScreenWidth(), Camera::kDefaultScreenWidth) << "a new run starts with the default";
        EXPECT_EQ(Camera::ScreenHeight(), Camera::kDefaultScreenHeight);
        // Differs from the first run's size, so a value leaking out of the block would show in the
        // checks after it.
        Camera::SetScreenSize(1536, 2048);
    }
    EXPECT_EQ(Camera::ScreenWidth(), 1125) << "the first run keeps its own";
    EXPECT_EQ(Camera::ScreenHeight(), 2436);
    engine_.reset();
    EXPECT_EQ(Camera::ScreenWidth(), Camera::kDefaultScreenWidth) << "outside a run: the default";
    // With no engine there is no run to hold the size, so the call has no effect, and the engine
    // made next still starts from the default.
    Camera::SetScreenSize(640, 480);
    EXPECT_EQ(Camera::ScreenWidth(), Camera::kDefaultScreenWidth) << "and it cannot be set";
    engine_ = std::make_unique<engine::Engine>(c);
    EXPECT_EQ(Camera::ScreenWidth(), Camera::kDefaultScreenWidth);
}

}  // namespace
