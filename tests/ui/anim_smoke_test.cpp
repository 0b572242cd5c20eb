/*
 * Drives one float from 0 to 10 through a getter and a setter, and expects the exact end value and
 * the completion callback within 40 frames.
 */
#include <gtest/gtest.h>
#include "tests/common/EngineFixture.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
using namespace MiniAnimation;
class AnimSmoke : public test::EngineTest {};
TEST_F(AnimSmoke, Runs) {
    float x = 0;
    auto a = MiniAnimate::MiniTo([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
    bool done = false;
    a.RegisterCompleted([&] { done = true; });
    E().RunFrames(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(x, 10.0f);
}
