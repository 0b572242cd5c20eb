// The tackle shop, opened as its openers do: rows by set level with their ids, locks and owned
// counts, the scroll to the highest owned level, the set details, buying a piece and its
// failures, two quick openings of the details, and the coin shop's preview.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/View_渔具商店.h"
#include "lobby/渔具套装_Item.h"
#include "lobby/渔具套装详情.h"
#include "tests/lobby/TackleFixture.h"
#include "ui/view/ShopOpenData.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Open fills view_, and the row, card and details helpers reach their objects through it, so it
// comes first in each test. From there the path is that of a player: OpenSet shows a set's
// details, OpenPiece the popup of one piece in them, and PressBuy presses that popup's button.
// Each step relies on the one before it.
class TackleShopTest : public test::TackleTest {
protected:
    View_渔具商店* Open() {
        View_渔具商店Data data;
        // The callbacks only count their calls, so the tests can check the hand-over without a
        // real coin shop or opener behind the view.
        data.back = [this] { ++backs_; };
        data.openCoinShop = [this](ShopConfig::Product_Type_All) { ++shops_; };
        Views().OpenView<View>(View_渔具商店::kKey, nullptr, ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(View_渔具商店::kKey)) return nullptr;
        view_ = Opened<View_渔具商店>(View_渔具商店::kKey);
        E().RunFor(0.6);  // the scroll and the row pictures
        return view_;
    }
    // The rows under the list, first child first.
    std::vector<渔具套装_Item*> Rows() {
        std::vector<渔具套装_Item*> rows;
        Transform& content = view_->content_渔具套装->GetTransform();
        // Inactive children and children without the row component are left out, so front() and
        // back() are rows the player can see.
        for (int i = 0; i < content.ChildCount(); ++i)
            if (auto* r = content.GetChild(i).gameObject().GetComponent<渔具套装_Item>(); r && r->gameObject().ActiveSelf())
                rows.push_back(r);
        return rows;
    }
    // Looks the row up by its level, so callers do not depend on the reversed child order. A
    // missing level throws because the function returns a reference and cannot use ASSERT; gtest
    // reports the exception as a failure of the test.
    渔具套装_Item& RowOf(int32_t lv) {
        for (渔具套装_Item* r : Rows())
            if (r->等级() == lv) return *r;
        throw std::out_of_range("no row of level " + std::to_string(lv));
    }
    // A UiRef is resolved against the component that holds it, hence the Get(row). Any currency
    // other than diamonds selects the coin card.
    套装Item数据Ui& Card(int32_t lv, 货币类型 t) {
        渔具套装_Item& row = RowOf(lv);
        return *(t == 货币类型::钻石 ? row.钻石套装ui : row.金币套装ui).Get(row);
    }
    // The view has a single details panel, which all sets share; opening another set refills this
    // same object.
    渔具套装详情& Details() { return *view_->套装详情面板.Get(); }
    // Finds the entry by its kind, so the tests do not rely on the order of the entries in the
    // panel.
    套装渔具显示Ui物体& Piece(渔具类别 kind) {
        for (const UiRef<套装渔具显示Ui物体>& p : Details().渔具uiObjs)
            if (p.Get(Details())->类别 == kind) return *p.Get(Details());
        throw std::out_of_range("no piece entry");
    }
    // The card's text in the form owned/total, for example "1/6".
    std::string Count(int32_t lv, 货币类型 t) {
        套装Item数据Ui& card = Card(lv, t);
        return card.收集数txt.Get(card)->GetText();
    }
    Bag详情Panel& Popup() { return *Details().渔具详情Panel.Get(); }
    // Opens the set of level `lv` (by a tap on its card when asked) and waits for the details.
    void OpenSet(int32_t lv, 货币类型 t, bool tap = false) {
        套装Item数据Ui* card = &Card(lv, t);
        if (tap) {
            ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, card->gameObject())));
        } else {
            // The row takes an index for the set: 1 opens the diamond set, 0 the coin set.
            RowOf(lv).打开套装详情(t == 货币类型::钻石 ? 1 : 0);
        }
        // The details become active only after the set has loaded, so frames are run until then,
        // for up to 2 seconds.
        ASSERT_TRUE(E().RunUntil([&] { return Details().gameObject().ActiveSelf(); }, 2)) << log_.Dump();
        E().RunFor(0.3);
    }
    // Needs the details of a set on screen, because the tap goes to the button inside that piece's
    // entry.
    void OpenPiece(渔具类别 kind) {
        ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Piece(kind).详情btn->gameObject())));
        E().RunFor(0.3);
    }
    void PressBuy() { ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Popup().按钮->gameObject()))); }
    // An empty reference counts as not shown, so a check never dereferences null.
    static bool Shown(const Ref<GameObject>& g) { return g.Get() && g->ActiveSelf(); }
    template <class T>
    static bool Shown(const UiRef<T>& r, const Component& owner) {
        // The same test for a UiRef, which needs its owner to find the component.
        T* c = r.Get(owner);
        return c && c->gameObject().ActiveSelf();
    }

    View_渔具商店* view_ = nullptr;
    int backs_ = 0, shops_ = 0;
};

TEST_F(TackleShopTest, OneRowPerLevelWithItsSetsIdsAndLocks) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(1));
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    const std::vector<渔具套装_Item*> rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front()->等级(), 12) << "the last level is the first child";
    EXPECT_EQ(rows.back()->等级(), 1);
    // The ids follow kind * 1000 + level, with 100 more for diamond sets: 1003 is the rod (kind 1)
    // of coin level 3, and 3112 the reel (kind 3) of diamond level 12.
    EXPECT_EQ(RowOf(3).金币套装数据dic().at(渔具类别::鱼竿).ID, 1003);
    EXPECT_EQ(RowOf(12).钻石套装数据dic().at(渔具类别::渔轮).ID, 3112);
    EXPECT_EQ(RowOf(5).钻石套装数据dic().size(), 6u);

    套装Item数据Ui& locked = Card(5, 货币类型::金币);
    // A set's level is not the player level that unlocks it: set level 5 opens at player level 17,
    // and both the row and the card show the 17.
    EXPECT_EQ(RowOf(5).等级txt.Get(RowOf(5))->GetText(), "17") << "the row names its unlock level";
    EXPECT_EQ(locked.解锁等级txt.Get(locked)->GetText(), "lv.17解锁");
    EXPECT_TRUE(Shown(locked.锁定obj, locked) && Shown(locked.锁定maskObj, locked));
    // A locked card shows its lock in place of the progress slider; the open card below has it the
    // other way round.
    EXPECT_FALSE(Shown(locked.已收集slider, locked));
    EXPECT_EQ(locked.套装图img.Get(locked)->SpriteName(), "5级金币-渔具-小");
    // The picture lists follow the order of the kinds, counted from 0: index 0 is the rod and
    // index 2 the reel.
    EXPECT_EQ(locked.渔具imgs[2].Get(locked)->SpriteName(), "5级金币_渔轮");
    EXPECT_EQ(locked.渔具底imgs[0].Get(locked)->SpriteName(), "渔具底板-紫");

    套装Item数据Ui& open = Card(1, 货币类型::金币);
    EXPECT_FALSE(Shown(open.锁定obj, open));
    EXPECT_EQ(open.收集数txt.Get(open)->GetText(), "0/6");
    EXPECT_TRUE(Shown(open.已收集slider, open));
    EXPECT_FALSE(Shown(open.全收集obj, open));
    EXPECT_FALSE(Details().gameObject().ActiveSelf()) << "the details are hidden on opening";
    // Position 0 is the bottom of the list, where level 1 sits as the last child; position 1 is
    // the top.
    EXPECT_NEAR(view_->scrollRect_渔具套装->VerticalNormalizedPosition(), 0, 1e-3) << "nothing owned: level 1 shows";
}

TEST_F(TackleShopTest, ScrollsToTheHighestOwnedLevelAndASingleLevelStaysAtTheTop) {
    // Passing false makes the piece owned but not equipped, while the level-2 rod below is
    // equipped. The scroll must go by the highest owned level, 5, and not by what is equipped.
    UserData::Instance().设置渔具状态(2105, false);  // the level-5 diamond line
    UserData::Instance().设置渔具状态(1002, true);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // The position is (level - 1) / (levels - 1), here (5 - 1) / (12 - 1) = 4/11.
    EXPECT_NEAR(view_->scrollRect_渔具套装->VerticalNormalizedPosition(), 4.f / 11, 1e-3);

    // One set level: nothing to scroll, and no division by zero; the list goes to the top.
    view_->Scroll跳转到已购买的最高等级位置(1);
    E().RunFor(0.6);
    const float top = view_->scrollRect_渔具套装->VerticalNormalizedPosition();
    EXPECT_TRUE(std::isfinite(top));
    EXPECT_FLOAT_EQ(top, 1.f);
    // With a single level the divisor would be 1 - 1 = 0. The answer has to be 1 both for level 1,
    // where the formula gives 0/0, and for level 5, which lies beyond the list and would give 4/0.
    for (int32_t a : {1, 5}) {
        const float at = View_渔具商店::滚动位置(a, 1);
        EXPECT_TRUE(std::isfinite(at));
        EXPECT_EQ(at, 1.f) << a;
    }
    EXPECT_EQ(View_渔具商店::滚动位置(12, 12), 1.f);
}

TEST_F(TackleShopTest, BuyingALineEquipsItInPlaceOfTheOldOneAndTakesItsCoins) {
    // Player level 9 is the lowest that may buy from set level 3; the refusal test below uses 8
    // for the same piece.
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));
    UserData& user = UserData::Instance();
    user.设置渔具状态(2002, true);
    user.SetCoinCount(10000);
    user.SetDiamondCount(500);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(OpenSet(3, 货币类型::金币, true));

    套装渔具显示Ui物体& line = Piece(渔具类别::鱼线);
    EXPECT_EQ(line.渔具名Txt->GetText(), Row(2003).名称);
    EXPECT_EQ(line.效果Txt->GetText(), "强度:" + Bag已装备Item::效果值Str(Row(2003).效果值));
    EXPECT_EQ(line.价格Txt->GetText(), std::to_string(Row(2003).花费));
    EXPECT_TRUE(Shown(line.价格obj) && Shown(line.金币icon));
    EXPECT_FALSE(Shown(line.钻石icon));
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix. Bait shows a weight where the line shows a strength.
    EXPECT_EQ(Piece(渔具类别::鱼饵).效果Txt->GetText().rfind("重量:", 0), 0u);

    ASSERT_NO_FATAL_FAILURE(OpenPiece(渔具类别::鱼线));
    EXPECT_EQ(Popup().按钮txt->GetText(), "购买");
    ASSERT_NO_FATAL_FAILURE(PressBuy());
    // Buying also equips, so the new line goes straight to 2 and the one worn before drops from 2
    // to 1.
    EXPECT_EQ(State(2003), 2);
    EXPECT_EQ(State(2002), 1) << "the old line stays owned";
    EXPECT_EQ(user.CoinCount(), 10000 - Row(2003).花费);
    EXPECT_EQ(user.DiamondCount(), 500);
    // The same entry is read again without reopening the set: the purchase refreshes the open
    // details in place.
    EXPECT_TRUE(Shown(line.已购买obj));
    EXPECT_FALSE(Shown(line.价格obj));
    EXPECT_EQ(Count(3, 货币类型::金币), "1/6") << "the row's count rises";
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single"));
    EXPECT_EQ(MessageWord(), "购买成功");

    // Bought: the piece's popup now opens as bought.
    CloseMessage();
    // The details are still open after the purchase and its message, so the piece can be opened
    // again directly.
    ASSERT_NO_FATAL_FAILURE(OpenPiece(渔具类别::鱼线));
    EXPECT_EQ(Popup().按钮txt->GetText(), "已购买");
    EXPECT_FALSE(Popup().按钮->Interactable());
}

TEST_F(TackleShopTest, TooFewFundsOrTooLowALevelChangeNothing) {
    struct Case {
        int32_t id;
        uint16_t level;
        int64_t coins, diamonds;
        const char* word;
    };
    // Each case falls short in one respect and has plenty of what it is meant to have: the last
    // one has the coins but is a single level below the required 9.
    const Case cases[] = {
        {2003, 9, 100, 100000, "金币不足"},  // diamonds do not pay for a coin piece
        {2103, 9, 100000, 10, "钻石不足"},
        {2003, 8, 100000, 0, "等级不足"},
    };
    UserData& user = UserData::Instance();
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(SetLevel(c.level));
        // Equips the level-2 line again before each attempt, so a state of 2 afterwards shows that
        // the refused purchase did not take it off.
        user.设置渔具状态(2002, true);
        user.SetCoinCount(c.coins);
        user.SetDiamondCount(c.diamonds);
        // Calls the purchase itself, because the popup's button is disabled for a piece above the
        // player's level and would never reach that refusal. The null arguments mean that there is
        // no entry or row to refresh.
        Details().购买渔具(nullptr, nullptr, Row(c.id));
        ASSERT_TRUE(RunUntilOpen("View_Popup_Single")) << c.word;
        EXPECT_EQ(MessageWord(), c.word);
        EXPECT_EQ(State(c.id), 0) << c.word;
        EXPECT_EQ(State(2002), 2) << c.word;
        EXPECT_EQ(user.CoinCount(), c.coins) << c.word;
        EXPECT_EQ(user.DiamondCount(), c.diamonds) << c.word;
        // The message has to be closed here; otherwise the wait in the next round would be met at
        // once by the old popup.
        CloseMessage();
    }
}

TEST_F(TackleShopTest, APieceAboveTheLevelShowsLockedAndItsPopupCannotBuy) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));
    // Too few coins for the rod, so its price turns red. The color is set even though the price
    // object itself is hidden for a locked piece.
    UserData::Instance().SetCoinCount(10);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(OpenSet(4, 货币类型::金币));
    EXPECT_TRUE(Shown(Piece(渔具类别::鱼竿).未解锁obj));
    EXPECT_FALSE(Shown(Piece(渔具类别::鱼竿).价格obj));
    EXPECT_EQ(Piece(渔具类别::鱼竿).价格Txt->GetColor(), (Color{1, 0, 0, 1})) << "too few coins: red";
    ASSERT_NO_FATAL_FAILURE(OpenPiece(渔具类别::鱼竿));
    // A locked piece still opens its popup, so the player can look at it; just the button is
    // disabled.
    EXPECT_EQ(Popup().按钮txt->GetText(), "未解锁");
    EXPECT_FALSE(Popup().按钮->Interactable());
}

// A piece's popup left open while the player opens the other set: the piece is still charged
// in its own currency, not in the newer set's.
TEST_F(TackleShopTest, APieceIsChargedInItsOwnCurrencyWhileANewerSetOpens) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));
    UserData& user = UserData::Instance();
    user.SetCoinCount(10000);
    user.SetDiamondCount(10000);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(OpenSet(3, 货币类型::金币));
    ASSERT_NO_FATAL_FAILURE(OpenPiece(渔具类别::鱼线));

    // Slower loading keeps the diamond set unfinished for several frames, which leaves the coin
    // piece's popup on screen long enough to be pressed.
    E().GetAssets().SetLoadFrames(8);
    RowOf(3).打开套装详情(1);
    E().Step();
    // The panel's currency already belongs to the newer set while the popup still shows the older
    // piece. A purchase that read the currency from the panel would take diamonds.
    EXPECT_EQ(Details().货币(), 货币类型::钻石);
    ASSERT_TRUE(Popup().gameObject().ActiveSelf()) << "still loading the newer set";
    ASSERT_NO_FATAL_FAILURE(PressBuy());
    EXPECT_EQ(State(2003), 2);
    EXPECT_EQ(user.CoinCount(), 10000 - Row(2003).花费);
    EXPECT_EQ(user.DiamondCount(), 10000);
    EXPECT_EQ(Count(3, 货币类型::金币), "1/6");
    // The purchase must count on the coin card alone; the diamond card of the same row stays at
    // zero.
    EXPECT_EQ(Count(3, 货币类型::钻石), "0/6");
}

TEST_F(TackleShopTest, OfTwoQuickOpeningsTheNewerFillsTheDetails) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(20));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // The first opening loads over 8 frames and the second over 1, so the newer one finishes first
    // and the older result arrives last. That late result must be dropped instead of overwriting
    // the panel.
    E().GetAssets().SetLoadFrames(8);
    RowOf(3).打开套装详情(0);
    // One frame lets the first opening start its loading under the slow setting before the setting
    // changes.
    E().Step();
    E().GetAssets().SetLoadFrames(1);
    RowOf(4).打开套装详情(1);
    // Long enough for both loads to end, so a late overwrite by the older one would show in the
    // checks below.
    E().RunFor(1);

    EXPECT_EQ(Details().货币(), 货币类型::钻石);
    EXPECT_EQ(Details().套装名Txt->GetText(), Row(1104).套装名);
    EXPECT_EQ(Details().套装图Img->SpriteName(), "4级钻石-渔具-大");
    EXPECT_EQ(Piece(渔具类别::鱼竿).渔具名Txt->GetText(), Row(1104).名称);
    EXPECT_EQ(Piece(渔具类别::渔轮).图标Img->SpriteName(), "4级钻石_渔轮");
    EXPECT_TRUE(Shown(Piece(渔具类别::鱼竿).钻石icon));
}

TEST_F(TackleShopTest, ClosingHidesTheDetailsUnlessTheyOpenAgainMeanwhile) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(OpenSet(1, 货币类型::金币));
    ASSERT_NO_FATAL_FAILURE(Tap(PathOf(*view_, Details().关闭btn->gameObject())));
    EXPECT_TRUE(Details().gameObject().ActiveSelf()) << "it scales out first";
    E().RunFor(0.3);
    EXPECT_FALSE(Details().gameObject().ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(OpenSet(1, 货币类型::金币));
    // Closed and opened again with no frame in between, so the closing motion is still pending
    // when the new set is asked for.
    Details().关闭详情();
    RowOf(2).打开套装详情(0);
    // Longer than the 0.3 s after which the plain close above had hidden the panel, so a leftover
    // close would have hidden it by now.
    E().RunFor(0.5);
    EXPECT_TRUE(Details().gameObject().ActiveSelf());
}

TEST_F(TackleShopTest, AFullSetShowsItsMarkAndThePreviewShowsOwnedPiecesWithoutPrices) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));  // the level-2 sets are open
    UserData& user = UserData::Instance();
    // Ids 1001, 2001 up to 6001: all six kinds of the level-1 coin set.
    for (int32_t kind = 1; kind <= 6; ++kind) user.设置渔具状态(kind * 1000 + 1, true);
    user.设置渔具状态(1102, false);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    套装Item数据Ui& full = Card(1, 货币类型::金币);
    EXPECT_EQ(Count(1, 货币类型::金币), "6/6");
    EXPECT_TRUE(Shown(full.全收集obj, full));
    EXPECT_FALSE(Shown(full.已收集slider, full));
    // The hidden slider still holds the full share, 6 of 6.
    EXPECT_FLOAT_EQ(full.已收集slider.Get(full)->Value(), 1);
    for (const UiRef<RectTransform>& mark : full.鱼竿已锁objs) EXPECT_FALSE(Shown(mark, full));
    套装Item数据Ui& partly = Card(2, 货币类型::钻石);
    EXPECT_FALSE(Shown(partly.鱼竿已锁objs[0], partly)) << "the owned rod";
    EXPECT_TRUE(Shown(partly.鱼竿已锁objs[1], partly));
    EXPECT_EQ(Count(2, 货币类型::钻石), "1/6");

    // The coin shop's preview of a set: no refresh, nothing to buy.
    Details().设置数据(*view_, nullptr, 货币类型::钻石, 2, RowOf(2).钻石套装数据dic());
    E().RunFor(0.5);
    EXPECT_TRUE(Shown(Piece(渔具类别::鱼竿).已购买obj));
    EXPECT_FALSE(Shown(Piece(渔具类别::鱼竿).未解锁obj));
    // Player level 9 does open this set, so in the preview this mark stands for a piece that is
    // not owned, not for a level that is too low.
    EXPECT_TRUE(Shown(Piece(渔具类别::鱼线).未解锁obj));
    for (const UiRef<套装渔具显示Ui物体>& p : Details().渔具uiObjs) EXPECT_FALSE(Shown(p.Get(Details())->价格obj));
}

TEST_F(TackleShopTest, TheShopAndBagButtonsRunTheirNamedActionsAndTheTopBarTheOpeners) {
    int shop = 0, bag = 0;
    // Opened by hand instead of through Open, because the named actions are bound in the callback
    // that OpenView runs with the view. The names must match the ones the two buttons ask for.
    Views().OpenView<View>(View_渔具商店::kKey, [&](View* v) {
        v->SetAction("GO商城", [&] { ++shop; });
        v->SetAction("GO背包", [&] { ++bag; });
    }, ViewGroup::Overlay, View_渔具商店Data{[this] { ++backs_; }, [this](ShopConfig::Product_Type_All) { ++shops_; }});
    ASSERT_TRUE(RunUntilOpen(View_渔具商店::kKey)) << log_.Dump();
    view_ = Opened<View_渔具商店>(View_渔具商店::kKey);
    Tap(PathOf(*view_, view_->商城button->gameObject()));
    Tap(PathOf(*view_, view_->背包button->gameObject()));
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(bag, 1);
    // The top bar sits inside the shop view, and its coin button has to end in the openCoinShop
    // callback that the opener passed in.
    Tap(std::string(View_渔具商店::kKey) + "/UserInfor/btn_CoinShop");
    E().RunFor(0.3);  // the button's spring
    EXPECT_EQ(shops_, 1);
}

}  // namespace
