/*
 * Checks a splash image that fades its alpha towards a target, and two displays of the frame rate.
 * ShowSplash takes a duration and a target and makes its first step inside the call; the rest
 * follows on engine steps, so the alpha is read both right after the call and after stepping. The
 * displays are read through the labels of the immediate GUI. Frame times are fixed by the test
 * configuration, which lets the rates be compared as exact text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiRoot.h"
#include "framework/FPS_Display_Per.h"
#include "framework/FPSdisplay.h"
#include "framework/UISplash.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class SplashTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject* o = GameObject::Create("Splash", &UiRoot::Create().transform());
        image_ = o->AddComponent<Image>();
        // Starts transparent, so the first jump to 1 is a real change.
        image_->SetAlpha(0);
        splash_ = o->AddComponent<UISplash>();
        E().Step();
    }
    float Alpha() const { return image_->Alpha(); }
    Ref<Image> image_;
    Ref<UISplash> splash_;
};

TEST_F(SplashTest, FlashesOpaqueInItsFirstStepThenFadesInAboutTwelveFrames) {
    ASSERT_EQ(UISplash::Instance(), splash_.Get());
    // The duration is shorter than one frame of 1/60 s, so the step inside the call covers the
    // whole way and no fade is left to run.
    splash_->ShowSplash(0.001f, 1);
    EXPECT_EQ(Alpha(), 1) << "opaque within the call";
    EXPECT_FALSE(splash_->IsFading());

    splash_->ShowSplash(0.2f, 0);
    // Going from 1 to 0 in 0.2 s is 5 per second, or 5/60 = 0.0833 per frame, which leaves 0.9167
    // after the first step.
    EXPECT_NEAR(Alpha(), 0.9167f, 1e-4f);
    int frames = 0;
    // The limit of 100 turns a fade that never ends into a failed check instead of a hang.
    while (splash_->IsFading() && frames < 100) {
        E().Step();
        ++frames;
    }
    EXPECT_EQ(Alpha(), 0);
    // 0.2 s at 1/60 s is 12 steps, the first inside the call; float steps may leave a last sliver.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 12);
}

TEST_F(SplashTest, TheLatestCallWinsAndTimeScaleZeroHolds) {
    image_->SetAlpha(1);
    splash_->ShowSplash(1, 0);
    E().RunFrames(3);
    float held = Alpha();
    splash_->ShowSplash(10, 1);  // back up, slowly: the fade down is stopped
    E().RunFrames(3);
    // Had the fade down kept running beside the new one, its larger steps would have won and the
    // alpha would be below the held value.
    EXPECT_GT(Alpha(), held);

    // Frames still run but carry no game time, so the fade neither moves nor ends.
    Time::SetTimeScale(0);
    float frozen = Alpha();
    E().RunFrames(5);
    EXPECT_EQ(Alpha(), frozen);
    EXPECT_TRUE(splash_->IsFading());
    Time::SetTimeScale(1);
    E().RunUntil([&] { return !splash_->IsFading(); }, 20);
    // Plain equality holds because the last step lands on the target and does not pass it.
    EXPECT_EQ(Alpha(), 1);

    splash_->ShowSplash(0.5f, 1);  // already there: nothing to do
    EXPECT_FALSE(splash_->IsFading());
}

TEST_F(SplashTest, DurationsOfZeroOrLessArriveAtOnceAndNonNumbersAreRefused) {
    // A negative speed would step away from the target for good.
    splash_->ShowSplash(-1, 0.5f);
    EXPECT_EQ(Alpha(), 0.5f);
    splash_->ShowSplash(0, 1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(splash_->IsFading());
    // NaN compares false with everything, so a test for zero or less does not catch it, and an
    // infinite target could never be reached. Both need a check of their own.
    splash_->ShowSplash(NAN, 0);
    splash_->ShowSplash(0.2f, INFINITY);
    E().RunFrames(3);
    EXPECT_EQ(Alpha(), 1);
    // One error for each refused call, and the unchanged alpha shows that neither started a fade.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << log_.Dump();
}

class FpsTest : public test::GameTest {
protected:
    // Null until something has drawn a label. The pointer leads into the GUI's own list, so fetch
    // it again after stepping.
    const GuiLabel* Label() {
        ImmediateGui* gui = ImmediateGui::Current();
        return gui && !gui->Labels().empty() ? &gui->Labels().front() : nullptr;
    }
};

TEST_F(FpsTest, SmoothedDisplaySettlesOnSixtyInGreen) {
    GameObject::Create("fps")->AddComponent<FPSdisplay>();
    E().RunFor(3);
    const GuiLabel* label = Label();
    ASSERT_NE(label, nullptr);
    // 1000 / 60 = 16.67 milliseconds, shown with one decimal.
    EXPECT_EQ(label->text, "16.7 ms (60 fps)");
    EXPECT_EQ(label->style.textColor, Color::green());
    // The phone preset: 1920 * 2 / 100 = 38 pixels high, across the screen, 80 from the top.
    EXPECT_EQ(label->position, Rect(0, 80, 1080, 38));
    EXPECT_EQ(label->style.fontSize, 38);
    EXPECT_EQ(label->style.alignment, TextAlignment::UpperLeft);
}

TEST(FpsColours, SlowRatesAreYellowThenRed) {
    struct Case {
        double frame;
        Color colour;
    } cases[] = {{1.0 / 25, Color::yellow()}, {1.0 / 8, Color::red()}};
    for (const Case& c : cases) {
        Log::SetConsoleEnabled(false);
        // Each case needs its own frame time and so its own engine, which is gone again before the
        // next pass builds one.
        Engine e(test::TestConfig(c.frame));
        GameObject::Create("fps")->AddComponent<FPSdisplay>();
        // Even at 8 frames a second this gives 80 frames for the smoothed rate to settle.
        e.RunFor(10);
        ASSERT_EQ(ImmediateGui::Current()->Labels().size(), 1u);
        EXPECT_EQ(ImmediateGui::Current()->Labels()[0].style.textColor, c.colour) << c.frame;
        Log::SetConsoleEnabled(true);
    }
}

TEST_F(FpsTest, IntervalDisplayShowsNothingUntilItHasASample) {
    auto* per = GameObject::Create("fps")->AddComponent<FPS_Display_Per>();
    // Frozen time from the start: no frame time, no sample, no division by zero.
    Time::SetTimeScale(0);
    E().RunFor(2);
    EXPECT_EQ(Label(), nullptr);
    // Frames without game time are not counted, so they cannot pull down the first sample.
    EXPECT_EQ(per->frames, 0);
    Time::SetTimeScale(1);
    E().RunFor(0.45);
    EXPECT_EQ(Label(), nullptr) << "the first interval has not passed";
    // Now 0.55 s of game time have passed. The two frozen seconds do not count towards the
    // interval.
    E().RunFor(0.1);
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Label()->text, "60.00 FPS");
    EXPECT_EQ(Label()->style.textColor, Color::green());
    // Frozen again: the last rate stays, and no NaN creeps in.
    Time::SetTimeScale(0);
    E().RunFor(1);
    EXPECT_EQ(Label()->text, "60.00 FPS");
    // NaN is the one value that differs from itself, so this fails if accum has become NaN.
    EXPECT_EQ(per->accum, per->accum);
}

TEST_F(FpsTest, IntervalColoursFollowTheRate) {
    auto* per = GameObject::Create("fps")->AddComponent<FPS_Display_Per>();
    E().RunFor(0.6);
    struct Case {
        float fps;
        Color colour;
    } cases[] = {{5, Color::red()}, {20, Color::yellow()}, {45, Color::green()}};
    for (const Case& c : cases) {
        // Writes the rate directly and lets one step draw it. The three steps take 0.05 s, too
        // short for the next sample to overwrite it.
        per->fps = c.fps;
        E().Step();
        ASSERT_NE(Label(), nullptr);
        EXPECT_EQ(Label()->style.textColor, c.colour) << c.fps;
    }
}

}  // namespace
