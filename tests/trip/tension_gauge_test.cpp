// The tension gauge and the line's durability bar of the fight screen, built from their shipped
// template and driven as the trip controller drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/Progress.h"
#include "trip/Tension.h"
#include "trip/鱼线耐久条.h"

using namespace engine;
using TensionState = ITension::TensionState;

namespace {

// A turn about the forward axis, in (-180, 180].
float TurnOf(const Transform& t) {
    float z = t.LocalRotation().EulerAngles().z;
    // A reading of 335 becomes -25, so the two directions of the reel and the needle differ in
    // sign.
    return z > 180 ? z - 360 : z;
}

// Builds the gauge from its template, so the tests also depend on the bindings made there. The
// durability bar is reached through the gauge, and a fish on a line of 100 makes every distance a
// percentage.
class TensionTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = E().GetAssets().Instantiate("Tension", &root_->gameObject().GetTransform());
        ASSERT_NE(go, nullptr) << log_.Dump();
        gauge_ = go->GetComponent<Tension>();
        ASSERT_NE(gauge_, nullptr);
        bar_ = gauge_->耐久条.Get();
        ASSERT_NE(bar_, nullptr);
        GameObject* fishObject = GameObject::Create("Fish");
        fish_ = fishObject->AddComponent<Entity_Fish>();
        // Switched off so that its own updates cannot change the distance a test has set.
        fish_->SetEnabled(false);  // only its distance matters here
        fish_->m_MaxLineDistance = 100;
    }

    // The fish `distance` units from the rod on a line of 100.
    void PlaceFish(float distance, Vector3 icon = {0, 0, 0}) {
        // The distance goes in first: the gauge is handed only the fish's transform and works out
        // its display during the call, with no frame in between.
        fish_->FishVirtualDist = distance;
        gauge_->设置位置(&fish_->transform(), icon);
    }
    bool Shown(const Ref<GameObject>& g) const { return g.Get() && g->ActiveSelf(); }
    template <class C>
    bool Shown(const Ref<C>& c) const {
        // An empty reference counts as not shown, and only the object's own flag is read, not that
        // of its parents.
        return c.Get() && c->gameObject().ActiveSelf();
    }
    float DurabilityFill() const { return bar_->耐久条img->FillAmount(); }
    float Glow() const { return bar_->发射条img->FillAmount(); }
    float GlowMask() const { return bar_->发射条img遮->FillAmount(); }

    Tension* gauge_ = nullptr;
    鱼线耐久条* bar_ = nullptr;
    Entity_Fish* fish_ = nullptr;
};

TEST_F(TensionTest, FillsShowTheirShareOfTheImageAndTheNeedleTurnsBetweenItsAngles) {
    const Progress& progress = *gauge_->progress_Tension;
    const Progress_Slider& slider = *gauge_->progress_鱼距离;
    // The fill runs from 0.21 to 0.79, which is 0.21 + 0.58 * p; at a half that is 0.5.
    const std::pair<float, float> fills[] = {{0, 0.21f}, {0.5f, 0.5f}, {1, 0.79f}};
    for (auto [p, fill] : fills) EXPECT_NEAR(progress.FillFor(p), fill, 1e-6f) << p;
    // The angle is 30 - 60 * p with p held between 0 and 1, so -1 gives the same 30 as 0 and 2 the
    // same -30 as 1.
    const std::pair<float, float> angles[] = {{0, 30}, {0.5f, 0}, {1, -30}, {-1, 30}, {2, -30}};
    for (auto [p, angle] : angles) EXPECT_NEAR(slider.AngleFor(p), angle, 1e-5f) << p;

    gauge_->ChangeState(TensionState::Fighting);
    gauge_->SetTension(0.5f);
    EXPECT_NEAR(gauge_->progress_Tension->image_Progress.Get(*gauge_->progress_Tension)->FillAmount(), 0.5f, 1e-6f);
    gauge_->SetTension(NAN);
    E().Step();
    // 0.21 is the fill for a ratio of zero, so the bad value ends as an empty gauge and leaves a
    // message in the log.
    EXPECT_NEAR(gauge_->progress_Tension->image_Progress.Get(*gauge_->progress_Tension)->FillAmount(), 0.21f, 1e-6f)
        << "a ratio that is not a number shows as none";
    EXPECT_TRUE(log_.Contains("not a finite number"));
}

TEST_F(TensionTest, TheFishsDistancePicksPictureNeedleWarningTextAndHeight) {
    // A fatal failure inside a helper only leaves that helper, so this wrapper is needed to end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    gauge_->ChangeState(TensionState::Fighting);
    Transform& needle = gauge_->progress_鱼距离->image_Progress.Get(*gauge_->progress_鱼距离)->gameObject().GetTransform();

    struct Case {
        float distance;
        int picture;    // of four, nearest first
        float needle;   // degrees
        bool warning;
    };
    // The needle follows 30 - 60 * distance / 100: 24 gives 15.6, and 91 gives -24.6. Past the end
    // of the line it stops at -30. The pictures fit four equal quarters, with 24 still in the
    // first and 50 already in the third.
    const Case cases[] = {
        {0, 0, 30, false},   {24, 0, 15.6f, false}, {50, 2, 0, false},
        {90, 3, -24, false},  // exactly 90 % keeps the icon hidden
        {91, 3, -24.6f, true}, {100, 3, -30, true}, {150, 3, -30, true},  // beyond the line: the last picture
    };
    for (const Case& c : cases) {
        PlaceFish(c.distance);
        EXPECT_EQ(gauge_->鱼距离Img->SpriteName(), gauge_->鱼距离Sprites[c.picture]) << c.distance;
        EXPECT_NEAR(TurnOf(needle), c.needle, 0.01f) << c.distance;
        EXPECT_EQ(Shown(gauge_->距离炸iconTrs), c.warning) << c.distance;
    }

    // The text shows a tenth of the distance with one decimal: 123.4 gives 12.3 and 0.4 gives 0.0.
    PlaceFish(123.4f);
    EXPECT_EQ(gauge_->鱼距离Txt->GetText(), "12.3米");
    PlaceFish(0.4f);
    EXPECT_EQ(gauge_->鱼距离Txt->GetText(), "0.0米");

    // It rides 1 above the panel, keeping x and z, until the fish is closer than 10 % of the line.
    Transform& t = gauge_->transform();
    // x and z get values unlike the icon's 50 and 90, so taking them over by mistake would show.
    t.SetPosition({3, 0, 7});
    auto near = [&](Vector3 want) { return (t.Position() - want).Magnitude() < 1e-3f; };
    // 10 is exactly 10 % of the line and still moves the gauge: the icon's height of 20 plus 1
    // makes 21.
    PlaceFish(10, {50, 20, 90});
    EXPECT_TRUE(near({3, 21, 7}));
    // Following this icon would put the gauge at -39, so a height of 21 means that the call left
    // it alone.
    PlaceFish(9.9f, {50, -40, 90});
    EXPECT_TRUE(near({3, 21, 7})) << "closer than 10 %: left at its last height";
}

TEST_F(TensionTest, StatesShowTheFightsPartsOnlyWhileFightingAndTheEndMarkAlsoInNone) {
    struct Case {
        TensionState state;
        bool fightParts;
        bool endMark;
    };
    // Fighting comes before both Casting and Close, so each of them has to hide parts that are on
    // show. None comes after Close, so the end mark has to be switched on again and not merely
    // left.
    const Case cases[] = {{TensionState::Fighting, true, true},
                          {TensionState::Casting, false, false},
                          {TensionState::Fighting, true, true},
                          {TensionState::Close, false, false},
                          {TensionState::None, false, true}};
    for (const Case& c : cases) {
        gauge_->ChangeState(c.state);
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(Shown(gauge_->progress_鱼距离), c.fightParts) << s;
        EXPECT_EQ(Shown(gauge_->耐久条), c.fightParts) << s;
        EXPECT_EQ(Shown(gauge_->progress_Bg), c.fightParts) << s;
        EXPECT_EQ(Shown(gauge_->progress_Tension), c.fightParts) << s;
        EXPECT_EQ(Shown(gauge_->endpoint), c.endMark) << s;
    }
    gauge_->ChangeState(TensionState::Fighting);
    gauge_->ChangeState(static_cast<TensionState>(4));
    EXPECT_TRUE(Shown(gauge_->progress_Bg)) << "an unknown state is ignored";
}

TEST_F(TensionTest, TheSmallReelTurnsItsStepPerFrameTimesTheTimeScaleAndWigglesWhenTheFishStruggles) {
    Transform& reel = gauge_->trans_SmallReel->GetTransform();
    const std::pair<ReelState, float> steps[] = {
        {ReelState::Clockwise_Slow, -1},     {ReelState::Clockwise_Normal, -8},    {ReelState::Clockwise_Fast, -16},
        {ReelState::Clockwise_High, -25},    {ReelState::AntiClockwise_Slow, 4},   {ReelState::AntiClockwise_Normal, 8},
        {ReelState::AntiClockwise_Fast, 16}, {ReelState::AntiClockwise_High, 25}, {ReelState::Idel, 0},
    };
    // At half speed the steps halve as well: -25 becomes -12.5.
    for (float scale : {1.f, 0.5f}) {
        Time::SetTimeScale(scale);
        for (auto [state, step] : steps) {
            gauge_->SetreelState(state);
            // Reset for each state so that the reading is the step of a single frame.
            reel.SetLocalRotation(Quaternion::identity());
            E().Step();
            EXPECT_NEAR(TurnOf(reel), step * scale, 0.01f) << static_cast<int>(state) << " at " << scale;
        }
    }
    Time::SetTimeScale(0);
    gauge_->SetreelState(ReelState::Clockwise_High);
    reel.SetLocalRotation(Quaternion::identity());
    E().RunFrames(3);
    EXPECT_NEAR(TurnOf(reel), 0, 0.01f) << "paused: still";
    Time::SetTimeScale(1);

    // 4 degrees a frame one way for 0.1 s, then the other way.
    gauge_->SetreelState(ReelState::Struggle);
    // Each frame starts from no turn, so the sign of a reading is the direction of that frame.
    std::vector<float> turns;
    for (int i = 0; i < 24; ++i) {
        reel.SetLocalRotation(Quaternion::identity());
        E().Step();
        turns.push_back(TurnOf(reel));
    }
    int flips = 0;
    for (size_t i = 0; i < turns.size(); ++i) {
        EXPECT_NEAR(std::fabs(turns[i]), 4, 0.01f) << i;
        // A change of sign between neighbouring frames is a flip. 0.1 s is 6 frames of 1/60 s, so
        // within 24 frames the third flip comes by the 21st and a fourth would fall just outside.
        if (i > 0 && (turns[i] > 0) != (turns[i - 1] > 0)) ++flips;
    }
    EXPECT_GT(turns[0], 0);
    EXPECT_EQ(flips, 3) << "a flip every 6 or 7 frames of 1/60 s";
}

// A second flash inside the first one's 300 ms used to go dark when the first timer ran out.
TEST_F(TensionTest, AFlashDuringAFlashStaysLitForItsOwn300Ms) {
    gauge_->ShowFlash();
    EXPECT_TRUE(Shown(gauge_->endpointFlash));
    Wait(0.25);
    EXPECT_TRUE(Shown(gauge_->endpointFlash));
    Wait(0.1);
    EXPECT_FALSE(Shown(gauge_->endpointFlash));

    gauge_->ShowFlash();
    Wait(0.2);
    // The second flash begins at 0.2 s and so runs to 0.5 s. The check at 0.35 s lies past the
    // first one's end at 0.3 s, and the one at 0.55 s past the second's.
    gauge_->ShowFlash();
    Wait(0.15);
    EXPECT_TRUE(Shown(gauge_->endpointFlash)) << "past the first flash's end";
    Wait(0.2);
    EXPECT_FALSE(Shown(gauge_->endpointFlash));

    gauge_->ShowFlash();
    // Switched off while the flash is lit. The flash's own flag is what gets checked, so a hidden
    // parent would not be enough to pass.
    gauge_->gameObject().SetActive(false);
    gauge_->gameObject().SetActive(true);
    EXPECT_FALSE(Shown(gauge_->endpointFlash)) << "hidden with the gauge, not left lit";
}

TEST_F(TensionTest, InitHidesTheFlashEmptiesTheFillAndStartsTheBarAtTheLinesDurability) {
    // Has to be set before Init, which takes the bar's maximum from here.
    EquipInfo::Instance().鱼线张力最大值 = 80;
    // A flash, a fill and a hit come first, so Init has something to clear in each of them.
    gauge_->ShowFlash();
    gauge_->SetTension(0.7f);
    gauge_->鱼线张力过大(20);
    gauge_->Init();
    EXPECT_FALSE(Shown(gauge_->endpointFlash));
    EXPECT_EQ(gauge_->progress_Tension->progress, 0);
    EXPECT_EQ(bar_->最大值(), 80);
    EXPECT_EQ(bar_->当前值(), 0);
    // Longer than the half second a hit takes to ease, so an ease that survived Init would have
    // filled the bar by now.
    E().RunFor(0.6);
    EXPECT_EQ(DurabilityFill(), 0) << "the hit before Init no longer eases the bar";
    EXPECT_EQ(Glow(), 0);
}

TEST_F(TensionTest, AnOverloadHitBurstsAndEasesTheFillAndGlowOverHalfASecond) {
    gauge_->ChangeState(TensionState::Fighting);
    gauge_->初始耐久条(100);
    UGUISpriteAnimation& fire = *bar_->满火光ani;
    UGUISpriteAnimation& first = *bar_->泡特效起ani;
    UGUISpriteAnimation& last = *bar_->泡特效终ani;
    UGUISpriteAnimation& barAni = *bar_->耐久条ani;
    // The burst runs its frames on the bar's own image, so the name is kept to check that the
    // picture comes back.
    const std::string picture = bar_->耐久条img->SpriteName();
    EXPECT_FALSE(fire.gameObject().ActiveSelf());

    gauge_->鱼线张力过大(30);
    // All three parts are switched on at the hit, but they start to play in turn: the fire at
    // once, the first bubbles by 0.2 s, the last by 0.5 s.
    EXPECT_TRUE(fire.gameObject().ActiveSelf() && first.gameObject().ActiveSelf() && last.gameObject().ActiveSelf());
    // The value takes the hit at once; only what is displayed eases toward it.
    EXPECT_EQ(bar_->当前值(), 30);
    Wait(0.05);
    EXPECT_TRUE(fire.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    Wait(0.15);  // 0.2 s
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(barAni.IsPlaying());
    EXPECT_FALSE(last.IsPlaying());
    // OutCubic: past 0.2 of 0.5 s the ease has covered 1 - 0.6^3 = 0.784 of the way.
    EXPECT_NEAR(DurabilityFill(), 0.3f * 0.784f, 0.015f);
    // The glow runs to a full image whatever the size of the hit, so it reads 0.784 here while the
    // fill has reached only about 0.235.
    EXPECT_NEAR(Glow(), 0.784f, 0.05f);
    // The mask trails the glow by 0.05, which leaves a narrow lit band between them.
    EXPECT_NEAR(GlowMask(), Glow() - 0.05f, 1e-5f);
    Wait(0.3);  // 0.5 s
    EXPECT_TRUE(last.IsPlaying());
    Wait(0.05);
    EXPECT_NEAR(DurabilityFill(), 0.3f, 1e-5f);
    EXPECT_NEAR(bar_->当前ui值(), 30, 1e-4f);
    EXPECT_EQ(Glow(), 0) << "the glow clears at its end";
    EXPECT_EQ(GlowMask(), 0);
    // Counting from the hit, 0.55 s and 0.75 s make 1.3 s, past the end of the burst at 1.26 s.
    Wait(0.75);  // 1.3 s
    EXPECT_FALSE(barAni.IsPlaying());
    EXPECT_EQ(bar_->耐久条img->SpriteName(), picture) << "the bar's own picture back";

    // Past the maximum the bar is full; the glow starts from the fill the hit found.
    gauge_->鱼线张力过大(90);
    Wait(0.05);
    // The bar stood at 0.3 when this hit came; a glow that started from zero would pass over the
    // part already filled.
    EXPECT_GT(Glow(), 0.3f);
    Wait(0.5);
    EXPECT_EQ(DurabilityFill(), 1);
    // Only the display stops at the maximum: the value itself goes on to 30 + 90 = 120.
    EXPECT_EQ(bar_->当前值(), 120);
}

TEST_F(TensionTest, AHitDuringABurstRestartsItAndAnAncientFishsWholeMaximumFillsTheBarAtOnce) {
    gauge_->ChangeState(TensionState::Fighting);
    gauge_->初始耐久条(100);
    gauge_->鱼线张力过大(10);
    Wait(1.0);
    gauge_->鱼线张力过大(10);
    // The second hit comes at 1.0 s, so this is 1.4 s after the first and 0.4 s into the second
    // burst, which lasts until 2.26 s.
    Wait(0.4);  // past the first burst's end at 1.26 s
    EXPECT_NE(bar_->耐久条img->SpriteName(), "line_durability_bar") << "the first burst's stop does not cut the second";
    Wait(1.0);
    // Two hits of 10 on a maximum of 100.
    EXPECT_NEAR(DurabilityFill(), 0.2f, 1e-4f);
    EXPECT_EQ(bar_->耐久条img->SpriteName(), "line_durability_bar") << "the second burst's own end";
    gauge_->鱼线张力过大(10);
    Wait(0.3);

    // Set up again 0.3 s into a third burst, with no frame before the checks, so the fire and the
    // borrowed picture must be cleared within the call.
    gauge_->初始耐久条(100);
    EXPECT_FALSE(bar_->满火光ani->gameObject().ActiveSelf());
    EXPECT_EQ(bar_->耐久条img->SpriteName(), "line_durability_bar") << "restored, not the burst's frame";
    // One hit as large as the maximum fills the bar in the usual half second.
    gauge_->鱼线张力过大(100);
    Wait(0.55);
    EXPECT_EQ(DurabilityFill(), 1);
}

}  // namespace
