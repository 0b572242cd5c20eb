// The small widgets: sprite animation, blink, point conversions, coin label, replayed and
// timed nodes, rich-text links, star rows, copy to clipboard, skeleton restart.
#include <gtest/gtest.h>

#include "engine/base/Str.h"
#include "engine/device/Device.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/widgets/CopyText.h"
#include "ui/widgets/FlyCoin.h"
#include "ui/widgets/HyperLinkRichText.h"
#include "ui/widgets/ImageBlink.h"
#include "ui/widgets/StarList.h"
#include "ui/widgets/Stars.h"
#include "ui/widgets/Tween.h"
#include "ui/widgets/TweenAniamtion.h"
#include "ui/widgets/UGUISpriteAnimation.h"
#include "ui/widgets/VectorTranslate.h"
#include "ui/widgets/文字控制Tween.h"

using namespace engine;

class SmallWidgets : public test::WidgetTest {
protected:
    template <class C>
    void Apply(C& c, const Json& fields) {
        // The context starts at the component's own node: "@" means that node and "@name" a node
        // below it.
        TemplateContext ctx(c.gameObject(), "test");
        c.ApplyFields(fields, ctx);
    }
    // All frames show the same sprite because the tests follow the frame index, not the picture.
    // The Image is added first, and nothing plays until the test asks for it.
    UGUISpriteAnimation* Frames(int count) {
        GameObject* g = Node("bar");
        g->AddComponent<Image>();
        auto* a = g->AddComponent<UGUISpriteAnimation>();
        a->IsNative = false;
        for (int i = 0; i < count; ++i) a->SpriteFrames.push_back("btn_ok");
        return a;
    }
};

TEST_F(SmallWidgets, SpriteAnimationPlaysToItsLastFrameAndStays) {
    UGUISpriteAnimation* a = Frames(10);
    E().Step();
    // The index is read on every frame, so an overshoot that lasted a single frame would still
    // show in the maximum.
    a->Rewind(10);
    int highest = 0;
    for (int f = 0; f < 60 * 4; ++f) {
        E().Step();
        highest = std::max(highest, a->CurFrame());
    }
    EXPECT_EQ(highest, 9) << "never one past the last frame";
    EXPECT_EQ(a->CurFrame(), 9);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->剩余时长(), 0);
}

TEST_F(SmallWidgets, SpriteAnimationStopAndPauseTakeNoFurtherStep) {
    UGUISpriteAnimation* a = Frames(10);
    E().Step();
    a->Play(10);
    // Stopping just short of the next step is the strictest moment: one more frame of gathered
    // time would move the index.
    E().RunFrames(12);  // the next frame would advance
    EXPECT_EQ(a->CurFrame(), 0);
    a->Stop();
    E().RunFrames(5);
    EXPECT_EQ(a->CurFrame(), 0) << "stopped means stopped";
    a->Play(10);
    // A single frame is enough to advance, so Stop and Play keep the gathered time and do not
    // reset it.
    E().Step();  // the time gathered before the stop is still there
    ASSERT_EQ(a->CurFrame(), 1);
    a->Pause();
    // Twenty frames are more than a full step takes, so a pause that failed would show.
    E().RunFrames(20);
    EXPECT_EQ(a->CurFrame(), 1) << "paused means paused";

    // Loop is turned on before playing backwards, because the check expects the index to wrap
    // round instead of ending.
    a->Loop = true;
    a->Stop();
    a->PlayReverse(10);
    E().RunFrames(13);
    EXPECT_EQ(a->CurFrame(), 9) << "backwards from frame 0 wraps to the last";
}

TEST_F(SmallWidgets, BlinkRestartsAndStopsForGood) {
    GameObject* g = Node("blink");
    auto* image = g->AddComponent<Image>();
    auto* blink = g->AddComponent<ImageBlink>();
    Apply(*blink, {{"image", "@"}});
    blink->StartBlink();
    // The hide happens when the routine gets its frame, not inside StartBlink.
    E().Step();
    EXPECT_FALSE(image->Enabled()) << "the first hide";
    Wait(0.2);
    // The second start comes while the first routine is still running. If both survived, StopBlink
    // could end one and the other would go on hiding the image.
    blink->StartBlink();  // a second start replaces the first
    Wait(0.1);
    blink->StopBlink();
    // StopBlink has to show the image at once, whatever phase the blink was in.
    EXPECT_TRUE(image->Enabled());
    for (int f = 0; f < 120; ++f) {
        E().Step();
        // Checked on each frame, since a leftover routine might hide the image briefly and show it
        // again before a single late check.
        ASSERT_TRUE(image->Enabled()) << "no routine left to hide it, frame " << f;
    }
    blink->StartBlink();
    // Each blink is 0.4 s hidden and 0.4 s shown, so two take 1.6 s and 1.7 s is just past the
    // end.
    Wait(1.7);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(blink->IsBlinking()) << "two blinks of 0.4 s end after 1.6 s";
}

TEST_F(SmallWidgets, PointConversionsBetweenRectangles) {
    GameObject* at = Node("at", {400, 400});
    RectTransform::Of(*at).SetAnchoredPosition({100, 50});
    GameObject* from = Node("from", {10, 10});
    RectTransform::Of(*from).SetAnchoredPosition({130, 10});
    // Both nodes share a parent, so the result is the difference of their positions: 130 - 100 =
    // 30 and 10 - 50 = -40.
    Vector2 local = VectorTranslate::CalPositionAtRectTrans(RectTransform::Of(*from), RectTransform::Of(*at));
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, -40, 1e-3);
    // A round trip: the local point goes to the screen and must come back unchanged.
    const Vector2 screen = RectTransform::Of(*at).LocalToScreenPoint({25, -5});
    local = VectorTranslate::ScreenPointToAncPosi(RectTransform::Of(*at), screen);
    EXPECT_NEAR(local.x, 25, 1e-3);
    EXPECT_NEAR(local.y, -5, 1e-3);
    // Turned by 90 degrees, the rectangle's plane gives no usable crossing for the screen point,
    // and the conversion answers zero instead of a far-off or undefined position.
    at->GetTransform().SetLocalEulerAngles({0, 90, 0});  // edge-on: no point of it under the finger
    EXPECT_EQ(VectorTranslate::ScreenPointToAncPosi(RectTransform::Of(*at), screen), Vector2::zero());
}

TEST_F(SmallWidgets, FlyCoinRisesFadesAndGoesBack) {
    GameObject* parent = Node("aquarium", {1000, 1000});
    GameObject* tmpl = Node("coin_label", {200, 60}, parent);
    tmpl->AddComponent<Text>();
    auto* coinTemplate = tmpl->AddComponent<FlyCoin>();
    // The template gets its text reference before any label is made from it, and is then hidden so
    // that it does not show or run itself.
    Apply(*coinTemplate, {{"text", "@"}});
    tmpl->SetActive(false);

    auto& coins = ReuseableObjectManagers<FlyCoin>::Instance();
    FlyCoin* coin = coins.Creat(coinTemplate, &parent->GetTransform(), -1);
    ASSERT_NE(coin, nullptr);
    // SetCount writes the sign itself: 25 gives "+25", and -25 further down gives "-25" without a
    // plus.
    coin->SetCount(25);
    EXPECT_EQ(coin->text()->GetText(), "<sprite=1>+25");
    // The flight takes 2 s and half the rise is 75, so the full rise is 150. Out-quad at half time
    // has covered 1 - 0.5 * 0.5 = 0.75 of it, about 112.
    Wait(1.0);
    EXPECT_GT(coin->transform().LocalPosition().y, 75) << "out-quad: past half way at half time";
    EXPECT_LT(coin->text()->Alpha(), 0.5f);
    Wait(1.1);
    EXPECT_FALSE(coin->gameObject().ActiveSelf()) << "back with its manager";

    // The same object comes back from the manager, so its height from the last flight has to be
    // reset to 0 for the new one.
    FlyCoin* again = coins.Creat(coinTemplate, &parent->GetTransform(), -1);
    EXPECT_EQ(again, coin) << "reused";
    again->SetCount(-25);
    EXPECT_EQ(again->text()->GetText(), "<sprite=1>-25");
    EXPECT_EQ(again->transform().LocalPosition().y, 0);
}

TEST_F(SmallWidgets, TimedHideAndReplayedTween) {
    GameObject* g = Node("toast");
    auto* hide = g->AddComponent<TweenAniamtion>();
    // The waits of 2.9 s and then 0.2 s bracket the 3 s limit.
    hide->closeTime = 3;
    Wait(2.9);
    EXPECT_TRUE(g->ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(g->ActiveSelf());
    // Showing the node again starts a fresh 3 s; time from the earlier showing must not count.
    g->SetActive(true);
    Wait(2.9);
    EXPECT_TRUE(g->ActiveSelf()) << "counted again from the new showing";
    Wait(0.2);
    EXPECT_FALSE(g->ActiveSelf());

    GameObject* pop = Node("pop");
    auto* tween = pop->AddComponent<Tweening::TweenAnimation>();
    tween->SetKind(Tweening::TweenAnimation::Kind::Scale);
    tween->SetEndValue(2.0f);
    tween->SetDuration(0.5f);
    // This component replays the node's scale animation when the node is shown again. The
    // animation itself runs from the current scale to 2 in 0.5 s.
    pop->AddComponent<Tween>();
    Wait(0.6);
    EXPECT_NEAR(pop->GetTransform().LocalScale().x, 2, 1e-3);
    pop->SetActive(false);
    // The scale is put back while the node is hidden, so the replay has somewhere to start from.
    // Left at 2, a replay could not be told from a finished animation.
    pop->GetTransform().SetLocalScale(Vector3::one());
    pop->SetActive(true);
    // Half way through the 0.5 s the scale must lie between the ends: 1 would mean it never
    // restarted, 2 that it was already over.
    Wait(0.25);
    const float mid = pop->GetTransform().LocalScale().x;
    EXPECT_GT(mid, 1.2f) << "played again from the start";
    EXPECT_LT(mid, 1.99f);
}

TEST_F(SmallWidgets, StarRows) {
    GameObject* row = Node("stars", {300, 100});
    std::vector<Toggle*> toggles;
    Json refs = Json::array();
    // Toggles and images share the row under separate names, s0 to s2 and i0 to i2, so both star
    // widgets can be tried on the same row.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        toggles.push_back(Node(Str("s", n), {90, 90}, row)->AddComponent<Toggle>());
        refs.push_back(Str("@s", n));
        Node(Str("i", n), {90, 90}, row)->AddComponent<Image>();
    }
    auto* list = row->AddComponent<StarList>();
    Apply(*list, {{"toggle_stars", refs}});
    list->star(2);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
    // Zero must also switch off the stars lit by the call before.
    list->star(0);
    for (Toggle* t : toggles) EXPECT_FALSE(t->IsOn());
    // A count above the number of stars lights them all and does not run past the list.
    list->star(10);
    for (Toggle* t : toggles) EXPECT_TRUE(t->IsOn());

    // This widget shows and hides the star nodes themselves instead of switching toggles.
    auto* stars = row->AddComponent<Stars>();
    Apply(*stars, {{"stars", {"@i0", "@i1", "@i2"}}});
    stars->SetStar(1);
    EXPECT_TRUE(row->Find("i0")->ActiveSelf());
    EXPECT_FALSE(row->Find("i1")->ActiveSelf());
    EXPECT_FALSE(row->Find("i2")->ActiveSelf());
}

class LinkTest : public SmallWidgets {
protected:
    void SetUp() override {
        SmallWidgets::SetUp();
        GameObject* g = Node("agreement", {200, 50});
        label_ = g->AddComponent<Text>();
        // 20 visible characters of 10 units: "aaaaa" [0, 50), "terms" [50, 100), "bbbbb", "priva".
        label_->SetText(R"(aaaaa<link="https://example.com/terms">terms</link>bbbbb<link="View_Privacy">priva</link>)");
        links_ = g->AddComponent<HyperLinkRichText>();
        // popupKeys lists the link ids that may be passed on as actions. An id outside it has to
        // be an https address to have any effect.
        Apply(*links_, {{"text", "@"}, {"popupKeys", {"View_Privacy"}}});
        // The handler just records ids, which lets the tests tell a popup action from an opened
        // address.
        linkAction_ = links_->SetAction(links_->gameObject(), [this](const std::string& id) { actions_.push_back(id); });
    }
    // Taps the label at a local x (its pivot is the centre: x runs from -100 to 100).
    void TapAt(float localX) {
        // The local point is turned into a screen point so the tap takes the normal input path;
        // the frame after it lets the click be handled.
        Input().Tap(RectTransform::Of(label_->gameObject()).LocalToScreenPoint({localX, 0}));
        E().Step();
    }
    // The test device records addresses, so the list holds whatever has been opened since the test
    // began.
    const std::vector<std::string>& Opened() { return E().GetDevice().OpenedUrls(); }

    Text* label_ = nullptr;
    HyperLinkRichText* links_ = nullptr;
    std::vector<std::string> actions_;
    Connection linkAction_;
};

TEST_F(LinkTest, ALinkOpensAnHttpsAddressOrAKnownPopup) {
    // The text fills the 200-unit label, so the offset into it is x + 100. -75 gives 25, in the
    // plain text; -25 gives 75, in "terms"; 75 gives 175, in "priva".
    TapAt(-75);  // "aaaaa"
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(actions_.empty());
    EXPECT_FALSE(log_.Contains("link:")) << "a click beside the links does nothing";

    TapAt(-25);  // "terms"
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.com/terms"});
    EXPECT_TRUE(actions_.empty());
    EXPECT_TRUE(log_.Has("link: terms"));

    TapAt(75);  // "priva"
    EXPECT_EQ(actions_, std::vector<std::string>{"View_Privacy"});
    // The popup link must not add an address; the one counted is from the tap before.
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(LinkTest, OtherLinkIdsAreIgnored) {
    // The ids fail for different reasons: another scheme, a popup id not in popupKeys, no host, a
    // space in the host, and a user part before the host.
    const char* ids[] = {"http://example.com/", "javascript:alert(1)", "file:///etc/passwd", "View_Shop",
                         "https://", "https://a b.com/", "https://user@evil.example/"};
    for (const char* id : ids) {
        label_->SetText(std::string("aaaaa<link=\"") + id + "\">terms</link>");
        // This text has 10 characters, 100 units centred in the label, so "terms" covers x from 0
        // to 50 and the tap at 10 hits it.
        TapAt(10);
        EXPECT_TRUE(Opened().empty()) << id;
        EXPECT_TRUE(actions_.empty()) << id;
    }
    // Without this check the empty lists above would also pass if the taps had missed the link.
    EXPECT_TRUE(log_.Contains("neither an https address nor a known popup"));
}

TEST_F(SmallWidgets, CopyTextAndSkeletonRestart) {
    GameObject* g = Node("uid", {300, 60});
    g->AddComponent<Image>();
    auto* text = Node("value", {300, 60}, g)->AddComponent<Text>();
    text->SetText("123456");
    // The label lies over its parent and would take the press itself; with raycasts off, the press
    // reaches the Image on "uid" where CopyText sits.
    text->SetRaycastTarget(false);
    auto* copy = g->AddComponent<CopyText>();
    Apply(*copy, {{"textToCopy", "@value"}});
    ASSERT_TRUE(Input().Press("uid"));
    E().Step();
    EXPECT_EQ(E().GetDevice().Clipboard(), "123456");

    GameObject* title = Node("title");
    // The node is assembled while hidden, so its components first become active together, with
    // their fields already set.
    title->SetActive(false);
    auto* skeleton = title->AddComponent<SkeletonAnimation>();
    skeleton->AddAnimationData("appear", 1);
    Apply(*skeleton, {{"animationName", "appear"}, {"loop", false}});
    title->AddComponent<文字控制Tween>();
    title->SetActive(true);
    Wait(0.5);
    // The count so far is kept as a baseline, so the check does not depend on how many starts the
    // first showing causes.
    const size_t started = skeleton->StartedAnimations().size();
    title->SetActive(false);
    // No frame runs between showing and checking, so the restart must happen within SetActive. A
    // track time of 0 shows that it begins anew and does not resume from about 0.5 s.
    title->SetActive(true);
    EXPECT_EQ(skeleton->StartedAnimations().size(), started + 1) << "started again on the new showing";
    EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime, 0, 1e-6);
}
