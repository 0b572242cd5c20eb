// UI objects without input: rectangle layout, canvas scaling, widgets, templates, copies, dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Each field is checked by its own EXPECT, so one bad rectangle reports every side that differs
// under the label in what. The 1e-3 tolerance absorbs float rounding.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what << " x";
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what << " y";
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what << " width";
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what << " height";
}

// Shared fixture. SetUp builds a root canvas whose reference size equals the phone screen, so the
// scale factor is 1 and the tests can write expected world rectangles directly in screen pixels.
class UiLayoutTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The last argument is the width/height match. With 0 the scale follows the width alone,
        // which the tablet numbers in the screen change test depend on.
        root_ = &UiRoot::Create("UIRoot", {1080, 1920}, 0);  // phone screen: 1 unit = 1 pixel
    }

    // A fixed-size box centred in its parent.
    RectTransform& Box(const char* name, GameObject& parent, Vector2 size, Vector2 pos = {}) {
        GameObject* g = GameObject::Create(name, &parent.GetTransform());
        RectTransform& rt = RectTransform::Of(*g);
        // With both anchors on the same point the size delta is the size itself. Tests that later
        // spread the anchors pass an empty size, because the delta then becomes a difference from
        // the anchored span.
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    GameObject& Root() { return root_->gameObject(); }

    // Plain pointer to the object made in SetUp. The fixture does not delete it.
    UiRoot* root_ = nullptr;
};

// --- rectangles -------------------------------------------------------------------------------

TEST_F(UiLayoutTest, AnchorCasesGiveTheExpectedRectInTheParent) {
    // One row per anchoring style. The fields before want are the inputs, written to a fresh child
    // for each row.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect want;  // in the parent's space; parent 400x300, pivot centre
    };
    // Size is the anchor span times the parent size, plus sizeDelta. The minimum corner is the
    // anchor reference point plus anchoredPosition, minus pivot times size. Second row: the
    // parent's top-right corner is (200, 150), the offset makes it (195, 145), and taking off the
    // full 50x30 gives (145, 115). Third row: width 400 - 20 = 380, so x = -190, and y = -150 + 8
    // = -142.
    const Case cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}, {-40, -40, 100, 40}},
        {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {145, 115, 50, 30}},
        {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-20, 60},
         {-190, -142, 380, 60}},
        {"stretched both ways, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -140, 360, 280}},
    };
    RectTransform& parent = Box("Parent", Root(), {400, 300});
    for (const Case& c : cases) {
        RectTransform& rt = Box(c.what, parent.gameObject(), {});
        // Anchors, pivot, size delta and position are all overwritten before the rectangle is
        // read, so the centred defaults left by Box play no part in the result.
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt.GetRect(), c.want, c.what);
    }
}

TEST_F(UiLayoutTest, StretchedChildFollowsItsParentAndKeepsItsOffsets) {
    RectTransform& parent = Box("Panel", Root(), {400, 300}, {100, 50});
    RectTransform& child = Box("Fill", parent.gameObject(), {});
    // With full stretch the offsets are measured from the parent's own corners: the width is 400 -
    // 10 - 30 = 360 and the height is 300 - 20 - 40 = 240.
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});

    EXPECT_EQ(child.Size(), Vector2(360, 240));
    // Screen: the panel's centre is the screen centre (540, 960) moved by (100, 50).
    ExpectRect(child.WorldRect(), {640 - 200 + 10, 1010 - 150 + 20, 360, 240}, "world rect");

    // The panel grows around its centred pivot, so its left edge moves from 440 to 340 on screen
    // and the child's from 450 to 350. The offsets stay as set, and the child takes up the whole
    // 200 units of growth.
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.Size(), Vector2(560, 240)) << "a stretched child grows with its parent";
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    ExpectRect(child.WorldRect(), {640 - 300 + 10, 1010 - 150 + 20, 560, 240}, "world rect after resize");
}

// The anchor point itself moves when the parent widens. The anchored position is relative to that
// point and must not change, while the world position must.
TEST_F(UiLayoutTest, CornerAnchoredChildKeepsItsAnchoredPositionWhenTheParentResizes) {
    RectTransform& parent = Box("Panel", Root(), {400, 300});
    RectTransform& badge = Box("Badge", parent.gameObject(), {40, 40});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetAnchoredPosition({-20, -20});
    parent.SetSizeDelta({800, 300});
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-20, -20));
    // The Transform moved with it, so world positions read by game code agree.
    EXPECT_NEAR(badge.transform().Position().x, 540 + 400 - 20, 1e-3f);
}

// The anchored position has to be derived from the Transform's local position, not kept as a
// separate value that a direct move would leave stale. Here the anchor is the panel's top-left
// corner, (-200, 150) from its centre, so (60, -30) is local (-140, 120). Moving by (15, -5) gives
// (-125, 115), which reads back as (75, -35).
TEST_F(UiLayoutTest, MovingTheTransformDirectlyIsSeenAsTheNewAnchoredPosition) {
    RectTransform& parent = Box("Panel", Root(), {400, 300});
    RectTransform& label = Box("Label", parent.gameObject(), {100, 40});
    label.SetAnchors({0, 1}, {0, 1});
    label.SetAnchoredPosition({60, -30});
    Vector3 local = label.transform().LocalPosition();
    label.transform().SetLocalPosition({local.x + 15, local.y - 5, 0});  // what a tween does
    EXPECT_EQ(label.AnchoredPosition(), Vector2(75, -35));

    // Re-parenting keeps the world position; the anchored position follows the new parent.
    RectTransform& other = Box("Other", Root(), {200, 200}, {-300, 0});
    Rect before = label.WorldRect();
    label.transform().SetParent(&other.transform());
    ExpectRect(label.WorldRect(), before, "world rect kept across re-parent");
    // Round trip between the two spaces. Local points are measured from the label's pivot, so its
    // lower-left screen corner must come back as the minimum of LocalRect, and converting that
    // point again must give the starting x.
    Vector2 corner = label.ScreenToLocalPoint(before.min());
    EXPECT_NEAR(corner.x, label.LocalRect().xMin(), 1e-3f);
    EXPECT_NEAR(corner.y, label.LocalRect().yMin(), 1e-3f);
    EXPECT_NEAR(label.LocalToScreenPoint(corner).x, before.xMin(), 1e-3f);
}

TEST_F(UiLayoutTest, SetSizeWithCurrentAnchorsAndNativeSize) {
    RectTransform& parent = Box("Panel", Root(), {400, 300});
    RectTransform& bar = Box("Bar", parent.gameObject(), {});
    bar.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The requested value is the final size, and the size delta is worked back from it. Across,
    // the anchors span the 400 wide parent, so 250 is stored as -150. Vertically they coincide, so
    // 12 is stored as it is.
    bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 250);
    bar.SetSizeWithCurrentAnchors(RectAxis::Vertical, 12);
    EXPECT_EQ(bar.Size(), Vector2(250, 12));
    EXPECT_EQ(bar.SizeDelta(), Vector2(-150, 12));

    E().GetAssets().AddSprite("icon_coin", 64, 48);
    auto* image = Box("Icon", parent.gameObject(), {10, 10}).gameObject().AddComponent<Image>();
    image->SetSprite("icon_coin");
    image->SetNativeSize();
    EXPECT_EQ(image->Rect().Size(), Vector2(64, 48));
    // An unknown sprite name is reported twice, once when it is assigned and again when its size
    // is asked for. The second call must leave the rectangle at 64x48 rather than collapse it.
    image->SetSprite("icon_missing");
    EXPECT_TRUE(log_.Contains("sprite 'icon_missing' is not in the sprite metadata")) << log_.Dump();
    image->SetNativeSize();
    EXPECT_EQ(image->Rect().Size(), Vector2(64, 48)) << "unknown sprite keeps the size";
    EXPECT_TRUE(log_.Contains("no size known for sprite 'icon_missing'")) << log_.Dump();
}

// --- canvas scaler ----------------------------------------------------------------------------

TEST_F(UiLayoutTest, ScalerBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float want;
    };
    // The blend is widthRatio^(1 - match) * heightRatio^match, which at 0.5 is the square root of
    // the product. For 1125x2436 that is about 1.1496, while a plain average would give about
    // 1.1552, so the 1e-4 tolerance tells the two apart. In the last row both ratios are 0.5, so
    // the match value makes no difference.
    const Case cases[] = {
        {{1080, 1920}, 0.f, 1.f},
        {{1125, 2436}, 0.f, 1125.f / 1080.f},
        {{1125, 2436}, 1.f, 2436.f / 1920.f},
        {{1125, 2436}, 0.5f, std::sqrt((1125.f / 1080.f) * (2436.f / 1920.f))},
        {{1536, 2048}, 0.f, 1536.f / 1080.f},
        {{540, 960}, 0.3f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::BlendedScale(c.screen, {1080, 1920}, c.match), c.want, 1e-4f)
            << c.screen.ToString() << " match " << c.match;
}

TEST_F(UiLayoutTest, RootCanvasIsTheScreenOverTheScaleFactorAndFollowsScreenChanges) {
    // The root rectangle is measured in canvas units, while WorldRect is in screen pixels. The two
    // agree only while the scale factor is 1.
    auto& rootRect = *Root().GetComponent<RectTransform>();
    RectTransform& full = Box("Full", Root(), {});
    full.FillParent();
    RectTransform& corner = Box("TopRight", Root(), {100, 100});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    ExpectRect(full.WorldRect(), {0, 0, 1080, 1920}, "phone");

    // The factor is about 1.422, so the canvas stays 1080 units wide and becomes 2048 / 1.422 =
    // 1440 units high. The corner box keeps its 10 unit margin, which now covers about 14.2
    // pixels.
    E().GetDevice().SetScreen("tablet");  // 1536x2048, width match: factor 1536/1080
    const float s = 1536.f / 1080.f;
    EXPECT_NEAR(rootRect.Size().x, 1080, 1e-2f);
    EXPECT_NEAR(rootRect.Size().y, 2048 / s, 1e-2f);
    ExpectRect(full.WorldRect(), {0, 0, 1536, 2048}, "tablet, stretched child covers the screen");
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-10, -10));
    Rect c = corner.WorldRect();
    EXPECT_NEAR(c.xMax(), 1536 - 10 * s, 1e-2f);
    EXPECT_NEAR(c.yMax(), 2048 - 10 * s, 1e-2f);
    EXPECT_NEAR(c.width, 100 * s, 1e-2f);

    E().GetDevice().SetScreen("notched");
    // Screen y grows upward: the 102 pixels at the bottom become the rectangle's y, and the height
    // loses both the 102 and the 132 at the top.
    EXPECT_EQ(UiScreen::SafeArea(), Rect(0, 102, 1125, 2436 - 132 - 102)) << "clear of notch and home bar";

    // Match 1 switches the factor to the height ratio, 2436 / 1920 = 1.26875. The check reads the
    // scale from the root's Transform, after a Step has let the canvas write it there.
    Root().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    E().Step();
    EXPECT_NEAR(Root().GetTransform().LocalScale().x, 2436.f / 1920.f, 1e-4f)
        << "the canvas picks up a scaler change within the frame";
}

// The canvas keeps its root flag, rectangle and scaler between frames: each hierarchy change
// must be seen.
TEST_F(UiLayoutTest, CanvasSeesHierarchyChangesAfterCachingThem) {
    GameObject* inner = GameObject::Create("Inner", &Root().GetTransform());
    auto* canvas = inner->AddComponent<Canvas>();
    // The queries here and after each later change also fill whatever the canvas caches, so an
    // answer kept too long would show up in the next check.
    EXPECT_FALSE(canvas->IsRootCanvas());
    EXPECT_EQ(canvas->RootCanvas(), Root().GetComponent<Canvas>());

    inner->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(canvas->IsRootCanvas()) << "moved out from under the root";
    EXPECT_EQ(canvas->RootCanvas(), canvas);
    EXPECT_EQ(canvas->ScaleFactor(), 1.f) << "no scaler yet";

    auto* scaler = inner->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler->SetConstantScale(2);
    EXPECT_EQ(canvas->ScaleFactor(), 2.f) << "a scaler added later is used";

    Destroy(scaler);
    // Checked before Step, so the canvas must stop using the scaler as soon as Destroy has been
    // called, without waiting for the next frame.
    EXPECT_EQ(canvas->ScaleFactor(), 1.f) << "a destroyed scaler is not";
    E().Step();

    inner->GetTransform().SetParent(&Root().GetTransform());
    EXPECT_FALSE(canvas->IsRootCanvas()) << "back under the root";
    GameObject* host = GameObject::Create("Host");
    auto* outer = host->AddComponent<Canvas>();
    // The inner canvas keeps the same direct parent here. The change happens one level further up,
    // so watching only its own parent would leave the old root canvas in place.
    Root().GetTransform().SetParent(&host->GetTransform());
    EXPECT_EQ(canvas->RootCanvas(), outer) << "an ancestor moved under another canvas";
}

// --- layout groups ----------------------------------------------------------------------------

TEST_F(UiLayoutTest, LayoutGroupsPlaceChildrenInOrder) {
    RectTransform& column = Box("Column", Root(), {200, 600});
    auto* v = column.gameObject().AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    // The third value is the top padding, as the first row's top edge shows. The first two are
    // equal, so they do not shift the horizontal centre.
    v->SetPadding({5, 5, 20, 0});
    v->SetChildAlignment(TextAlignment::UpperCenter);
    std::vector<RectTransform*> rows;
    for (float h : {50.f, 100.f, 50.f}) rows.push_back(&Box("Row", column.gameObject(), {100, h}));
    Box("Hidden", column.gameObject(), {100, 500}).gameObject().SetActive(false);
    // The layout is applied by a direct call, so the rectangles can be read at once without
    // stepping a frame.
    v->ApplyLayout();
    // Parent space: the column's top edge is y = 300, its centre x = 0.
    const float tops[] = {280, 220, 110};
    // Rows go down from the top edge: 300 - 20 padding = 280, then 280 - 50 - 10 spacing = 220,
    // then 220 - 100 - 10 = 110.
    for (int i = 0; i < 3; ++i) {
        Rect r = rows[i]->GetRect();
        EXPECT_NEAR(r.yMax(), tops[i], 1e-3f) << "row " << i;
        EXPECT_NEAR(r.center().x, 0, 1e-3f) << "row " << i << " centred";
    }

    RectTransform& grid = Box("Grid", Root(), {330, 400});
    auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 80});
    g->SetSpacing({10, 10});
    std::vector<RectTransform*> cells;
    // The cells start at 1x1 to show that the grid imposes its own cell size on them.
    for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell", grid.gameObject(), {1, 1}));
    g->ApplyLayout();
    // Three columns fit in 330; the fifth cell starts the second row.
    ExpectRect(cells[0]->GetRect(), {-165, 120, 100, 80}, "cell 0");
    // Three columns need 3 * 100 + 2 * 10 = 320 units and a fourth would need 430. Column 2 starts
    // at -165 + 2 * 110 = 55. The fifth cell is column 1 of row 1: x = -165 + 110 = -55 and y =
    // 200 - 80 - 10 - 80 = 30.
    ExpectRect(cells[2]->GetRect(), {55, 120, 100, 80}, "cell 2");
    ExpectRect(cells[4]->GetRect(), {-55, 30, 100, 80}, "cell 4");
}

// --- widgets ----------------------------------------------------------------------------------

TEST_F(UiLayoutTest, SliderClampsAndNotifiesOnlyOnChange) {
    RectTransform& area = Box("Slider", Root(), {400, 20});
    auto* slider = area.gameObject().AddComponent<Slider>();
    RectTransform& fill = Box("Fill", area.gameObject(), {});
    slider->SetFillRect(&fill);
    // The listener captures this vector by reference. It is declared before the scope and the
    // connection, so it is destroyed after both.
    std::vector<float> seen;
    TaskScope listeners;
    Connection changed = slider->OnValueChanged().AddListener(listeners, [&](float v) { seen.push_back(v); });

    // The first call notifies and the repeat does not. 7 is clamped to the default maximum of 1
    // before it is reported, and the silent -1 is still clamped, to 0.
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(7.f);
    slider->SetValueWithoutNotify(-1.f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f}));
    EXPECT_EQ(slider->Value(), 0.f);

    // With a range of 0 to 10 and whole numbers, 2.6 rounds to 3, which normalizes to 0.3 and
    // makes the fill 120 of 400 units wide.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->Value(), 3.f);
    EXPECT_NEAR(fill.Size().x, 400 * 0.3f, 1e-3f) << "the fill spans the normalized value";
    slider->SetMaxValue(2);
    EXPECT_EQ(slider->Value(), 2.f) << "a smaller maximum clamps the value";
    // Shrinking the range changed the value from 3 to 2, and a change made by clamping reaches the
    // listeners like any other.
    EXPECT_EQ(seen.back(), 2.f);
}

TEST_F(UiLayoutTest, ToggleAndInputFieldNotifyAsDocumented) {
    RectTransform& box = Box("Toggle", Root(), {50, 50});
    auto* toggle = box.gameObject().AddComponent<Toggle>();
    auto* mark = Box("Checkmark", box.gameObject(), {40, 40}).gameObject().AddComponent<Image>();
    toggle->SetCheckmark(mark);
    std::vector<bool> flips;
    TaskScope listeners;
    Connection flipped = toggle->OnValueChanged().AddListener(listeners, [&](bool on) { flips.push_back(on); });
    // The silent setter skips the listeners but must still update the checkmark. Of the two
    // SetIsOn(false) calls after it, only the first is a change, so one flip is recorded.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->Enabled());
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(flips, (std::vector<bool>{false}));
    EXPECT_FALSE(mark->Enabled());

    auto* field = Box("Name", Root(), {300, 60}).gameObject().AddComponent<InputField>();
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    Connection edited = field->OnEndEdit().AddListener(listeners, [&](const std::string& t) { ended.push_back(t); });
    // Five characters go in and four are kept. Each takes three bytes in UTF-8, so a byte limit of
    // 4 would have cut inside the second one. The end-edit event carries the shortened text.
    EXPECT_TRUE(field->EnterText("张三丰先生"));
    EXPECT_EQ(field->GetText(), "张三丰先") << "the limit counts characters, not bytes";
    EXPECT_EQ(ended, (std::vector<std::string>{"张三丰先"}));
    field->SetInteractable(false);
    // A field that is not interactable refuses the text and returns false, and the end-edit event
    // does not fire.
    EXPECT_FALSE(field->EnterText("x"));
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(UiLayoutTest, TextKeepsRichTextAsWrittenAndFindsLinks) {
    auto* text = Box("Agreement", Root(), {600, 100}).gameObject().AddComponent<Text>();
    // Covers a sprite tag that adds nothing to the plain text, a quoted link id, an unquoted one,
    // and a tag nested inside a link, which must be stripped from the link's text.
    const std::string rich = "<sprite=1>+25 read <link=\"View_Privacy\"><u>privacy</u></link> and <link=terms>terms</link>";
    text->SetText(rich);
    EXPECT_EQ(text->GetText(), rich);
    EXPECT_EQ(text->PlainText(), "+25 read privacy and terms");
    auto links = text->Links();
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "View_Privacy");
    EXPECT_EQ(links[0].text, "privacy");
    EXPECT_EQ(links[1].id, "terms");
}

TEST_F(UiLayoutTest, ScrollRectNormalizedPositionMovesTheContent) {
    RectTransform& view = Box("Scroll", Root(), {300, 400});
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Box("Content", view.gameObject(), {});
    // The content hangs from the top edge of the view and is 1000 high in a 400 high view, which
    // leaves 600 units to scroll. Position 1 is the top, so the content's y is (1 - position) *
    // 600: 0 at the top, 300 halfway and 600 at the bottom.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    scroll->SetContent(&content);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f) << "content starts at its top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.AnchoredPosition().y, 600, 1e-3f) << "scrolled to the bottom end";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
}

// --- templates and copies ---------------------------------------------------------------------

TEST_F(UiLayoutTest, TemplateFieldsApplyAndBadFieldsWarn) {
    GameObject* view = GameObject::Create("View_Sample", &Root().GetTransform());
    // The view has to fill the 1080 wide root first, because the label below stretches across it
    // and its expected width of 1080 - 40 comes from that.
    RectTransform::Of(*view).FillParent();
    GameObject* label = GameObject::Create("text_Title", &view->GetTransform());
    // The context carries the view's root object, so that a reference in the fields can be looked
    // up by name within this view.
    TemplateContext ctx(*view, "View_Sample");
    auto* rt = &RectTransform::Of(*label);
    rt->ApplyFields(Json::parse(R"({"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],
        "pivot":[0.5,1],"sizeDelta":[-40,80],"anchoredPosition":[0,-10]})"), ctx);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->Size(), Vector2(1080 - 40, 80));
    auto* text = label->AddComponent<Text>();
    text->ApplyFields(Json::parse(R"({"type":"Text","text":"Hello","fontSize":32,"color":"#FF000080"})"), ctx);
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(text->FontSize(), 32);
    // The last two hex digits of the colour are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(text->GetColor().a, 128 / 255.f, 1e-4f);

    auto* slider = view->AddComponent<Slider>();
    // A value starting with @ names an object in the view. It resolves to that object's
    // RectTransform, since that is the type the slider's fill needs.
    slider->ApplyFields(Json::parse(R"({"type":"Slider","min":0,"max":1,"value":0.5,"fillRect":"@text_Title"})"), ctx);
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(slider->FillRect(), rt);
    auto* button = view->AddComponent<Button>();
    button->ApplyFields(Json::parse(R"({"type":"Button","interactable":false})"), ctx);
    EXPECT_FALSE(button->Interactable());

    // Both fields are wrong in different ways: the colour is a string that does not parse, and the
    // font size has the wrong JSON type. Neither may stop the call.
    text->ApplyFields(Json::parse(R"({"color":"reddish","fontSize":"big"})"), ctx);
    EXPECT_EQ(text->FontSize(), 32) << "a mistyped field keeps the old value";
    EXPECT_TRUE(log_.Contains("field 'color' is not a colour")) << log_.Dump();
    EXPECT_TRUE(E().GetComponentRegistry().Has("RectTransform"));
    EXPECT_TRUE(E().GetComponentRegistry().Has("GridLayoutGroup"));
}

TEST_F(UiLayoutTest, InstantiateCopiesWidgetsAndPointsTheirPartsAtTheCopy) {
    RectTransform& area = Box("Slider", Root(), {400, 20}, {0, 300});
    auto* slider = area.gameObject().AddComponent<Slider>();
    RectTransform& fill = Box("Fill", area.gameObject(), {});
    slider->SetFillRect(&fill);
    slider->SetValue(0.5f);
    auto* toggle = area.gameObject().AddComponent<Toggle>();
    // The slider and the toggle both refer to the same child, one through its RectTransform and
    // one through its Image, so the copy has two kinds of reference to redirect.
    toggle->SetCheckmark(fill.gameObject().AddComponent<Image>());
    toggle->SetIsOn(true);
    auto* button = area.gameObject().AddComponent<Button>();
    Connection clicked = button->OnClick().AddListener(*button, [] {});

    GameObject* copy = Instantiate(area.gameObject(), &Root().GetTransform());
    auto* copySlider = copy->GetComponent<Slider>();
    // Stops the test here if the component was not copied, since the next lines dereference the
    // pointer.
    ASSERT_NE(copySlider, nullptr);
    EXPECT_EQ(copySlider->Value(), 0.5f);
    ASSERT_NE(copySlider->FillRect(), nullptr);
    EXPECT_EQ(&copySlider->FillRect()->gameObject(), copy->Find("Fill")) << "the copy's fill, not the original's";
    EXPECT_EQ(copy->GetComponent<Toggle>()->Checkmark(), copy->Find("Fill")->GetComponent<Image>());
    EXPECT_EQ(copy->GetComponent<Button>()->OnClick().ListenerCount(), 0) << "run-time listeners stay behind";
    EXPECT_EQ(copy->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, 300));
    EXPECT_FALSE(log_.Contains("cannot be copied")) << log_.Dump();
}

// --- dump -------------------------------------------------------------------------------------

TEST_F(UiLayoutTest, DumpShowsTextsAndWidgetStates) {
    // Children are created in the order the dump is expected to list them, and components are
    // added in the order they should appear on a line.
    GameObject* view = GameObject::Create("View_Sample", &Root().GetTransform());
    RectTransform::Of(*view);
    Box("text_Title", *view, {100, 40}).gameObject().AddComponent<Text>()->SetText("Hello \"you\"");
    GameObject& ok = Box("button_Ok", *view, {100, 40}).gameObject();
    ok.AddComponent<Image>()->SetSprite("btn_ok");
    ok.AddComponent<Button>();
    Box("text", ok, {100, 40}).gameObject().AddComponent<Text>()->SetText("OK");
    GameObject& s = Box("slider", *view, {100, 40}).gameObject();
    s.AddComponent<Slider>()->SetValue(0.5f);
    GameObject& hidden = Box("panel_Hidden", *view, {100, 40}).gameObject();
    Box("text_Secret", hidden, {1, 1}).gameObject().AddComponent<Text>()->SetText("hidden");
    // The text below this panel stays active itself. It drops out of the default dump because the
    // walk does not go below an inactive object.
    hidden.SetActive(false);
    auto* off = Box("button_Off", *view, {1, 1}).gameObject().AddComponent<Button>();
    off->SetInteractable(false);

    // Depth is shown by two spaces per level. The root line carries its active state either way,
    // while a child is marked only when inactive. Quotes inside a text are escaped and slider
    // values have two decimals.
    EXPECT_EQ(DumpTree(*view),
              "View_Sample [active]\n"
              "  text_Title Text=\"Hello \\\"you\\\"\"\n"
              "  button_Ok Image sprite=btn_ok Button interactable=true\n"
              "    text Text=\"OK\"\n"
              "  slider Slider value=0.50\n"
              "  panel_Hidden [inactive]\n"
              "  button_Off Button interactable=false\n");
    EXPECT_NE(DumpTree(*view, {.includeInactive = true}).find("text_Secret Text=\"hidden\""), std::string::npos);
    view->SetActive(false);
    // An inactive root still prints its own line, but nothing below it.
    EXPECT_EQ(DumpTree(*view), "View_Sample [inactive]\n");
}

}  // namespace
