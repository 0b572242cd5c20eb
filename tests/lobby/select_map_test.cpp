// The fishing-ground selection, opened as the lobby opens it: markers in table order with their
// locks, the info popup and its enter and close buttons, leaving by back, the opening's turn
// to the current ground, and turning the globe by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "lobby/MapSmall_Item.h"
#include "lobby/SelectMap_Item.h"
#include "lobby/View_SelectMap.h"
#include "lobby/地图拖动.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

// Degrees in (-180, 180].
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class SelectMapTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    void TearDown() override {
        E().RunFrames(10);  // sprite loads in flight end first
        ViewTest::TearDown();
    }
    // Opened as the lobby does: SelectMap remembers the ground, ChangeMap starts a trip on it.
    View_SelectMap* Open() {
        View_SelectMapData data;
        data.back = [this] { Views().CloseView(View_SelectMap::kKey); };
        data.openShop = [](ShopConfig::Product_Type_All) {};
        data.SelectMap = [this](int32_t id) {
            selected_.push_back(id);
            changeMap_ = id;
        };
        data.ChangeMap = [this] { trips_.push_back(changeMap_); };
        data.ChangeMapBack = [this] { ++backs_; };
        changeMap_ = UserData::Instance().MapId();
        Views().OpenView<View_SelectMap>(View_SelectMap::kKey, nullptr, ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(View_SelectMap::kKey)) return nullptr;
        view_ = Opened<View_SelectMap>(View_SelectMap::kKey);
        E().RunFrames(5);
        return view_;
    }
    SelectMap_Item& Marker(int32_t id) {
        const auto& list = view_->itemDic().at(id);
        EXPECT_FALSE(list.empty());
        return *list.front().Get();
    }
    MapSmall_Item& Popup() { return *view_->mapTrans.Get(); }
    std::string PathOf(const GameObject& target) {
        return std::string(View_SelectMap::kKey) + "/" + *RelativePath(view_->gameObject(), target);
    }
    void PressMarker(int32_t id) { ASSERT_NO_FATAL_FAILURE(Tap(PathOf(Marker(id).itemBtn()->gameObject()))); }
    float GlobeAngle() { return Wrapped(view_->地图块Trs->GetTransform().LocalEulerAngles().z); }
    // The marker's angle from straight down, as the screen measures it.
    float FromBottom(int32_t id) {
        return View_SelectMap::朝下角度(view_->地图块Trs->GetTransform().Position(),
                                        Marker(id).gameObject().GetTransform().Position());
    }
    Vector2 DragPoint() { return UiInput::CentreOf(*GameObject::FindByName("拖动区")); }
    void Down(Vector2 at) {
        UiInput::Current()->PointerDown(at);
        E().Step();
    }
    void Move(Vector2 to) {
        UiInput::Current()->PointerMove(to);
        E().Step();
    }
    void Up(Vector2 at) {
        UiInput::Current()->PointerUp(at);
        E().Step();
    }

    View_SelectMap* view_ = nullptr;
    std::vector<int32_t> selected_, trips_;
    int32_t changeMap_ = 0;
    int backs_ = 0;
};

TEST_F(SelectMapTest, EveryGroundHasAMarkerInTableOrderAndThoseAboveTheLevelAreGreyAndDead) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(3));
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    const std::vector<Table_Map>& maps = Resources::Instance().table_Maps();
    ASSERT_EQ(view_->itemDic().size(), maps.size());
    // Markers are made in table order under the marker root (after the hidden template).
    std::vector<int32_t> order;
    Transform& root = view_->mapRootParent->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (auto* m = root.GetChild(i).gameObject().GetComponent<SelectMap_Item>(); m && m->gameObject().ActiveSelf())
            order.push_back(m->渔场Id());
    std::vector<int32_t> expected;
    for (const Table_Map& row : maps) expected.push_back(row.tableId);
    EXPECT_EQ(order, expected);

    for (const Table_Map& row : maps) {
        SelectMap_Item& m = Marker(row.tableId);
        const bool locked = row.level > 3;
        SCOPED_TRACE(row.tableId);
        EXPECT_EQ(m.itemBtn()->Interactable(), !locked);
        EXPECT_EQ(m.Mask()->gameObject().ActiveSelf(), locked);
        EXPECT_EQ(m.levelObj()->gameObject().ActiveSelf(), !locked);
        EXPECT_EQ(m.text_Name()->GetColor(), locked ? Color::white() : Color::black());
        EXPECT_EQ(m.text_Name()->GetText(), LocalizationManager::Instance().GetStrByIdNew(row.name));
        EXPECT_EQ(m.text_UnlockLevel()->GetText(), "Lv.<size=50>" + std::to_string(row.level) + "</size>");
        EXPECT_EQ(m.image_Map()->SpriteName(), "IM_map_" + std::to_string(row.tableId));
        EXPECT_EQ(m.被选中了(), row.tableId == UserData::Instance().MapId());
        EXPECT_EQ(m.选中Obj()->gameObject().ActiveSelf(), m.被选中了());
    }

    // A greyed ground cannot be pressed: no selection, no popup.
    EXPECT_FALSE(UiInput::Current()->Press(PathOf(Marker(2).itemBtn()->gameObject())).ok);
    E().RunFor(0.5);
    EXPECT_TRUE(selected_.empty());
    EXPECT_FALSE(Popup().gameObject().ActiveSelf());
}

TEST_F(SelectMapTest, PressingAGroundShowsItsInfoAndEnterStartsATripOnTheLastPressed) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));  // grounds 1, 2 and 9 open
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_FALSE(Popup().gameObject().ActiveSelf()) << "hidden until a ground is pressed";

    ASSERT_NO_FATAL_FAILURE(PressMarker(1));
    E().RunFor(0.4);
    EXPECT_EQ(selected_, std::vector<int32_t>{1});
    MapSmall_Item& p = Popup();
    ASSERT_TRUE(p.gameObject().ActiveSelf());
    const Table_Map& map = *Resources::Instance().GetMapTableFromId(1);
    EXPECT_EQ(p.map_text->GetText(), "青湖");
    EXPECT_EQ(p.map等级txt->GetText(), "lv.1");
    EXPECT_EQ(p.场景人物txt->GetText(), map.场景人物);
    EXPECT_EQ(p.渔场描述txt->GetText(), map.渔场描述);
    EXPECT_EQ(p.mapImg->SpriteName(), "IM_map_1");
    EXPECT_EQ(p.相片img->SpriteName(), "1-青湖人物");
    // The king is the first rare king of the pool: not a plain king (2xxx) nor a rare fish (1xxx).
    const Table_鱼* king = nullptr;
    for (const Table_鱼* f : Resources::Instance().渔场_鱼库dic().at(1))
        if (f->ID >= 3000 && f->ID <= 3999) {
            king = f;
            break;
        }
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(p.fishText->GetText(), king->名称);
    EXPECT_EQ(p.fishImg->SpriteName(), king->图标);
    EXPECT_NEAR(p.弹窗trs->GetTransform().LocalScale().x, 1, 1e-4) << "grown to its size in 0.3 s";

    // Close hides the popup only.
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(p.closeBtn->gameObject())));
    EXPECT_FALSE(p.gameObject().ActiveSelf());
    EXPECT_TRUE(Views().IsOpenedView(View_SelectMap::kKey));

    ASSERT_NO_FATAL_FAILURE(PressMarker(2));
    ASSERT_NO_FATAL_FAILURE(PressMarker(9));
    E().RunFor(0.4);
    EXPECT_EQ(p.map_text->GetText(), "珊瑚海");
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(p.enterBtn->gameObject())));
    E().RunFor(0.2);
    EXPECT_EQ(selected_, (std::vector<int32_t>{1, 2, 9}));
    EXPECT_EQ(trips_, std::vector<int32_t>{9}) << "the trip goes to the second ground pressed";
    EXPECT_EQ(UserData::Instance().IsChangeMap(), 1);
    EXPECT_FALSE(Views().IsOpenedView(View_SelectMap::kKey));
    EXPECT_FALSE(p.gameObject().ActiveSelf());
    EXPECT_EQ(backs_, 0);
}

TEST_F(SelectMapTest, BackLeavesWithoutATripAndKeepsTheGround) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));
    UserData::Instance().SetMapId(2);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(PressMarker(9));
    ASSERT_NO_FATAL_FAILURE(Tap(std::string(View_SelectMap::kKey) + "/button_Back"));
    E().RunFor(0.2);
    EXPECT_EQ(backs_, 1);
    EXPECT_TRUE(trips_.empty());
    EXPECT_EQ(UserData::Instance().MapId(), 2);
    EXPECT_EQ(UserData::Instance().IsChangeMap(), 0);
    EXPECT_FALSE(Views().IsOpenedView(View_SelectMap::kKey));
    EXPECT_FALSE(Popup().gameObject().ActiveSelf()) << "leaving hides the popup";
}

TEST_F(SelectMapTest, OpeningTurnsTheCurrentGroundToTheBottomUnlessItIsAlmostThere) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_NEAR(FromBottom(1), 0, 0.01) << "ground 1 sits at the bottom already";
    E().RunFor(1.2);
    EXPECT_NEAR(GlobeAngle(), 0, 0.01) << "within 5 degrees: no turn";

    // Another current ground a quarter turn away: the next opening brings it down in 1 s.
    Views().CloseView(View_SelectMap::kKey);
    E().RunFor(0.2);
    UserData::Instance().SetMapId(4);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_GT(std::fabs(FromBottom(4)), 5);
    E().RunFor(1.1);
    EXPECT_NEAR(FromBottom(4), 0, 0.5);
    EXPECT_TRUE(Marker(4).被选中了());
    EXPECT_FALSE(Marker(1).被选中了());
    // Reopening gave the old markers back: one per ground again.
    int active = 0;
    Transform& root = view_->mapRootParent->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (root.GetChild(i).gameObject().ActiveSelf()) ++active;
    EXPECT_EQ(active, static_cast<int>(Resources::Instance().table_Maps().size()));
}

TEST_F(SelectMapTest, DraggingTurnsTheGlobeAndAFlingRunsOnUntilANewTouch) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    E().RunFor(1.2);
    // No threshold: the first drag event would otherwise carry the whole travel past it.
    UiInput::Current()->SetDragThreshold(0);
    auto* drag = GameObject::FindByName("拖动区")->GetComponent<地图拖动>();
    ASSERT_NE(drag, nullptr);

    // A slow drag: 3 pixels per event is below the jitter bound, nothing turns, no fling.
    Vector2 at = DragPoint();
    const float start = GlobeAngle();
    Down(at);
    for (int i = 0; i < 20; ++i) Move(at += Vector2{3, 0});
    Up(at);
    E().RunFor(0.5);
    EXPECT_NEAR(GlobeAngle(), start, 0.01);

    // A fling to the right: each event nudges by 20 degrees a second, the last 40 pixels add 40 degrees over 1.2 s.
    at = DragPoint();
    Down(at);
    for (int i = 0; i < 5; ++i) Move(at += Vector2{40, 0});
    const float dragged = GlobeAngle();
    EXPECT_GT(dragged, start) << "rightward turns positive";
    Up(at += Vector2{40, 0});
    EXPECT_TRUE(drag->Flinging());
    const float released = GlobeAngle();
    E().RunFor(0.6);
    EXPECT_TRUE(drag->Flinging()) << "still running halfway";
    E().RunFor(0.7);
    EXPECT_FALSE(drag->Flinging());
    EXPECT_NEAR(Wrapped(GlobeAngle() - released), 40, 0.5);

    // A new touch stops a fling where it stands.
    at = DragPoint();
    Down(at);
    Move(at += Vector2{-40, 0});
    Up(at += Vector2{-40, 0});
    E().RunFor(0.3);
    ASSERT_TRUE(drag->Flinging());
    Down(DragPoint());
    EXPECT_FALSE(drag->Flinging());
    const float stopped = GlobeAngle();
    E().RunFor(1.2);
    EXPECT_NEAR(GlobeAngle(), stopped, 0.01);
    Up(DragPoint());
}

}  // namespace
