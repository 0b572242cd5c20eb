// Reward fly bursts, fireworks and the screen open animations.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/AnimationTemplete.h"
#include "ui/widgets/HUD_Animation_Utility.h"
#include "ui/widgets/UiSound.h"

using namespace engine;

// Starts reward bursts and fireworks on the shared HUD helper, then judges them from outside by
// the named objects alive in the world and the sounds played. An arriving icon plays one sound, so
// the sound count serves as the arrival count, and there is no other signal for it.
class HudTest : public test::WidgetTest {
protected:
    HUD_Animation_Utility& Hud() { return *HUD_Animation_Utility::Instance(); }
    int Count(const std::string& name) {
        int n = 0;
        // Objects already marked as destroyed are left out, so an icon stops counting as soon as
        // it is destroyed.
        W().ForEachObject([&](GameObject& g) { n += g.Name() == name && !g.IsDestroyed(); });
        return n;
    }
    int Arrivals() { return static_cast<int>(UiSound::Played().size()); }
};

TEST_F(HudTest, BurstSizes) {
    // An amount of 40 gives 15 diamonds, and 0 still gives one, so the two bursts below make 16.
    // Coins differ: 0 or less flies nothing.
    EXPECT_EQ(HUD_Animation_Utility::DiamondCount(40), 15);
    EXPECT_EQ(HUD_Animation_Utility::DiamondCount(0), 1);
    EXPECT_EQ(HUD_Animation_Utility::CoinCount(0), 0);
    EXPECT_EQ(HUD_Animation_Utility::CoinCount(-3), 0);
    EXPECT_EQ(HUD_Animation_Utility::CoinCount(2), 10);

    Hud().DiamondAnimation({100, 100}, {900, 1800}, {}, 40);
    Hud().DiamondAnimation({100, 100}, {900, 1800}, {}, 0);
    E().RunFrames(3);
    EXPECT_EQ(Count("Diamond_HUD"), 16);
    // At the 0.2 s spacing the last of 15 icons waits 14 × 0.2 = 2.8 s before its own flight,
    // which the five seconds leave room for.
    Wait(5);  // the last of 15 waits 2.8 s
    EXPECT_EQ(Count("Diamond_HUD"), 0) << "every icon is destroyed on arrival";
    EXPECT_EQ(Arrivals(), 16) << "one sound per icon";
}

TEST_F(HudTest, NothingToFlyMeansNoCallbacks) {
    int calls = 0;
    Hud().CoinAnimation({0, 0}, {500, 500}, [&] { ++calls; }, 0);
    // All three callbacks raise the same counter, so a single unexpected call from either
    // animation shows up. The true flag does not matter when there is nothing to fly.
    Hud().EXP_Animation({0, 0}, {500, 500}, [&](bool) { ++calls; }, [&] { ++calls; }, true, 0);
    Wait(3);
    EXPECT_EQ(Count("Coin_HUD") + Count("EXP_HUD"), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Arrivals(), 0);
}

TEST_F(HudTest, FiveIconsArriveInTurnAndLinkageFollowsTheFirst) {
    const double start = Time::TimeSinceStart();
    std::vector<double> arrivals;
    // -1 stands for "not called", which would fail the comparison with the first arrival.
    double linkage = -1;
    Hud().体力Animation({200, 300}, {800, 1700}, [&] { linkage = Time::TimeSinceStart() - start; });
    E().Step();
    int frames = 0;
    // Advances one frame at a time to give arrivals the time of their frame. The limit of 600
    // frames, ten seconds, ends the loop if icons never arrive.
    while (arrivals.size() < 5 && ++frames < 600) {
        const int before = Arrivals();
        E().Step();
        // Adds an entry for each new sound, so two icons landing in the same frame are both
        // recorded.
        for (int i = before; i < Arrivals(); ++i) arrivals.push_back(Time::TimeSinceStart() - start);
    }
    ASSERT_EQ(arrivals.size(), 5u);
    const double frame = 1.0 / 60;
    // Times are only known to the frame, so a gap of 0.2 s can be off by about one frame; the
    // tolerance allows one and a half.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.2, 1.5 * frame) << "icon " << i;
    EXPECT_NEAR(arrivals[4] - arrivals[0], 0.8, 2 * frame);
    EXPECT_NEAR(arrivals[0], 1.5, 4 * frame) << "0.5 s scatter and 1 s flight after the instance is ready";
    EXPECT_NEAR(linkage, arrivals[0], 1.5 * frame) << "onLinkage when icon 0 has arrived";
}

TEST_F(HudTest, ExperienceTellsTheLevelAndEndsAfterTheLastIcon) {
    std::vector<std::string> calls;
    // The final callback notes how many icons had arrived when it ran. "done@5" therefore proves
    // that it came after the last of the five, and not merely after "level".
    Hud().EXP_Animation({0, 0}, {500, 500}, [&](bool isLevel) { calls.push_back(isLevel ? "level" : "exp"); },
                        [&] { calls.push_back("done@" + std::to_string(Arrivals())); }, true, 1);
    Wait(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"level", "done@5"}));
}

TEST_F(HudTest, AnIconThatCannotBeMadeIsLeftOut) {
    // Makes creation of this icon fail. The burst is then reported in the log and its callback
    // stays uncalled, since no icon arrives.
    E().GetAssets().FailAddress("Coin_HUD");
    int calls = 0;
    Hud().CoinAnimation({0, 0}, {1, 1}, [&] { ++calls; }, 1);
    Wait(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log_.Contains("icon 'Coin_HUD' could not be made"));
}

TEST_F(HudTest, FireworksLoopUntilStoppedBurstsFlyOn) {
    GameObject* canvas = GameObject::Create("Canvas");
    for (auto [name, pos] : {std::pair{"Firework_Left", Vector3{100, 900, 0}}, std::pair{"Firework_Right", Vector3{980, 900, 0}},
                             std::pair{"Firework_Top", Vector3{540, 1600, 0}}})
        GameObject::Create(name, &canvas->GetTransform())->GetTransform().SetPosition(pos);

    Hud().Fireworks_Animation();
    // At 1.2 s the launches at 0, 0.5 and 1.0 s have happened and the first has not reached its
    // 1.5 s lifetime, hence three.
    Wait(1.2);
    EXPECT_EQ(Count("Fireworks_HUD"), 3) << "one every 0.5 s, each lives 1.5 s";
    // Starts true and would stay true without any fireworks; the count of three just above keeps
    // this check from passing on nothing.
    bool inside = true;
    W().ForEachObject([&](GameObject& g) {
        if (g.Name() != "Fireworks_HUD") return;
        Vector3 p = g.GetTransform().Position();
        // The limits come from the anchors: x between the left and right ones, y no higher than
        // the top one.
        inside = inside && p.x >= 100 && p.x <= 980 && p.y >= 0 && p.y <= 1600;
    });
    EXPECT_TRUE(inside);

    Hud().体力Animation({0, 0}, {1, 1}, {});
    // Two frames let the burst get under way before the stop, which must end the firework loop but
    // not the icons in flight.
    E().RunFrames(2);
    Hud().StopAllAnimation();
    // Three seconds cover both the 1.5 s life of the last firework and the burst's fifth arrival,
    // at about 2.3 s.
    Wait(3);
    EXPECT_EQ(Count("Fireworks_HUD"), 0) << "no new ones; the last ones still went";
    EXPECT_EQ(Arrivals(), 5) << "the burst flew on";

    // With one of the three anchors gone, starting the fireworks must report it in the log.
    Destroy(canvas->GetTransform().Find("Firework_Top") ? &canvas->GetTransform().Find("Firework_Top")->gameObject()
                                                         : nullptr);
    E().Step();
    Hud().Fireworks_Animation();
    E().Step();
    EXPECT_TRUE(log_.Contains("firework anchors"));
}

// Plays an opening animation on a bare panel and measures it from outside: how long its task takes
// and how far the scale goes. The end values are read a few frames after the task, because the
// tweens finish slightly later than it does.
class OpenAnimTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel_ = Node("panel", {600, 800});
        group_ = panel_->AddComponent<CanvasGroup>();
    }
    // Seconds until the task ends, and the largest x and y scale seen meanwhile.
    double Run(Task<> task, float& maxX, float& maxY) {
        // Steps frames until the task ends or 600 have passed. A task that never ends thus returns
        // about ten seconds and fails the time check instead of hanging the test.
        const double start = Time::TimeSinceStart();
        // Reset on each run, so an overshoot from an earlier animation cannot satisfy a later
        // check.
        maxX = maxY = 0;
        for (int f = 0; f < 600 && !task.IsDone(); ++f) {
            E().Step();
            maxX = std::max(maxX, panel_->GetTransform().LocalScale().x);
            maxY = std::max(maxY, panel_->GetTransform().LocalScale().y);
        }
        return Time::TimeSinceStart() - start;
    }
    GameObject* panel_ = nullptr;
    CanvasGroup* group_ = nullptr;
};

TEST_F(OpenAnimTest, PopInAndExpansionTakeTheirTime) {
    float maxX, maxY;
    const double frame = 1.0 / 60;
    double took = Run(AnimationTemplete::NormalFormProp(panel_->GetTransform(), *group_, 1), maxX, maxY);
    EXPECT_NEAR(took, 0.3, 2 * frame);
    EXPECT_GT(maxX, 1.01f) << "out-back overshoots full size";
    // The task ends with the nominal time; the tweens take their last step a frame later.
    E().RunFrames(3);
    EXPECT_FLOAT_EQ(panel_->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group_->Alpha(), 1);

    took = Run(AnimationTemplete::NormalFormProp(panel_->GetTransform(), *group_, 0.5f), maxX, maxY);
    // Half speed doubles the 0.3 s to 0.6 s. The tiny allowance is for rounding only: the task may
    // run up to two frames late, but not end early.
    EXPECT_GE(took, 0.6 - 1e-6) << "half speed: 600 ms";
    EXPECT_LT(took, 0.6 + 2 * frame);
    E().RunFrames(3);

    took = Run(AnimationTemplete::HorizontalExpansion(panel_->GetTransform(), *group_, 0.5f), maxX, maxY);
    EXPECT_GE(took, 0.6 - 1e-6);
    EXPECT_LT(took, 0.6 + 2 * frame);
    // The largest height seen is exactly 1, so the panel never grew taller, while the width went
    // past full size.
    EXPECT_FLOAT_EQ(maxY, 1) << "only the width changes";
    EXPECT_GT(maxX, 1.01f);
}

TEST_F(OpenAnimTest, MultiplierZeroIsInstant) {
    float maxX, maxY;
    double took = Run(AnimationTemplete::NormalFormProp(panel_->GetTransform(), *group_, 0), maxX, maxY);
    EXPECT_LE(took, 2.0 / 60) << "not 3000 seconds";
    E().RunFrames(2);
    EXPECT_FLOAT_EQ(panel_->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group_->Alpha(), 1);
    took = Run(AnimationTemplete::HorizontalExpansion(panel_->GetTransform(), *group_, 0), maxX, maxY);
    EXPECT_LE(took, 2.0 / 60);
    // The result scales durations, so it is the inverse of the speed: 2 gives 0.5, which would
    // turn 0.3 s into 0.15 s. A negative multiplier falls back to 1.
    EXPECT_FLOAT_EQ(AnimationTemplete::TimeScale(2), 0.5f);
    EXPECT_FLOAT_EQ(AnimationTemplete::TimeScale(-1), 1) << "a multiplier of no use plays at normal speed";
}
