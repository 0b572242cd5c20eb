// The animated button, the toggle buttons and the skeletal press feedback.
#include <gtest/gtest.h>

#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/AgreementBtn.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/StateBtnSetting.h"
#include "ui/widgets/按钮控制骨骼颜色反馈.h"

using namespace engine;

namespace {
// A node a finger can press: a graphic to hit and the engine's button.
GameObject* Pressable(GameObject* g) {
    // The press lands on the image and the engine's button turns it into a click. The tests add
    // their own widget only after this pair is in place.
    g->AddComponent<Image>();
    g->AddComponent<Button>();
    return g;
}
}  // namespace

// Presses one animated button and counts clicks through MyBtn's own event, which fires after the
// spring and not at the press. Tests therefore tell the frame right after a press from the time
// when the animation is over.
class MyBtnTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* g = Pressable(Node("btn_Start", {300, 100}));
        // The resting height is deliberately not 0, so a return to rest (40) differs from a reset
        // to the origin, and a dip of 2 reads as 38.
        RectTransform::Of(*g).SetAnchoredPosition({0, 40});
        btn_ = g->AddComponent<MyBtn>();
        clicked_ = btn_->onClick().AddListener(*g, [this] { ++clicks_; });
    }
    float Y() const { return btn_->rect().AnchoredPosition().y; }

    MyBtn* btn_ = nullptr;
    int clicks_ = 0;
    Connection clicked_;
};

TEST_F(MyBtnTest, ADipThenTheSpringThenTheSubscribersOnce) {
    ASSERT_TRUE(Input().Press("btn_Start"));
    E().Step();
    EXPECT_EQ(clicks_, 0) << "the subscribers wait for the spring";
    EXPECT_TRUE(btn_->AnimPerformed());
    // 0.12 s is enough for the spring to finish; the subscriber then runs and the animation flag
    // clears.
    Wait(0.12);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FLOAT_EQ(Y(), 40) << "back at rest";
    EXPECT_FALSE(btn_->AnimPerformed());
}

TEST_F(MyBtnTest, AClickDuringTheSpringIsDropped) {
    ASSERT_TRUE(Input().Press("btn_Start"));
    E().Step();
    // The second press comes one frame after the first, while the spring is running. It is
    // dropped, not queued: the count is still 1 after 0.3 s.
    ASSERT_TRUE(Input().Press("btn_Start"));
    Wait(0.3);
    EXPECT_EQ(clicks_, 1);
    ASSERT_TRUE(Input().Press("btn_Start"));
    Wait(0.3);
    EXPECT_EQ(clicks_, 2) << "usable again once the spring is over";
}

TEST_F(MyBtnTest, HoldDipsAndLeavingSpringsBackWithoutAClick) {
    ASSERT_TRUE(Input().Hold("btn_Start", 0.3f));
    E().RunFrames(3);
    EXPECT_FLOAT_EQ(Y(), 38) << "dipped 2 units while held";
    EXPECT_TRUE(btn_->IsDown());
    PointerEventData exit;
    // The exit is delivered by hand while the hold is still running: 3 + 8 frames at 60 per second
    // is about 0.18 s of the 0.3 s. The return to 40 therefore comes from leaving, not from
    // releasing.
    btn_->OnPointerExit(exit);
    E().RunFrames(8);
    EXPECT_FLOAT_EQ(Y(), 40);
}

TEST_F(MyBtnTest, DisableStopsDipAndClickUntilEnabled) {
    btn_->Disable();
    ASSERT_TRUE(Input().Hold("btn_Start", 0.1f));
    E().RunFrames(3);
    EXPECT_FLOAT_EQ(Y(), 40) << "no dip";
    // Waits past the end of the 0.1 s hold, so the release has happened and a click would have
    // been counted.
    Wait(0.3);
    EXPECT_EQ(clicks_, 0) << "no click";
    btn_->Enable();
    ASSERT_TRUE(Input().Press("btn_Start"));
    Wait(0.2);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(MyBtnTest, WithoutAnimationTheSubscribersRunAtOnce) {
    btn_->Disable();
    // Disable had switched off the engine's button too. Switching only that back on leaves the
    // animation off, so the click reaches subscribers within one step.
    btn_->btn()->SetInteractable(true);  // clicks, but no animation
    ASSERT_TRUE(Input().Press("btn_Start"));
    E().Step();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(MyBtnTest, AFailingSubscriberLeavesTheButtonUsable) {
    // Registered after the counting subscriber, so both presses are still counted. The connection
    // is kept so the failure can be removed before the second press.
    Connection failing = btn_->onClick().AddListener(btn_->gameObject(), [] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(Input().Press("btn_Start"));
    Wait(0.2);
    // The flag must clear even though a subscriber threw; if it stayed set, later presses would be
    // dropped as if the spring were still running.
    EXPECT_FALSE(btn_->AnimPerformed());
    failing.Disconnect();
    ASSERT_TRUE(Input().Press("btn_Start"));
    Wait(0.2);
    EXPECT_EQ(clicks_, 2) << "the button still clicks after a subscriber failed";
}

// Builds a switch whose knob slides between two marker nodes at x = 60 (on) and x = -60 (off). The
// tests compare three things that must agree: the reported state, the recorded events and where
// the knob comes to rest.
class SwitchTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* g = Node("switch", {200, 80});
        onMarker_ = Node("on", {1, 1}, g);
        offMarker_ = Node("off", {1, 1}, g);
        knob_ = Node("knob", {80, 80}, g);
        onMarker_->GetTransform().SetLocalPosition({60, 0, 0});
        offMarker_->GetTransform().SetLocalPosition({-60, 0, 0});
        Pressable(g);
        g->AddComponent<StateBtnSetting>();
        // Fields as a template gives them.
        Json fields = {{"handler", "@knob"}, {"onPosi", "@on"}, {"offPosi", "@off"}};
        // The "@" names are resolved from the switch's node, so the markers and the knob must
        // already be its children when the fields are applied.
        TemplateContext ctx(*g, "test");
        sw_ = g->GetComponent<StateBtnSetting>();
        sw_->ApplyFields(fields, ctx);
        events_ = sw_->switchEvent().AddListener(*g, [this](bool on) { states_.push_back(on); });
    }
    float KnobX() const { return knob_->GetTransform().LocalPosition().x; }

    StateBtnSetting* sw_ = nullptr;
    GameObject *onMarker_ = nullptr, *offMarker_ = nullptr, *knob_ = nullptr;
    std::vector<bool> states_;
    Connection events_;
};

TEST_F(SwitchTest, SetStateIsInstantAndSilentAClickSlides) {
    // The knob is at 60 before any frame has run, and no event is recorded.
    sw_->SetState(true, false);
    EXPECT_FLOAT_EQ(KnobX(), 60);
    EXPECT_TRUE(states_.empty());
    ASSERT_TRUE(Input().Press("switch"));
    E().Step();
    EXPECT_EQ(states_, std::vector<bool>{false});
    // The state and its event change with the click, ahead of the knob: at 0.05 s it is still on
    // its way, and a further 0.1 s takes it past the 0.12 s slide.
    Wait(0.05);
    EXPECT_GT(KnobX(), -60) << "still sliding";
    Wait(0.1);
    EXPECT_FLOAT_EQ(KnobX(), -60) << "off in 0.12 s";
}

TEST_F(SwitchTest, AQuickDoubleToggleEndsWhereTheStateSays) {
    sw_->SetState(false, false);
    ASSERT_TRUE(Input().Press("switch"));  // on: a 0.2 s move
    // Three frames are about 0.05 s, so the second press arrives a quarter of the way through the
    // 0.2 s move.
    E().RunFrames(3);
    ASSERT_TRUE(Input().Press("switch"));  // off again before it arrived
    Wait(0.5);
    EXPECT_FALSE(sw_->IsOn());
    EXPECT_EQ(states_, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(KnobX(), -60) << "the on move was stopped, not left to finish over the off move";

    ASSERT_TRUE(Input().Press("switch"));
    E().RunFrames(2);
    // Setting the state must also stop a slide in progress. Otherwise the move to 60 would go on
    // and leave the knob on the wrong side of an off switch.
    sw_->SetState(false, false);  // a saved setting shown while the knob slides
    Wait(0.5);
    EXPECT_FLOAT_EQ(KnobX(), -60);
}

TEST_F(SwitchTest, AgreementMarkShowsThenHides) {
    GameObject* g = Pressable(Node("agree", {60, 60}));
    GameObject* mark = Node("mark", {40, 40}, g);
    // The mark lies over the button once shown. With raycasts off it lets the second press through
    // to the button beneath.
    mark->AddComponent<Image>()->SetRaycastTarget(false);
    auto* agree = g->AddComponent<AgreementBtn>();
    TemplateContext ctx(*g, "test");
    agree->ApplyFields(Json{{"onMark", "@mark"}}, ctx);
    agree->SetState(false, false);
    std::vector<bool> seen;
    Connection c = agree->switchEvent().AddListener(*g, [&](bool on) { seen.push_back(on); });
    ASSERT_TRUE(Input().Press("agree"));
    E().Step();
    EXPECT_TRUE(mark->ActiveSelf());
    ASSERT_TRUE(Input().Press("agree"));
    E().Step();
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(SwitchTest, SkeletonTintFollowsThePress) {
    GameObject* g = Pressable(Node("spine_btn", {200, 80}));
    auto* skeleton = g->AddComponent<SkeletonAnimation>();
    auto* tint = g->AddComponent<按钮控制骨骼颜色反馈>();
    TemplateContext ctx(*g, "test");
    // A bare "@" refers to the node itself, where the skeleton was added.
    tint->ApplyFields(Json{{"skeletonGraphic", "@"}}, ctx);
    ASSERT_TRUE(Input().Hold("spine_btn", 0.2f));
    E().RunFrames(2);
    EXPECT_EQ(skeleton->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The wait outlasts the 0.2 s hold, so the press has ended and the tint must be back to white.
    Wait(0.3);
    EXPECT_EQ(skeleton->GetColor(), Color::white());
}
