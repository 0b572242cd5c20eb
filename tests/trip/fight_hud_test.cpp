// The fish status panel and its behaviour icons, the stamina heart and the fight's screen
// effects, each from its HUD template as the fishing screen nests it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "framework/assets/AA.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/FishIcon.h"
#include "trip/FishState.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/InGameInfo.h"
#include "trip/PhysicsIcon.h"
#include "ui/widgets/NumberSprite.h"

using namespace engine;
using State = FishAnalysisStateType;

namespace {

// Builds HUD widgets from their templates, drives them through their own calls and a few frames,
// then reads back what a player would see: active flags, texts, slider values, scales and anchored
// positions. Make instantiates under the fixture's root and requires a log without warnings or
// errors, so a missing field shows up before the test proper. FishIconTest adds a panel that is
// already initialised and showing rarity 0, while the heart and screen-effect tests make their own
// widget. Checks made directly after a call see the starting pose of an animation; those after a
// Step or Wait see its progress or end.
class FightHudTest : public test::WidgetTest {
protected:
    // The log is cleared first, so the count below covers this instantiation alone. The checks are
    // EXPECTs because a fatal ASSERT cannot be used in a function that returns a value; the result
    // may therefore be null and callers must test it before use.
    template <class T>
    T* Make(const char* templateName) {
        log_.Clear();
        GameObject* made = AA::Loader().Instantiate(templateName, &root_->gameObject().GetTransform());
        EXPECT_NE(made, nullptr) << log_.Dump();
        T* widget = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(widget, nullptr) << templateName;
        EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0)
            << templateName << ": every field wired, every sprite known\n" << log_.Dump();
        return widget;
    }
    // Null counts as hidden. ActiveSelf is the object's own flag, so an icon can count as shown
    // while the panel above it is inactive; the reset test relies on that.
    static bool Shown(const Component* c) { return c && c->gameObject().ActiveSelf(); }
    static bool Shown(const GameObject* g) { return g && g->ActiveSelf(); }
};

class FishIconTest : public FightHudTest {
protected:
    // The order matters: Init leaves the panel hidden, so the show call has to follow it. A failed
    // ASSERT here keeps the test body from running, which lets the tests use the checked fields
    // without testing them again.
    void SetUp() override {
        FightHudTest::SetUp();
        icon = Make<FishIcon>("FishIcon");
        ASSERT_TRUE(icon && icon->hpSlider && icon->go_DamageBox && icon->damageTemp && icon->伤害动画ParentTrs);
        icon->Init();
        icon->显示鱼Icon(0);
        E().Step();
    }
    // Pooled hit numbers showing now under `holder`.
    static int NumbersShown(GameObject& holder, const NumberSprite* temp) {
        int n = 0;
        // The false argument leaves out inactive objects, so numbers back in the pool are not
        // counted. The template is a NumberSprite too and has to be skipped by its address.
        for (NumberSprite* s : holder.GetComponentsInChildren<NumberSprite>(false))
            if (s != temp) ++n;
        return n;
    }
    FishIcon* icon = nullptr;
};

TEST_F(FishIconTest, SkillTimeTextsByRange) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The upper limit is tested on the raw value, before rounding: 99.99 still prints and rounds
    // up to 100.0s, while 99.991 turns into the infinity sign. At the low end anything above 0
    // prints, so 0.04 reads 0.0s, but 0, negatives and NaN give an empty text.
    const Case cases[] = {{3, "3.0s"},       {0, ""},          {-1, ""},   {99.99f, "100.0s"},
                          {99.991f, "∞"},    {0.04f, "0.0s"},  {std::numeric_limits<float>::quiet_NaN(), ""}};
    for (const Case& c : cases) {
        icon->设置鱼技能时间(c.seconds);
        EXPECT_EQ(icon->技能txt->GetText(), c.text) << c.seconds;
    }
}

// SetHpPercentage only sets the target, currentPersent; the slider's own value follows over the
// next frames. Ratio 0 maps to 0.08 and ratio 1 to 0.92.
TEST_F(FishIconTest, TheHealthSliderHeadsForItsEndsNotForZeroAndOne) {
    icon->SetHpPercentage(0);
    EXPECT_FLOAT_EQ(icon->currentPersent, 0.08f);
    Wait(5);
    EXPECT_NEAR(icon->hpSlider->Value(), 0.08f, 1e-3f) << "an empty fish still shows a sliver";
    icon->SetHpPercentage(1);
    EXPECT_FLOAT_EQ(icon->currentPersent, 0.92f);
    const float before = icon->hpSlider->Value();
    E().Step();
    const float after = icon->hpSlider->Value();
    EXPECT_GT(after, before);
    EXPECT_LT(after, 0.92f) << "it glides, a part of the gap per frame";
    // A NaN stored as the target would spread into the slider at the next glide step and stay
    // there, so it has to be dropped before it is stored. The final wait proves that the glide
    // still arrives.
    icon->SetHpPercentage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(icon->currentPersent, 0.92f) << "a ratio that is not a number keeps the target";
    Wait(5);
    EXPECT_NEAR(icon->hpSlider->Value(), 0.92f, 1e-3f);
}

// Plain and skill damage have separate holders and separate number templates, so the zero case is
// checked on both paths.
TEST_F(FishIconTest, AHitOfZeroLeavesNoNumberAndHidesTheBox) {
    GameObject& box = *icon->go_DamageBox;
    icon->显示鱼伤害(0);
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_EQ(NumbersShown(box, icon->damageTemp.Get()), 0);
    icon->显示技能伤害Box(0);
    EXPECT_FALSE(icon->伤害动画ParentTrs->gameObject().ActiveSelf());
    EXPECT_EQ(NumbersShown(icon->伤害动画ParentTrs->gameObject(), icon->critDamageTemp.Get()), 0);
}

TEST_F(FishIconTest, AHitPopsAPooledNumberThatGoesBackWhenItsPopEnds) {
    GameObject& box = *icon->go_DamageBox;
    icon->显示鱼伤害(12);
    ASSERT_TRUE(box.ActiveSelf());
    // The sprite's address is kept because the second hit below must bring back this very object
    // and not a new one.
    std::vector<NumberSprite*> shown;
    for (NumberSprite* s : box.GetComponentsInChildren<NumberSprite>(false))
        if (s != icon->damageTemp.Get()) shown.push_back(s);
    ASSERT_EQ(shown.size(), 1u);
    NumberSprite* number = shown.front();
    EXPECT_EQ(number->Num(), 12.f);
    EXPECT_EQ(number->ShownCount(), 3) << "a plus sign and two digits";
    // The sideways offset is measured from the template's position and may be anything from -25 to
    // 24, both ends included, so the test checks a range instead of one value.
    const float dx = number->transform().LocalPosition().x - icon->damageTemp->transform().LocalPosition().x;
    EXPECT_GE(dx, -25.f);
    EXPECT_LE(dx, 24.f);
    Wait(1);
    EXPECT_FALSE(box.ActiveSelf()) << "the box hides when the pop ends";
    EXPECT_FALSE(number->gameObject().ActiveSelf()) << "back in the pool";
    icon->显示鱼伤害(7);
    EXPECT_TRUE(number->gameObject().ActiveSelf()) << "the next hit reuses it";
    EXPECT_EQ(number->Num(), 7.f);

    // The skill hit uses its own frame and the crit template, yet follows the same cycle: one
    // number appears, and the frame hides once the pop is over.
    icon->显示技能伤害Box(200);
    GameObject& frame = icon->伤害动画ParentTrs->gameObject();
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_EQ(NumbersShown(frame, icon->critDamageTemp.Get()), 1);
    Wait(1);
    EXPECT_FALSE(frame.ActiveSelf());
}

TEST_F(FishIconTest, EachBehaviourShowsItsIconAndTheJerkStatesClearTheDragMarks) {
    struct Case {
        State state;
        // A pointer to member lets one table name the expected icon for each state. JerkFail
        // shares the FightYellow icon, so the flag columns are what tells those two rows apart.
        Ref<FishState> FishIcon::*shown;  // nullptr: the fight icon or none
        bool fightIcon;
        bool clearsJerkTime, clearsJerkSuccess;
    };
    const Case cases[] = {
        {State::Normal, &FishIcon::fishState_Normal, false, false, false},
        {State::Fight, nullptr, true, false, false},
        {State::FightYellow, &FishIcon::fishState_FightYellow, false, false, false},
        {State::Jerk, &FishIcon::fishState_Jerk, false, false, false},
        {State::Blue, &FishIcon::fishState_JerkScu, false, true, false},
        {State::JerkFail, &FishIcon::fishState_FightYellow, false, true, true},
        {State::Dead, &FishIcon::fishState_Dead, false, false, false},
        {State::None, nullptr, false, false, false},
    };
    Ref<FishState> FishIcon::*icons[] = {&FishIcon::fishState_Normal, &FishIcon::fishState_Dead,
                                         &FishIcon::fishState_FightYellow, &FishIcon::fishState_Jerk,
                                         &FishIcon::fishState_JerkScu};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Both flags are raised again for each row; otherwise a clear made by an earlier state
        // would pass for one made by this state. Blue drops the time flag alone, JerkFail drops
        // both, and the other states must leave both raised.
        InGameInfo::m_bRodJerkTime() = InGameInfo::m_bRodJerkSuccess() = true;
        icon->SetState(c.state);
        // A null entry equals none of the five members, so for Fight and None this demands that
        // all five are hidden.
        for (auto member : icons) EXPECT_EQ(Shown((icon->*member).Get()), member == c.shown);
        EXPECT_EQ(Shown(icon->fishState_Fight.Get()), c.fightIcon);
        EXPECT_EQ(InGameInfo::m_bRodJerkTime(), !c.clearsJerkTime);
        EXPECT_EQ(InGameInfo::m_bRodJerkSuccess(), !c.clearsJerkSuccess);
    }
}

TEST_F(FishIconTest, RarityPictureAndTheResetOfATrip) {
    icon->显示鱼Icon(2);
    // The true argument includes inactive pictures, so the clips that are not on display at the
    // moment must have changed as well.
    for (Image* image : icon->fishState_Normal->gameObject().GetComponentsInChildren<Image>(true))
        EXPECT_EQ(image->SpriteName(), "fishicon_king");
    icon->显示鱼Icon(5);
    EXPECT_EQ(icon->fishState_Normal->clips.front()->SpriteName(), "fishicon_king") << "an unknown rarity keeps the picture";
    EXPECT_TRUE(icon->gameObject().ActiveSelf());
    // Health target and damage box are moved away from their defaults first, so the checks after
    // Init prove a reset and not just an untouched start.
    icon->SetHpPercentage(0.5f);
    icon->显示鱼伤害(3);
    icon->Init();
    EXPECT_FALSE(icon->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(icon->currentPersent, 0.92f);
    EXPECT_FALSE(icon->go_DamageBox->ActiveSelf());
    EXPECT_TRUE(Shown(icon->fishState_Normal.Get()));
    // Init has already hidden the panel; hiding it a second time must leave it hidden.
    icon->隐藏鱼Icon();
    EXPECT_FALSE(icon->gameObject().ActiveSelf());
}

TEST_F(FishIconTest, TheDistanceIsTheFishsTenthWithItsUnit) {
    // 123 is divided by ten and printed with one decimal, giving 12.3, and the localised unit is
    // appended. Infinity falls back to 0.0; only the first three characters are compared there, so
    // the unit is left out of that check.
    EXPECT_EQ(FishIcon::DistanceText(123), "12.3" + LocalizationManager::Instance().GetStrByIdNew(43085));
    EXPECT_EQ(FishIcon::DistanceText(std::numeric_limits<float>::infinity()).substr(0, 3), "0.0");
}

TEST_F(FishIconTest, ThePanelFollowsTheFishOnScreenAndStaysWhenItCannot) {
    // ShowPos is not handed a camera, so the panel has to find one itself; the object is given the
    // MainCamera tag for that.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* main = cameraObject->AddComponent<Camera>();
    Entity_Fish* fish = GameObject::Create("Fish")->AddComponent<Entity_Fish>();
    fish->FishVirtualDist = 123;
    RectTransform& panel = RectTransform::Of(icon->gameObject());
    RectTransform& parent = *panel.ParentRect();

    const Vector3 at{1, 0, 10};
    icon->ShowPos(&fish->transform(), at);
    EXPECT_EQ(icon->距离Txt->GetText(), "12.3" + LocalizationManager::Instance().GetStrByIdNew(43085));
    // The expected place repeats the panel's steps: lift the point by 0.5 world units, project it
    // to the screen, then convert it into the parent's local space, because an anchored position
    // is relative to the parent.
    const Vector3 screen = main->WorldToScreenPoint(at + Vector3{0, 0.5f, 0});
    const Vector2 expected = parent.ScreenToLocalPoint({screen.x, screen.y});
    EXPECT_NEAR(panel.AnchoredPosition().x, expected.x, 1e-2f);
    EXPECT_NEAR(panel.AnchoredPosition().y, expected.y, 1e-2f);
    EXPECT_GT(panel.AnchoredPosition().x, 0.f) << "right of the centre, like the fish";

    // A point behind the camera can still project to plausible screen coordinates, so it must be
    // rejected by depth. This case and the NaN one are compared with the first position, which
    // must survive both.
    icon->ShowPos(&fish->transform(), {0, 0, -10});
    EXPECT_NEAR(panel.AnchoredPosition().x, expected.x, 1e-2f) << "behind the camera: the panel stays";
    icon->ShowPos(&fish->transform(), {std::numeric_limits<float>::quiet_NaN(), 0, 10});
    EXPECT_NEAR(panel.AnchoredPosition().y, expected.y, 1e-2f);
}

TEST_F(FightHudTest, ABehaviourIconCyclesItsPicturesAndWraps) {
    FishIcon* icon = Make<FishIcon>("FishIcon");
    ASSERT_TRUE(icon);
    FishState& dead = *icon->fishState_Dead;
    // Init has not been called in this test, so the icon is switched on by hand to let its
    // pictures cycle. The extra 0.05 s in the wait below carries it past the first change without
    // reaching the second.
    dead.gameObject().SetActive(true);
    ASSERT_EQ(dead.clips.size(), 2u);
    EXPECT_EQ(dead.Index(), 0);
    EXPECT_TRUE(dead.clips[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(dead.clips[1]->gameObject().ActiveSelf());
    Wait(dead.intervalTime + 0.05);
    EXPECT_EQ(dead.Index(), 1);
    EXPECT_TRUE(dead.clips[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(dead.clips[0]->gameObject().ActiveSelf());
    dead.SetIndex(2);
    EXPECT_EQ(dead.Index(), 0) << "past the last picture is the first";
}

TEST_F(FightHudTest, TheHeartBeatsByStaminaBandAndAlternates) {
    struct Case {
        float percent;
        float seconds;
    };
    const RunFlags& run = RunFlags::Instance();
    // Each band includes its lower end: 0.6 is still green, 0.3 still yellow and 0 still red.
    // Below 0 the beat lasts 0 seconds, which is what makes the last change in this test
    // immediate.
    const Case cases[] = {{1, run.jumpvGreen}, {0.6f, run.jumpvGreen},  {0.59f, run.jumpvYellow},
                          {0.3f, run.jumpvYellow}, {0.29f, run.jumpvRed}, {0, run.jumpvRed}, {-0.1f, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PhysicsIcon::BeatSeconds(c.percent), c.seconds) << c.percent;
    // The waits further down assume a green beat of one second, so that setting is pinned here.
    EXPECT_FLOAT_EQ(run.jumpvGreen, 1.f);

    PhysicsIcon* heart = Make<PhysicsIcon>("PhysicsIcon");
    ASSERT_TRUE(heart && heart->heartTrans && heart->fillImg);
    heart->Init();
    EXPECT_FALSE(heart->gameObject().ActiveSelf()) << "no stamina feature, no heart";
    heart->gameObject().SetActive(true);
    Transform& t = heart->heartTrans->GetTransform();
    heart->SetPhysicsStatus(0.6f);
    EXPECT_TRUE(log_.Contains("physics percent:0.6"));
    EXPECT_FLOAT_EQ(heart->fillImg->FillAmount(), 0.6f);
    Wait(0.5);
    const float half = t.LocalScale().x;
    EXPECT_GT(half, 1.1f);
    EXPECT_LT(half, 1.5f) << "a green beat lasts a whole second";
    EXPECT_FALSE(heart->isAnima) << "0.2 s after a grow the next beat shrinks";
    // By now 1.5 s have passed, so the one-second grow is over and the scale rests at its peak of
    // 1.5. The shrink comes with the next SetPhysicsStatus call.
    Wait(1);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-3f);
    // The direction flag already points to a shrink, so this call heads for 0.6, and with a beat
    // of 0 seconds it is there within 0.05 s. The negative ratio is shown as an empty fill.
    heart->SetPhysicsStatus(-1);
    Wait(0.05);
    EXPECT_NEAR(t.LocalScale().x, 0.6f, 1e-3f) << "below 0 the change is immediate";
    EXPECT_FLOAT_EQ(heart->fillImg->FillAmount(), 0.f);
}

TEST_F(FightHudTest, TheLineLooksAboutToBreakOnlyAbove80Percent) {
    FishingHUDAnimation* hud = Make<FishingHUDAnimation>("FishingHUDAnimation");
    ASSERT_TRUE(hud && hud->拉线屏幕特效快断了Obj);
    GameObject& breaking = *hud->拉线屏幕特效快断了Obj;
    // The limit itself is excluded, so 0.8 stays hidden. The rows alternate between shown and
    // hidden, which forces the effect to switch off again as well as on; NaN must end up hidden.
    for (auto [ratio, shown] : std::vector<std::pair<float, bool>>{
             {0.81f, true}, {0.8f, false}, {1.f, true}, {0.f, false}, {std::numeric_limits<float>::quiet_NaN(), false}}) {
        hud->设置拉线耐久条比例屏幕特效(ratio);
        EXPECT_EQ(breaking.ActiveSelf(), shown) << ratio;
    }
}

TEST_F(FightHudTest, OnlyComboZeroSlidesInItsStepAndHides) {
    FishingHUDAnimation* hud = Make<FishingHUDAnimation>("FishingHUDAnimation");
    ASSERT_TRUE(hud && hud->Item0);
    hud->Init();
    GameObject& combo = *hud->Item0;
    RectTransform& rect = RectTransform::Of(combo);
    // The position (50, 7) is a marker that differs from both ends of the slide, 183 and 0, so any
    // movement caused by index 1 would be seen.
    rect.SetAnchoredPosition({50, 7});
    hud->ComboAnimation(1, 2);
    Wait(0.1);
    EXPECT_FALSE(combo.ActiveSelf()) << "index 1 changes nothing";
    EXPECT_EQ(rect.AnchoredPosition().x, 50.f);
    for (int k = 0; k < combo.GetTransform().ChildCount(); ++k)
        EXPECT_FALSE(combo.GetTransform().GetChild(k).gameObject().ActiveSelf());

    hud->ComboAnimation(0, 2);
    EXPECT_TRUE(combo.ActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition().x, 183.f);
    // The second argument picks the child by its index, so step 2 shows the third child and hides
    // its siblings.
    for (int k = 0; k < combo.GetTransform().ChildCount(); ++k)
        EXPECT_EQ(combo.GetTransform().GetChild(k).gameObject().ActiveSelf(), k == 2);
    // The slide from 183 to 0 is finished by 0.6 s with the combo still visible; at 1.1 s in total
    // it has hidden itself.
    Wait(0.6);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.f, 1e-3f);
    EXPECT_TRUE(combo.ActiveSelf());
    Wait(0.5);
    EXPECT_FALSE(combo.ActiveSelf());
    hud->ComboAnimation(0, 99);
    EXPECT_FALSE(combo.ActiveSelf()) << "no such step: nothing shows";
}

TEST_F(FightHudTest, TheTiredPopUpBouncesInWaitsAndHides) {
    FishingHUDAnimation* hud = Make<FishingHUDAnimation>("FishingHUDAnimation");
    ASSERT_TRUE(hud && hud->tiredObj);
    GameObject& tired = *hud->tiredObj;
    // The parent is switched off beforehand so that the check after Init proves Init switches it
    // on, while the pop-up itself stays hidden until SetTired.
    tired.GetTransform().Parent()->gameObject().SetActive(false);
    hud->Init();
    EXPECT_TRUE(tired.GetTransform().Parent()->gameObject().ActiveSelf());
    EXPECT_FALSE(tired.ActiveSelf());
    hud->SetTired();
    EXPECT_TRUE(tired.ActiveSelf());
    // The bounce starts from scale 0 in the call itself, before any frame has run. It is at full
    // size by 0.6 s and hidden again by 1.6 s.
    EXPECT_EQ(tired.GetTransform().LocalScale().x, 0.f);
    Wait(0.6);
    EXPECT_NEAR(tired.GetTransform().LocalScale().x, 1.f, 1e-3f);
    EXPECT_TRUE(tired.ActiveSelf());
    Wait(1);
    EXPECT_FALSE(tired.ActiveSelf());
}

}  // namespace
