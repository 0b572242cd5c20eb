// The aquarium screen opened as its state opens it: the slot list and the add cell, the area
// toggles, the expansion's refusals, the detail panel and the sale, which pays the values
// stored with the fish, once per fish, and never loses its coins to a screen closed first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/input/UiInput.h"
#include "lobby/UserInfor.h"
#include "results/AquariumFish_Add.h"
#include "results/AquariumFish_Info.h"
#include "results/AquariumFish_Null.h"
#include "results/View_Aquarium.h"
#include "results/水族馆_鱼详情Panel.h"
#include "results/水族馆切换toggle.h"
#include "results/水族馆扩展格Panel.h"
#include "tests/results/ResultsFixture.h"

using namespace engine;

namespace {

// The tests lean on two facts about this pair: 101 sorts before 1101, so this fish takes the
// earlier cell, and only the second one shows the rare icon.
constexpr int32_t kCommon = 101;
constexpr int32_t kRare = 1101;

// Each test fills the UserData singleton through Keep and the setters, calls Open, then drives the
// screen and compares its cells with the store. Toggle, Panel, FishCells and SubTitle dereference
// view_ unchecked, so a test must first assert that Open returned a view.
class AquariumViewTest : public test::ResultsTest {
protected:
    // UserData is a singleton, so fish, slots and balances would carry over from one test to the
    // next. Clearing them here lets the tests compare coins, diamonds and cell counts with
    // absolute numbers.
    void SetUp() override {
        ResultsTest::SetUp();
        UserData& user = U();
        user.水族馆鱼Dic.clear();
        // Five slots in every area is the base for the later figures: one kept fish reads "1/5",
        // leaves four empty cells, and the first expansion is priced for 5.
        for (int32_t a = 0; a < 渔场地图区域Count; ++a) user.设置水族箱最大鱼数(static_cast<渔场地图区域>(a), 5);
        // A map id is not the area's index plus one: id 1 selects area 0 here, while the toggle
        // test below sets id 4 and lands in area 4.
        user.SetMapId(1);  // area 0
        user.SetCoinCount(0);
        user.SetDiamondCount(0);
    }
    static UserData& U() { return UserData::Instance(); }
    // A kept fish of area `area`, worth what it was stored with.
    static UserData::AquariumFish Keep(渔场地图区域 area, int32_t fishId, int32_t coins, int32_t diamonds = 0,
                                       int32_t grade = 3, float grams = 2340) {
        auto fish = std::make_shared<水族馆鱼信息类>();
        fish->所在馆 = area;
        fish->鱼Id = fishId;
        fish->评分等级 = static_cast<钓鱼评级>(grade);
        fish->重量 = grams;
        fish->长度 = 40;
        fish->售卖金币 = coins;
        fish->售卖钻石 = diamonds;
        // The store and the caller share this one record, so a test can compare a cell's 鱼信息 with
        // the returned pointer by identity. An open screen shows the fish only after its list is
        // rebuilt, for example by On切换水族馆.
        U().水族馆鱼Dic[area].push_back(fish);
        return fish;
    }
    // Opens the screen as the aquarium state does, counting the rebuilds it asks for.
    View_Aquarium* Open() {
        ViewAquariumData data;
        data.back = [this] { ++backs_; };
        data.openShop = [](ShopConfig::Product_Type_All) {};
        // The rebuild action is registered inside the open callback because the first request
        // comes during opening. Registered after Open returned, it would miss that one, and the
        // area test could not find its single 4 in rebuilds_.
        Views().OpenView<View_Aquarium>(View_Aquarium::kKey, [this](View_Aquarium* v) {
            if (v) v->SetAction<int32_t>(View_Aquarium::k重新生成水族馆鱼模型, [this](int32_t area) { rebuilds_.push_back(area); });
        }, ViewGroup::Overlay, data);
        // On a failed open view_ keeps its old value and the caller gets null, which the tests
        // turn into a stop with the log printed.
        if (!RunUntilOpen(View_Aquarium::kKey)) return nullptr;
        E().RunFor(0.4);  // the opening animation
        view_ = Opened<View_Aquarium>(View_Aquarium::kKey);
        return view_;
    }
    // Cells come out in the iteration order of 鱼itemDic, and dead references are skipped. Take the
    // pointers anew after a sale or an area switch, since both rebuild the list.
    std::vector<AquariumFish_Info*> FishCells() const {
        std::vector<AquariumFish_Info*> out;
        for (const auto& [slot, cell] : view_->鱼itemDic)
            if (AquariumFish_Info* c = cell.Get()) out.push_back(c);
        return out;
    }
    // The area number is used directly as the index; at() throws on an area without a toggle
    // instead of reading past the end.
    水族馆切换toggle& Toggle(int32_t area) { return *view_->水族馆切换toggles.at(static_cast<size_t>(area)).Get(); }
    水族馆_鱼详情Panel& Panel() { return *view_->鱼详情panel.Get(); }
    // Gives an empty string while userInfor is unset. The static_cast is unchecked, so the view's
    // userInfor must really hold a UserInfor.
    std::string SubTitle() { return view_->userInfor.Get() ? static_cast<UserInfor*>(view_->userInfor.Get())->text_SubTitle->GetText() : ""; }

    View_Aquarium* view_ = nullptr;
    // One entry per request, holding the area asked for, so a test can check how many rebuilds
    // happened as well as their order.
    std::vector<int32_t> rebuilds_;
    int backs_ = 0;
};

// --- the slot list ---------------------------------------------------------------------------

TEST_F(AquariumViewTest, SlotsEmptyCellsAndTheAddCellFollowTheSlotsTheLevelAndTheCap) {
    // In each row empty is slots minus kept, for example 12 - 3 = 9. The fields usable and addText
    // are read only when add is true.
    struct Case {
        const char* what;
        uint16_t level;
        int32_t slots, kept;
        size_t empty;
        bool add, usable;
        std::string addText;
    };
    const Case cases[] = {
        {"a new player", 1, 5, 0, 5, true, false, "lv.5解锁"},
        {"a new player at level 5", 5, 5, 0, 5, true, true, "lv.5解锁"},
        {"12 slots at level 11", 11, 12, 3, 9, true, false, "lv.12解锁"},
        {"the cap of area 0", 40, 56, 2, 54, false, false, ""},
    };
    // The screen is opened once for all the rows; each row changes the store and has the same
    // screen rebuild itself.
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(c.level);
        // Without this the fish of the previous row would still count as kept and the number of
        // empty cells would be off.
        U().水族馆鱼Dic.clear();
        U().设置水族箱最大鱼数(渔场地图区域::东亚, c.slots);
        for (int32_t i = 0; i < c.kept; ++i) Keep(渔场地图区域::东亚, i % 2 ? kRare : kCommon, 10);
        // Area 0 is already selected, yet a direct call still rebuilds the list from the store. A
        // press on the selected toggle would not, as the area test shows.
        view_->On切换水族馆(0);
        EXPECT_EQ(view_->鱼itemDic.size(), static_cast<size_t>(c.kept));
        EXPECT_EQ(view_->NullCells().size(), c.empty);
        ASSERT_EQ(view_->AddCell() != nullptr, c.add);
        // At the cap there is no add cell, so the checks below would dereference null.
        if (!c.add) continue;
        AquariumFish_Add& add = *view_->AddCell();
        EXPECT_EQ(add.Usable(), c.usable);
        EXPECT_EQ(add.加号obj.Get(add)->gameObject().ActiveSelf(), c.usable);
        EXPECT_EQ(add.锁obj.Get(add)->gameObject().ActiveSelf(), !c.usable);
        EXPECT_EQ(add.解锁等级txt.Get(add)->GetText(), c.addText);
        EXPECT_EQ(add.transform().GetSiblingIndex(), add.transform().Parent()->ChildCount() - 1) << "the add cell is last";
    }
}

TEST_F(AquariumViewTest, FishCellsComeInFishIdOrderWithNameWeightAndTheirStampUpToGradeNine) {
    // The rare fish is stored first on purpose: only sorting by fish id, not the order of storing,
    // can put it in the second cell. Its 1234 grams must read "1.2 kg".
    Keep(渔场地图区域::东亚, kRare, 10, 0, 9, 1234);  // a perfect catch grades 9
    Keep(渔场地图区域::东亚, kCommon, 10, 0, 2, 800);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    E().RunFrames(6);  // the pictures
    std::vector<AquariumFish_Info*> cells = FishCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->鱼信息->鱼Id, kCommon);
    EXPECT_EQ(cells[1]->鱼信息->鱼Id, kRare);
    EXPECT_EQ(cells[1]->鱼名txt.Get(*cells[1])->GetText(), Resources::Instance().GetFishTableFromFishId(kRare)->名称);
    EXPECT_EQ(cells[1]->鱼重txt.Get(*cells[1])->GetText(), "1.2 kg");
    EXPECT_TRUE(cells[1]->稀有iconObj.Get(*cells[1])->gameObject().ActiveSelf());
    EXPECT_FALSE(cells[0]->稀有iconObj.Get(*cells[0])->gameObject().ActiveSelf());
    EXPECT_EQ(cells[1]->评级img.Get(*cells[1])->SpriteName(), "钓鱼评级-9");
    EXPECT_EQ(cells[0]->评级img.Get(*cells[0])->SpriteName(), "钓鱼评级-2");

    Press(*view_, cells[1]->gameObject());
    E().RunFrames(6);
    ASSERT_TRUE(Panel().gameObject().ActiveSelf());
    EXPECT_EQ(Panel().评级img->SpriteName(), "钓鱼评级-9") << "the panel shows the same stamp";
    // ItemId is the slot of the pressed cell, here the second one, not the fish's id.
    EXPECT_EQ(Panel().ItemId, 1);
}

// Records that come back from the store odd are left out of the list, never shown or sold.
TEST_F(AquariumViewTest, RecordsOfAnUnknownFishAnotherAreaOrAGradeOutOfRangeAreLeftOutWithALogLine) {
    // The text in why does double duty: it names the case and must also appear in the log when the
    // record is left out.
    struct Case {
        const char* why;
        int32_t fishId, hall, grade;
    };
    const Case cases[] = {
        {"an unknown fish", 999999, 0, 3},
        {"another area's record", kCommon, 3, 3},
        {"a grade out of range", kCommon, 0, 42},
        {"a grade out of range", kCommon, 0, -1},
    };
    const UserData::AquariumFish good = Keep(渔场地图区域::东亚, kRare, 10);
    for (const Case& c : cases) {
        // Copying the good record leaves good itself untouched and makes each odd one differ in a
        // single respect, so nothing else can be the reason it is dropped.
        auto odd = std::make_shared<水族馆鱼信息类>(*good);
        odd->鱼Id = c.fishId;
        odd->所在馆 = static_cast<渔场地图区域>(c.hall);
        odd->评分等级 = static_cast<钓鱼评级>(c.grade);
        U().水族馆鱼Dic[渔场地图区域::东亚].push_back(odd);
    }
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    for (const Case& c : cases) EXPECT_TRUE(log_.Contains(c.why)) << c.why;
    ASSERT_EQ(view_->鱼itemDic.size(), 1u);
    EXPECT_EQ(view_->鱼itemDic.at(0)->鱼信息, good);
    // Five slots minus the one fish shown: the records left out take up no slot.
    EXPECT_EQ(view_->NullCells().size(), 4u);
    EXPECT_EQ(U().水族馆鱼Dic[渔场地图区域::东亚].size(), 5u) << "the store keeps them";
}

// --- areas -----------------------------------------------------------------------------------

TEST_F(AquariumViewTest, TheCurrentAreaIsSelectedEvenLockedAndLockedTogglesTellTheirLevel) {
    U().SetMapId(4);  // area 4, unlocked at level 20
    // Level 5 is enough for area 1 but not for area 4, so one screen shows both an open and a
    // locked toggle.
    SetLevel(5);
    Keep(渔场地图区域::东南亚, kCommon, 10);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_EQ(view_->当前选中的水族馆, 4);
    EXPECT_EQ(rebuilds_, std::vector<int32_t>{4});
    EXPECT_EQ(SubTitle(), TextOf(4323104));
    EXPECT_TRUE(Toggle(4).toggle->IsOn());
    EXPECT_FALSE(Toggle(4).toggle->IsInteractable());
    EXPECT_EQ(Toggle(4).解锁等级txt->GetText(), "在20级解锁");
    EXPECT_TRUE(Toggle(4).未解锁obj->ActiveSelf());
    EXPECT_FALSE(Toggle(4).已收集slider->gameObject().ActiveSelf());
    EXPECT_FALSE(Toggle(1).解锁等级txt->gameObject().ActiveSelf()) << "area 1 opens at level 5";
    EXPECT_EQ(Toggle(1).已收集txt->GetText(), "1/5");
    EXPECT_EQ(Toggle(4).名称txt->GetText(), TextOf(4323104)) << "a locked area still names itself";
    EXPECT_FLOAT_EQ(Toggle(1).已收集slider->Value(), 0.2f);
    EXPECT_TRUE(Toggle(1).反check->ActiveSelf());
    // Open has already run 0.4 s, so this brings the total to 0.6 s and the scroll has come to
    // rest. Area 4 of 0..8 then sits at 4 / 8 = 0.5.
    E().RunFor(0.2);  // the toggle scroll takes 0.5 s
    EXPECT_NEAR(view_->切换toggleScroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f) << "area 4 of 0..8";

    Press(*view_, Toggle(1).gameObject());
    EXPECT_EQ(view_->当前选中的水族馆, 1);
    EXPECT_EQ(rebuilds_, (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(SubTitle(), TextOf(4323101));
    EXPECT_EQ(view_->鱼itemDic.size(), 1u);
    EXPECT_FALSE(Toggle(4).toggle->IsOn());
    Press(*view_, Toggle(1).gameObject());
    EXPECT_TRUE(Toggle(1).toggle->IsOn()) << "a press on the selected toggle keeps it on";
    EXPECT_EQ(rebuilds_.size(), 2u);
}

// --- expansion -------------------------------------------------------------------------------

TEST_F(AquariumViewTest, AnExpansionChecksTheCoinsFirstThenTheCapAndPaysOnlyWhenItAdds) {
    SetLevel(40);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    const int32_t price = U().扩展水族箱花费金币(5);
    // One coin short, the closest amount that must still be refused.
    U().SetCoinCount(price - 1);
    ASSERT_NE(view_->AddCell(), nullptr);
    Press(*view_, view_->AddCell()->gameObject());
    ASSERT_TRUE(view_->扩展格Panel->gameObject().ActiveSelf()) << "the add cell opens the offer";
    EXPECT_EQ(view_->扩展格Panel->花费txt->GetText(), std::to_string(price));
    view_->当确定扩展格子(price);
    EXPECT_EQ(Message(), "金币不足");
    // Closed so that the next Message() reads the new text and not this one.
    CloseMessage();
    EXPECT_EQ(U().CoinCount(), price - 1);
    EXPECT_EQ(U().获取水族箱最大鱼数(渔场地图区域::东亚), 5);

    U().SetCoinCount(price);
    view_->当确定扩展格子(price);
    EXPECT_EQ(Message(), "扩展成功");
    CloseMessage();
    EXPECT_EQ(U().CoinCount(), 0);
    EXPECT_EQ(U().获取水族箱最大鱼数(渔场地图区域::东亚), 6);
    EXPECT_EQ(view_->NullCells().size(), 6u);
    EXPECT_EQ(Toggle(0).已收集txt->GetText(), "0/6");

    // At the cap, with coins enough (a free video would pay 0): nothing changes.
    U().设置水族箱最大鱼数(渔场地图区域::东亚, 56);
    U().SetCoinCount(1000000);
    // A price of 0 passes the coin check whatever the balance, so only the cap can refuse here.
    view_->当确定扩展格子(0);
    EXPECT_EQ(Message(), "格子已达上限");
    EXPECT_EQ(U().CoinCount(), 1000000);
    EXPECT_EQ(U().获取水族箱最大鱼数(渔场地图区域::东亚), 56);
}

// --- the sale --------------------------------------------------------------------------------

TEST_F(AquariumViewTest, ASalePaysTheStoredValuesDiamondsAtOnceCoinsOnArrivalAndADoubleTapSellsOne) {
    // Worth what was stored when kept, not what the fish's row would give now.
    Keep(渔场地图区域::东亚, kCommon, 321, 7);
    // Same fish id but other values, so the amounts alone tell which of the two was sold.
    Keep(渔场地图区域::东亚, kCommon, 50, 0);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    std::vector<AquariumFish_Info*> cells = FishCells();
    ASSERT_EQ(cells.size(), 2u);
    // Holding the shared record keeps it alive after the sale removes it from the store; it is
    // needed below to try selling it a second time.
    const UserData::AquariumFish first = cells[0]->鱼信息;
    ASSERT_EQ(first->售卖金币, 321);
    // Drops the request made by opening, so that the list afterwards holds the sale's rebuild
    // alone.
    rebuilds_.clear();

    Press(*view_, cells[0]->gameObject());
    E().RunFor(0.3);
    const std::string sell = View_Aquarium::kKey + std::string("/水族馆_鱼详情Panel/详情bg/卖鱼btn");
    Tap(sell);
    // While the panel scales out: the button is off, and a press that gets through anyway
    // names the fish already sold, not the one that moved into its slot.
    EXPECT_FALSE(UiInput::Current()->Press(sell).ok) << "the sell button is off after the first press";
    Panel().卖鱼按钮点击();
    EXPECT_EQ(U().DiamondCount(), 7) << "diamonds at once";
    EXPECT_EQ(U().CoinCount(), 0) << "coins with the first coin's arrival";
    EXPECT_EQ(U().GetAquariumFishInfos(渔场地图区域::东亚).size(), 1u) << "one fish sold";
    EXPECT_EQ(view_->鱼itemDic.size(), 1u);
    EXPECT_EQ(view_->鱼itemDic.at(0)->鱼信息->售卖金币, 50) << "the other fish moved up; it was not sold";
    EXPECT_EQ(Toggle(0).已收集txt->GetText(), "1/5");
    EXPECT_EQ(rebuilds_, std::vector<int32_t>{0});
    E().RunFor(2.5);
    EXPECT_EQ(U().CoinCount(), 321);

    // The record itself decides: sold again, or no longer kept, it pays nothing.
    view_->当鱼被卖时(first);
    EXPECT_EQ(U().CoinCount(), 321);
    EXPECT_EQ(U().DiamondCount(), 7);
    // A refused sale returns without asking for a rebuild, so the count stays at the one from the
    // real sale.
    EXPECT_EQ(rebuilds_.size(), 1u);

    // The last fish: only empty cells are left.
    view_->当鱼被卖时(view_->鱼itemDic.at(0)->鱼信息);
    EXPECT_TRUE(view_->鱼itemDic.empty());
    EXPECT_EQ(view_->NullCells().size(), 5u);
    EXPECT_TRUE(U().GetAquariumFishInfos(渔场地图区域::东亚).empty());
}

TEST_F(AquariumViewTest, CoinsStillFlyingWhenTheScreenClosesAreCreditedOnceThen) {
    Keep(渔场地图区域::东亚, kCommon, 200);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // Calls the sale handler directly, without the detail panel, so the screen can be closed while
    // the coins are still on their way.
    view_->当鱼被卖时(FishCells().at(0)->鱼信息);
    EXPECT_EQ(U().CoinCount(), 0);
    view_->OnBack();
    E().RunFrames(3);
    EXPECT_FALSE(Views().IsOpenedView(View_Aquarium::kKey));
    EXPECT_EQ(U().CoinCount(), 200) << "leaving first loses nothing";
    // Longer than the 2.5 s within which the sale test sees its coins arrive, so a second credit
    // would show up as 400.
    E().RunFor(3);
    EXPECT_EQ(U().CoinCount(), 200) << "the arrival later credits nothing more";
}

}  // namespace
