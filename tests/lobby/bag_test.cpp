// The bag, opened as its openers do: the grid's order and empty cells, one equipped piece per
// kind kept, the slots, tabs, equipping on the all tab and on a kind tab, a piece on trial,
// the props grid and the named actions of its two shop buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"
#include "lobby/BagEquipment_Info.h"
#include "lobby/Bag_Product_Type.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/View_Bag.h"
#include "tests/lobby/TackleFixture.h"
#include "ui/view/ShopOpenData.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Opens the real bag view over tackle states written to UserData beforehand, then drives it by
// taps and checks both sides: what the grid, slots, tabs and popup show, and what UserData holds
// afterwards. Stored states read 1 for owned and 2 for equipped. States have to be set before
// Open, since the tests rely on the view arranging its cells and equipment while it opens. Open
// fills view_, which the other helpers dereference, so a test checks its result before using them.
class BagTest : public test::TackleTest {
protected:
    // The tab is taken by its position, not by the enum's name: Rod is position 0, the all tab;
    // Reel is 1, rods; Lure is 2, lines; Hook is 4, floats. The kind shown is the position minus
    // one, so the all tab is -1. Returns null when the view does not open in time.
    View_Bag* Open(ShopConfig::Bag_Type tab = ShopConfig::Bag_Type::Rod) {
        ViewBagData data;
        data.back = [this] { ++backs_; };
        data.openCoinShop = [this](ShopConfig::Product_Type_All) { ++shops_; };
        Views().OpenView<View>(View_Bag::kKey, [this, tab](View* v) {
            if (auto* bag = dynamic_cast<View_Bag*>(v)) bag->EquipmentTabType = tab;
            v->SetAction("GOShop", [this] { actions_.push_back("GOShop"); });
            v->SetAction("GO渔具商店", [this] { actions_.push_back("GO渔具商店"); });
        }, ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(View_Bag::kKey)) return nullptr;
        view_ = Opened<View_Bag>(View_Bag::kKey);
        // Lets the grid and its sprites settle, so that cells can be counted and tapped.
        E().RunFor(0.4);
        return view_;
    }
    // Owned cells in grid order as tackle ids, and the number of empty cells after them.
    std::vector<int32_t> Owned() {
        std::vector<int32_t> ids;
        // A cell may carry BagEquipment_Info without a tackle row; it has no id and is left out.
        for (GameObject* g : GridCells())
            if (auto* c = g->GetComponent<BagEquipment_Info>(); c && c->渔具table()) ids.push_back(c->渔具table()->ID);
        return ids;
    }
    int Empties() {
        int n = 0;
        for (GameObject* g : GridCells()) n += g->GetComponent<BagEquipment_Empty>() ? 1 : 0;
        return n;
    }
    int Cells() { return static_cast<int>(GridCells().size()); }
    std::vector<GameObject*> GridCells() {
        std::vector<GameObject*> cells;
        // The grid is reached as the parent of the item bag_Product_Item. Inactive children are
        // skipped, so the counts match what is on screen, and child order is the order shown.
        Transform& grid = *view_->bag_Product_Item->gameObject().GetTransform().Parent();
        for (int i = 0; i < grid.ChildCount(); ++i)
            if (GameObject& g = grid.GetChild(i).gameObject(); g.ActiveSelf()) cells.push_back(&g);
        return cells;
    }
    void TapCell(int32_t id) {
        // Checked first because at() below would throw for a piece without a cell. An assertion in
        // a helper ends only the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_TRUE(view_->当前背包dic().count(id)) << id;
        ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, view_->当前背包dic().at(id)->gameObject())));
        E().RunFor(0.3);
    }
    // Takes the tab's position, 0 being the all tab, not the tackle kind.
    void TapTab(size_t at) { ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, view_->bag_Product_Types()[at]->gameObject()))); }
    Text* Label(size_t tab) {
        // The reference is resolved against the tab itself, not the view, because the label
        // belongs to the tab's own component.
        Bag_Product_Type& t = *view_->bag_Product_Types()[tab].Get();
        return t.text_Name_Select.Get(t);
    }
    Bag详情Panel& Popup() { return *view_->详情Panel.Get(); }
    // Slots are indexed by the kind's number, so the array in the view has to keep the order of
    // 渔具类别.
    Bag已装备Item& Slot(渔具类别 kind) { return *view_->已装备Items[static_cast<size_t>(kind)].Get(*view_); }

    View_Bag* view_ = nullptr;
    int backs_ = 0, shops_ = 0;
    std::vector<std::string> actions_;
};

TEST_F(BagTest, OwnedPiecesComeFirstByLevelCoinBeforeDiamondThenOneEmptyCellPerOtherPiece) {
    UserData& user = UserData::Instance();
    // The ids are given out of order, so the expected order can come only from sorting. False
    // stores a piece as owned but not equipped.
    for (int32_t id : {1103, 1003, 1001, 1010, 1111}) user.设置渔具状态(id, false);
    ASSERT_NE(Open(ShopConfig::Bag_Type::Reel), nullptr) << log_.Dump();  // position 1: the rod tab
    EXPECT_EQ(view_->当前选的类别(), 0);
    // Levels fall 11, 10, 3, 3, 1. The two level-3 rods tie, and the coin rod 1003 goes before the
    // diamond rod 1103.
    EXPECT_EQ(Owned(), (std::vector<int32_t>{1111, 1010, 1003, 1103, 1001}));
    EXPECT_EQ(Empties(), 19) << "24 rods, 5 owned";
    EXPECT_EQ(Cells(), 24);

    TapTab(0);
    EXPECT_EQ(view_->当前选的类别(), -1);
    // Six kinds of 24 pieces each; the five owned rods are still the only filled cells.
    EXPECT_EQ(Cells(), 144);
    EXPECT_EQ(Owned().size(), 5u);
}

TEST_F(BagTest, TwoEquippedRodsKeepTheHigherOneAndTheSlotShowsIt) {
    UserData& user = UserData::Instance();
    // Two equipped pieces of one kind is a state the bag has to repair on opening: 1005 stays at 2
    // and 1002 falls to 1 in UserData, not just on screen.
    user.设置渔具状态(1002, true);
    user.设置渔具状态(1005, true);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_EQ(view_->当前选的类别(), -1) << "position 0 is the all tab";
    EXPECT_EQ(State(1005), 2);
    EXPECT_EQ(State(1002), 1) << "stored as owned only";
    ASSERT_NE(Slot(渔具类别::鱼竿).渔具table(), nullptr);
    EXPECT_EQ(Slot(渔具类别::鱼竿).渔具table()->ID, 1005);
    EXPECT_TRUE(view_->当前背包dic().at(1005)->已装备());
    BagEquipment_Info& cell = *view_->当前背包dic().at(1005).Get();
    // Checks the visible mark as well as the cell's flag, since the two could drift apart.
    EXPECT_TRUE(cell.已装备obj.Get(cell)->gameObject().ActiveSelf());
    EXPECT_FALSE(view_->当前背包dic().at(1002)->已装备());
}

TEST_F(BagTest, EquippingAReelOnTheAllTabLeavesTheRod) {
    UserData& user = UserData::Instance();
    user.设置渔具状态(1003, true);
    user.设置渔具状态(3001, true);
    user.设置渔具状态(3002, false);
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    // The all tab holds cells of different kinds together, so equipping must clear marks by kind:
    // reel 3001 loses its mark while rod 1003 keeps it.
    ASSERT_NO_FATAL_FAILURE(TapCell(3002));
    EXPECT_EQ(Popup().按钮txt->GetText(), "装备");
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Popup().按钮->gameObject())));
    EXPECT_EQ(State(3002), 2);
    EXPECT_EQ(State(3001), 1);
    EXPECT_EQ(State(1003), 2) << "the rod stays equipped";
    EXPECT_TRUE(view_->当前背包dic().at(1003)->已装备());
    EXPECT_EQ(Slot(渔具类别::渔轮).渔具table()->ID, 3002);
    EXPECT_EQ(Slot(渔具类别::鱼竿).渔具table()->ID, 1003);

    // The equipped piece's popup cannot equip again, and the slot opens it too.
    ASSERT_NO_FATAL_FAILURE(TapCell(3002));
    EXPECT_EQ(Popup().按钮txt->GetText(), "已装备");
    EXPECT_FALSE(Popup().按钮->Interactable());
    // Hidden by hand, because a disabled button does not close the popup, and the check further
    // down has to prove that the slot opened it again.
    Popup().gameObject().SetActive(false);
    // Called directly, past the disabled button: equipping a piece that is already equipped leaves
    // it at 2 and does not toggle it off.
    view_->装备渔具(3002);
    EXPECT_EQ(State(3002), 2);
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Slot(渔具类别::鱼竿).gameObject())));
    E().RunFor(0.3);
    EXPECT_TRUE(Popup().gameObject().ActiveSelf());
    EXPECT_EQ(Popup().名称txt->GetText(), Row(1003).名称);
}

// Opened from a folder that cannot see the bag's class: the tab comes with the open data.
TEST_F(BagTest, OnAKindTabEquippingMarksOnlyTheChosenCell) {
    UserData& user = UserData::Instance();
    // Only 2001 starts equipped; 2004 and 2104 are owned.
    for (int32_t id : {2001, 2004, 2104}) user.设置渔具状态(id, id == 2001);
    ViewBagData data;
    data.EquipmentTabType = ShopConfig::Bag_Type::Lure;  // position 2: lines
    // No callback is passed, so the open data is the only thing that can choose the tab here.
    Views().OpenView<View>(View_Bag::kKey, nullptr, ViewGroup::Overlay, std::move(data));
    ASSERT_TRUE(RunUntilOpen(View_Bag::kKey)) << log_.Dump();
    view_ = Opened<View_Bag>(View_Bag::kKey);
    E().RunFor(0.4);
    ASSERT_EQ(view_->当前选的类别(), 1);
    view_->装备渔具(2104);
    EXPECT_EQ(State(2104), 2);
    // 2004 was never equipped and must stay at 1, while 2001 drops from 2 to 1.
    EXPECT_EQ(State(2004), 1);
    EXPECT_EQ(State(2001), 1);
    EXPECT_EQ(Slot(渔具类别::鱼线).渔具table()->ID, 2104);
}

TEST_F(BagTest, TabsSelectOnceAndColourTheirLabels) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    const auto& tabs = view_->bag_Product_Types();
    ASSERT_EQ(tabs.size(), 7u);
    const char* names[] = {"全部", "鱼竿", "鱼线", "渔轮", "浮漂", "鱼钩", "鱼饵"};
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(Label(i)->GetText(), names[i]);
        // Runs from -1 for the all tab to 5 for bait, the same numbering that 当前选的类别 reports.
        EXPECT_EQ(tabs[i]->背包类型(), static_cast<int32_t>(i) - 1);
    }
    // In bytes this is 121, 74, 0. The selected tab's label has this colour and an unselected one
    // is white.
    const Color brown{0.4745098f, 0.2901961f, 0, 1};
    EXPECT_EQ(Label(0)->GetColor(), brown);
    TapTab(3);
    EXPECT_EQ(view_->当前选的类别(), 2);
    EXPECT_EQ(Label(3)->GetColor(), brown);
    EXPECT_EQ(Label(0)->GetColor(), Color::white());
    EXPECT_FALSE(tabs[0]->toggle_Select.Get(*tabs[0].Get())->IsOn());
    EXPECT_TRUE(tabs[3]->isSelect);
    // The reel tab alone: 24 cells, owned or empty, against 144 on the all tab.
    EXPECT_EQ(Cells(), 24);

    // A second tap on the selected tab keeps it selected, as a tab group would.
    TapTab(3);
    EXPECT_TRUE(tabs[3]->isSelect);
    EXPECT_TRUE(tabs[3]->toggle_Select.Get(*tabs[3].Get())->IsOn());
    EXPECT_EQ(Label(3)->GetColor(), brown);
    EXPECT_EQ(view_->当前选的类别(), 2);
    EXPECT_EQ(Cells(), 24);
}

TEST_F(BagTest, APieceOnTrialOpensAsOnTrialAndASlotWithoutACellOpensNothing) {
    UserData& user = UserData::Instance();
    user.Set高级渔具套装剩余体验次数(2);
    // The rod is only on trial and was not set as owned, yet it takes the rod slot.
    user.设置体验渔具状态(1105, true);
    ASSERT_NE(Open(ShopConfig::Bag_Type::Hook), nullptr) << log_.Dump();  // position 4: floats
    ASSERT_EQ(Slot(渔具类别::鱼竿).渔具table()->ID, 1105);
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Slot(渔具类别::鱼竿).gameObject())));
    E().RunFor(0.3);
    EXPECT_TRUE(Popup().gameObject().ActiveSelf());
    // A trial has its own word, distinct from 已装备, and its button is off, so a trial piece cannot
    // be equipped from here.
    EXPECT_EQ(Popup().按钮txt->GetText(), "体验中");
    EXPECT_FALSE(Popup().按钮->Interactable());

    // The starter reel is not owned, so the grid has no cell for it.
    Popup().gameObject().SetActive(false);
    // The slot does show a reel, but its popup is opened through the grid cell of the same piece;
    // without that cell the tap does nothing.
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Slot(渔具类别::渔轮).gameObject())));
    E().RunFor(0.3);
    EXPECT_FALSE(Popup().gameObject().ActiveSelf());
}

TEST_F(BagTest, PropsFillThirtyCellsAndTheShopButtonsRunTheirActions) {
    UserData& user = UserData::Instance();
    user.SetCoinPropCount(2);
    // A prop with count 0 gets no cell, so two of the thirty cells are filled and 28 stay empty.
    user.SetEXPPropCount(0);
    user.SetBigFishPropCount(1);
    user.设置渔具状态(1003, true);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, view_->道具btn->gameObject())));
    E().RunFor(0.3);
    EXPECT_EQ(Cells(), 30);
    EXPECT_EQ(Empties(), 28);
    EXPECT_TRUE(view_->当前背包dic().empty()) << "no tackle cell is left to equip";
    std::vector<std::string> counts;
    for (GameObject* g : GridCells())
        if (auto* c = g->GetComponent<BagEquipment_Info>())
            counts.push_back(c->名称txt.Get(*c)->GetText() + c->iconImg.Get(*c)->SpriteName());
    // Each entry joins the count text and the icon's sprite name: two coin props give
    // "x2CoinProp", and the single big fish prop uses the icon TimeProp.
    EXPECT_EQ(counts, (std::vector<std::string>{"x2CoinProp", "x1TimeProp"}));
    // Tab 0 never lost its selection while the props were shown, so a tap on an already selected
    // tab still has to rebuild the tackle grid.
    TapTab(0);  // the tab that was selected before the props
    EXPECT_EQ(Cells(), 144);
    EXPECT_TRUE(view_->当前背包dic().count(1003));

    Tap(PathOf(*view_, view_->goShop_Btn->gameObject()));
    Tap(PathOf(*view_, view_->go渔具商店Btn->gameObject()));
    // Each button runs the action registered under its name in Open, once and in the order tapped.
    EXPECT_EQ(actions_, (std::vector<std::string>{"GOShop", "GO渔具商店"}));
    // The top bar's button goes through openCoinShop of the open data instead, which here only
    // counts its calls.
    Tap(std::string(View_Bag::kKey) + "/UserInfor/btn_DiamondShop");
    E().RunFor(0.3);  // the button's spring
    EXPECT_EQ(shops_, 1);
}

}  // namespace
