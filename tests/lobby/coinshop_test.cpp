// The coin shop, opened as its openers open it: the tab of the opening, the energy packs with
// their limits, counter and reports, the set offer's choice, price and purchase, and the
// confirmation popup that runs a purchase at most once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/CoinShop_确认购买提示.h"
#include "lobby/UserInfor.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/View_CoinShop.h"
#include "lobby/渔具套装详情.h"
#include "lobby/装备套装Item_Ui.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/CoinShopPopups.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;

namespace {

// Drives the coin shop from the opener's side: Open passes the tab, the navigation actions and the
// popups, then the tests tap real buttons and read UserData, the texts and the recorded reports. A
// purchase runs from a buy button to the confirmation popup, then to the check and charge, and
// ends in a message popup. Offer fixes the set to be sold, which the shop otherwise draws by
// itself, and refreshes it. Balance, level and ownership changes show on the offer only after such
// a refresh, so tests change the state first and refresh second.
constexpr const char* kPlacementId = "giftbuy00000000000000ab";
constexpr const char* kBG = "View_CoinShop/Content/Main/BG";
const std::string kHook = std::string(kBG) + "/go_HookPanel";
// Built from kHook, so it has to stay below it: strings at namespace scope are initialised in the
// order they stand in the file.
const std::string kOffer = kHook + "/优惠套装";
constexpr const char* kConfirm = "View_CoinShop/确认购买提示/bgTrs/确认btn";
constexpr const char* kCancel = "View_CoinShop/确认购买提示/bgTrs/关闭btn";

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

class CoinShopTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        // Stores the placement id under the settings key of the shop's own report, so purchase
        // reports carry a known id by which Placements can pick them out.
        E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + View_CoinShop::礼包购买上报ID,
                                    kPlacementId);
    }
    void TearDown() override {
        E().RunFrames(10);  // sprite loads in flight end first
        ViewTest::TearDown();
    }
    // Opened as the lobby opens it: the tab of a kind of goods, the two navigation actions and
    // the five popups of the shared binder.
    View_CoinShop* Open(ShopConfig::Product_Type_All type = ShopConfig::Product_Type_All::Hook) {
        view_CoinShopData data;
        data.back = [this] { Views().CloseView(View_CoinShop::kKey); };
        // The opener names a kind of goods and CoinShopTab turns it into a tab position, so the
        // view itself receives just the index.
        data.开启页index = CoinShopTab(type);
        Views().OpenView<View>(
            View_CoinShop::kKey,
            [this](View* shop) {
                if (!shop) return;
                shop->SetAction("GO渔具商店", [this] { ++toTackleShop_; });
                shop->SetAction("GO背包", [this] { ++toBag_; });
                CoinShopPopups popups;
                // Does nothing here, so a popup that asks for the coin shop cannot open a second
                // one over the one under test.
                popups.openCoinShop = [](ShopConfig::Product_Type_All) {};
                // The popups have to be bound before any buy button is pressed, since
                // confirmations and messages reach the player through them.
                popups.Bind(*shop);
            },
            ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(View_CoinShop::kKey)) return nullptr;
        shop_ = Opened<View_CoinShop>(View_CoinShop::kKey);
        E().RunFrames(5);
        return shop_;
    }
    // The offer of a given kind, shown as a refresh shows it.
    void Offer(货币类型 own, int32_t kind) {
        // Own is the currency the pieces normally cost; the offer is paid in the other one. Kind 0
        // takes the set one level below the player's, 1 the same level, 2 one above. Both fields
        // are read by the refresh, so they are set before it.
        shop_->礼包原渔具花费类型 = own;
        shop_->礼包等级类型 = kind;
        shop_->刷新装备礼包状态();
        E().RunFrames(5);
    }
    装备套装Item_Ui& Ui() { return *shop_->优惠套装ItemUi.Get(); }
    CoinShop_确认购买提示& Confirmation() { return *shop_->确认购买提示.Get(); }
    std::string Price() { return Ui().价格txt->GetText(); }
    bool BuyEnabled() { return Ui().购买btn->Interactable(); }
    void Press(const std::string& path) { ASSERT_NO_FATAL_FAILURE(Tap(path)); }
    // The wait lets the confirmation close and the purchase run its course before balances are
    // read.
    void Confirm() {
        ASSERT_NO_FATAL_FAILURE(Tap(kConfirm));
        E().RunFor(0.3);
    }
    // The word of the single message popup; "<none>" when none opened.
    std::string Message() {
        if (!E().RunUntil([this] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) return "<none>";
        E().RunFrames(2);
        return GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word")->GetComponent<Text>()->GetText();
    }
    // Needed between purchases: a popup still open would make the next Message return at once with
    // the old word.
    void CloseMessage() {
        Views().CloseView("View_Popup_Single");
        E().RunFor(0.3);
    }
    // Placement reports of this shop of a kind (1 pressed, 2 bought), their counts in order.
    std::vector<int32_t> Placements(int type) const {
        std::vector<int32_t> counts;
        // The count property holds the goods' number, not an amount: 1 and 2 are the energy packs,
        // 3 is the set offer. The expected values are built as std::string and int32_t because
        // variants compare equal only when they hold the same type.
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Placement &&
                r.properties.at("id") == AnalyzeManager::Value(std::string(kPlacementId)) &&
                r.properties.at("type") == AnalyzeManager::Value(int32_t{type}))
                counts.push_back(std::get<int32_t>(r.properties.at("count")));
        return counts;
    }
    std::vector<std::string> Recharges() const {
        std::vector<std::string> numbers;
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Event && r.eventName == "currency_recharge") {
                // Every recharge event is checked for success while it is collected; the returned
                // strings look like "hook:4".
                EXPECT_EQ(r.properties.at("recharge_success"), AnalyzeManager::Value(1));
                numbers.push_back(std::get<std::string>(r.properties.at("currency_recharge_number")));
            }
        return numbers;
    }

    View_CoinShop* shop_ = nullptr;
    int toTackleShop_ = 0, toBag_ = 0;
};

TEST_F(CoinShopTest, OpensOnTheTabOfTheKindAndTheOfferRefreshesOnlyWithTheEnergyTab) {
    using T = ShopConfig::Product_Type_All;
    struct Case {
        T type;
        int32_t tab;
    };
    // Only coins and diamonds have tabs of their own; the other kinds listed here share tab 0, the
    // energy tab.
    for (Case c : {Case{T::Coin, 1}, Case{T::Diamond, 2}, Case{T::Hook, 0}, Case{T::Gift, 0}, Case{T::Suit, 0},
                   Case{T::Equipment, 0}})
        EXPECT_EQ(CoinShopTab(c.type), c.tab) << static_cast<int>(c.type);

    ASSERT_NE(Open(T::Coin), nullptr) << log_.Dump();
    EXPECT_TRUE(shop_->go_金币Panel->ActiveSelf());
    EXPECT_FALSE(shop_->go_HookPanel->ActiveSelf());
    EXPECT_FALSE(shop_->go_钻石Panel->ActiveSelf());
    EXPECT_EQ(shop_->金币toggleTxt->GetColor(), Color::black());
    EXPECT_EQ(shop_->体力toggleTxt->GetColor(), Color::gray());
    // The energy tab went off as the coin tab came on: that is a change, so the offer was made.
    EXPECT_FALSE(shop_->当前礼包().当前套装s.empty());

    // A marker put into the price text by hand: any refresh of the offer overwrites it, so its
    // survival proves that none ran.
    Ui().价格txt->SetText("stale");
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/Tabs/toggle_钻石"));
    EXPECT_TRUE(shop_->go_钻石Panel->ActiveSelf());
    EXPECT_FALSE(shop_->go_金币Panel->ActiveSelf());
    EXPECT_EQ(Price(), "stale") << "coins to diamonds leaves the energy tab as it was";

    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/Tabs/toggle_体力"));
    EXPECT_TRUE(shop_->go_HookPanel->ActiveSelf());
    EXPECT_FALSE(shop_->go_钻石Panel->ActiveSelf());
    // Coming back to the energy tab changed its toggle, which refreshed the offer and replaced the
    // marker.
    EXPECT_NE(Price(), "stale");
    // Tapping the open tab keeps it open.
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/Tabs/toggle_体力"));
    EXPECT_TRUE(shop_->toggle_体力->IsOn());
    EXPECT_TRUE(shop_->go_HookPanel->ActiveSelf());

    // Opened again on diamonds, then on energy.
    Views().CloseView(View_CoinShop::kKey);
    E().RunFor(0.3);
    ASSERT_NE(Open(T::Diamond), nullptr);
    EXPECT_TRUE(shop_->go_钻石Panel->ActiveSelf());
    EXPECT_FALSE(shop_->go_HookPanel->ActiveSelf());
    Views().CloseView(View_CoinShop::kKey);
    E().RunFor(0.3);
    ASSERT_NE(Open(T::Gift), nullptr);
    EXPECT_TRUE(shop_->go_HookPanel->ActiveSelf());
    EXPECT_FALSE(shop_->go_钻石Panel->ActiveSelf());
    // The subtitle is optional in the top bar, so its text is compared only when it is there.
    if (Text* subtitle = shop_->userInfor->text_SubTitle.Get()) {
        EXPECT_EQ(subtitle->GetText(), TextOf(43072));
    }

    // The navigation buttons run the opener's actions.
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/渔具商店btn"));
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/背包btn"));
    E().RunFor(0.2);
    EXPECT_EQ(toTackleShop_, 1);
    EXPECT_EQ(toBag_, 1);

    // Its own back button leaves the way the opener said (the shared top bar has none).
    ASSERT_NO_FATAL_FAILURE(Press("View_CoinShop/button_Back"));
    // The view closes through data.back, the closure set in Open, so this also proves that the
    // opener's way out was the one used.
    EXPECT_TRUE(E().RunUntil([this] { return !Views().IsOpenedView(View_CoinShop::kKey); }, 2));
}

TEST_F(CoinShopTest, EnergyPacksKeepTheirLimitsAndAPurchaseCostsCountsAndReports) {
    struct Case {
        int32_t hook, pack;
        bool sold;
    };
    // Pack 0 gives 30 energy for 100 diamonds and pack 1 gives 60 for 188. A sale must not take
    // energy above 10,000: 9,970 + 30 fits exactly, 9,970 + 60 does not, and 9,939 + 60 ends at
    // 9,999.
    const Case cases[] = {
        {9'999, 0, false},  // 43140, nothing spent
        {9'971, 0, false},  // would end at 10,001
        {9'975, 0, false},
        {9'970, 0, true},   // reaches 10,000 exactly
        {9'970, 1, false},  // pack 1 stops at 9,940
        {9'939, 1, true},
    };
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    UserData& user = UserData::Instance();
    // Runs on through all the cases, as the shop's own counter does. Pack 0 adds 1 and pack 1 adds
    // 3, so the two sales leave it at 1 and then 4.
    int64_t counter = 0;
    std::vector<std::string> recharges;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energy " << c.hook << ", pack " << c.pack);
        user.SetHook(c.hook);
        // Refilled for each case, so a refusal can come only from the energy limit and not from
        // the price.
        user.SetDiamondCount(1'000);
        ASSERT_NO_FATAL_FAILURE(Press(kHook + "/HookIAP" + std::to_string(c.pack)));
        // The confirmation opens with its price even when the energy limit will refuse the sale;
        // the check comes after the confirm.
        EXPECT_EQ(Confirmation().花费txt->GetText(), c.pack == 0 ? "100" : "188");
        EXPECT_TRUE(Confirmation().钻石iconObj->ActiveSelf());
        EXPECT_FALSE(Confirmation().金币iconObj->ActiveSelf());
        ASSERT_NO_FATAL_FAILURE(Confirm());
        if (c.sold) {
            EXPECT_EQ(user.Hook(), c.hook + (c.pack == 0 ? 30 : 60));
            EXPECT_EQ(user.DiamondCount(), 1'000 - (c.pack == 0 ? 100 : 188));
            counter += c.pack == 0 ? 1 : 3;
            // The report carries the running counter after the sale, not the energy bought:
            // "hook:1", then "hook:4".
            recharges.push_back("hook:" + std::to_string(counter));
            EXPECT_EQ(Message(), TextOf(43118) + (c.pack == 0 ? "体力x30" : "体力x60"));
        } else {
            EXPECT_EQ(user.Hook(), c.hook);
            EXPECT_EQ(user.DiamondCount(), 1'000);
            EXPECT_EQ(Message(), TextOf(43140));
        }
        EXPECT_EQ(user.getCurrencyGodInShop(2), counter);
        // The reports gather over the whole test, so the full list is compared; a refused case
        // must add nothing to it.
        EXPECT_EQ(Recharges(), recharges);
        CloseMessage();
    }
    // Four presses of pack 0 and two of pack 1. Refused presses are reported too, whereas the type
    // 2 reports below hold just the two sales.
    EXPECT_EQ(Placements(1), (std::vector<int32_t>{1, 1, 1, 1, 2, 2})) << "every press, by pack";
    EXPECT_EQ(Placements(2), (std::vector<int32_t>{1, 2})) << "every purchase, by pack";
}

TEST_F(CoinShopTest, AnEnergyPackWithTooFewDiamondsOrADoubleTapSpendsNothingMore) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    UserData& user = UserData::Instance();
    user.SetHook(100);
    // One diamond short of pack 0, with energy far below the limit, so the message must be the one
    // for too few diamonds.
    user.SetDiamondCount(99);
    ASSERT_NO_FATAL_FAILURE(Press(kHook + "/HookIAP0"));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    EXPECT_EQ(Message(), TextOf(43103));
    EXPECT_EQ(user.DiamondCount(), 99);
    EXPECT_EQ(user.Hook(), 100);
    CloseMessage();

    // Two taps on confirm buy once; so does a cancel after a confirm.
    user.SetDiamondCount(1'000);
    ASSERT_NO_FATAL_FAILURE(Press(kHook + "/HookIAP0"));
    // The first tap has to land. The two presses after it run with no wait between, and their
    // results are dropped because the popup may already refuse input; what counts is that one sale
    // goes through.
    ASSERT_NO_FATAL_FAILURE(Tap(kConfirm));
    (void)E().GetInput().Press(kConfirm);
    (void)E().GetInput().Press(kCancel);
    E().RunFor(0.3);
    // One pack 0: 1,000 - 100 diamonds and 100 + 30 energy. A second sale would leave 800 and 160.
    EXPECT_EQ(user.DiamondCount(), 900);
    EXPECT_EQ(user.Hook(), 130);
    EXPECT_FALSE(Confirmation().gameObject().ActiveSelf());

    // A cancel buys nothing; the pack index outside 0 and 1 does nothing.
    CloseMessage();
    ASSERT_NO_FATAL_FAILURE(Press(kHook + "/HookIAP1"));
    ASSERT_NO_FATAL_FAILURE(Tap(kCancel));
    E().RunFor(0.3);
    // Called directly, since no button carries these indexes. Neither may sell anything.
    shop_->OnBuyHook(2);
    shop_->OnBuyHook(-1);
    EXPECT_EQ(user.DiamondCount(), 900);
    EXPECT_EQ(user.Hook(), 130);
}

TEST_F(CoinShopTest, TheOfferPriceIsTruncatedSinglePrecisionInTheOtherCurrency) {
    struct Case {
        货币类型 own;
        int64_t total, price;
    };
    // 10,000 coins come to 160 diamonds, so 7,200 come to 115.2 and are cut to 115, and 16,200
    // come to 259.2 and are cut to 259. Diamonds turn into coins at a hundred to one. A total of
    // zero or less costs 0, and 30,000,000 diamonds would be 3,000,000,000 coins, which is held at
    // the largest 32-bit value.
    for (Case c : {Case{货币类型::金币, 10'000, 160}, Case{货币类型::钻石, 30, 3'000}, Case{货币类型::金币, 7'200, 115},
                   Case{货币类型::金币, 16'200, 259}, Case{货币类型::金币, 0, 0}, Case{货币类型::金币, -500, 0},
                   Case{货币类型::钻石, 30'000'000, 2'147'483'647}})
        EXPECT_EQ(View_CoinShop::礼包价格(c.own, c.total), c.price) << static_cast<int>(c.own) << " " << c.total;
}

TEST_F(CoinShopTest, TheOfferIsTheSetBelowAtOrAboveThePlayersKeptWithinLevelsOneToTwelve) {
    struct Case {
        uint16_t level;
        货币类型 own;
        int32_t kind, setLevel;
    };
    // Level 9 unlocks the level-3 coin set; level 45 the top one.
    const Case cases[] = {{1, 货币类型::金币, 0, 1},  {1, 货币类型::钻石, 2, 2},  {9, 货币类型::金币, 0, 2},
                          {9, 货币类型::钻石, 1, 3},  {9, 货币类型::金币, 2, 4},  {45, 货币类型::钻石, 2, 12},
                          {45, 货币类型::金币, 0, 11}};
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", kind " << c.kind);
        // The level is set before the refresh, which works out the unlocked set from it.
        ASSERT_NO_FATAL_FAILURE(SetLevel(c.level));
        Offer(c.own, c.kind);
        // A reference into the shop, good for this round only: the next Offer changes what it
        // shows.
        const View_CoinShop::套装礼包& offer = shop_->当前礼包();
        // One piece of each of the six kinds; the picture checks below rely on that.
        ASSERT_EQ(offer.当前套装s.size(), 6u);
        int64_t total = 0;
        for (const Table_渔具& row : offer.当前套装s) {
            EXPECT_EQ(row.等级, c.setLevel);
            EXPECT_EQ(row.花费类型, c.own);
            total += row.花费;
        }
        EXPECT_EQ(offer.渔具等级, c.setLevel);
        // The price comes from the sum of the pieces' own costs, converted once; converting piece
        // by piece would cut fractions several times.
        EXPECT_EQ(offer.价格, View_CoinShop::礼包价格(c.own, total));
        EXPECT_EQ(Ui().套装名txt->GetText(), offer.当前套装s.front().套装名);
        // The pay currency is the opposite of the pieces' own, so a coin set shows the diamond
        // icon. The picture names below still use the set's own currency.
        const bool payDiamonds = c.own == 货币类型::金币;
        EXPECT_EQ(Ui().钻石icon->ActiveSelf(), payDiamonds);
        EXPECT_EQ(Ui().金币icon->ActiveSelf(), !payDiamonds);
        EXPECT_EQ(Ui().icon->SpriteName(),
                  std::to_string(c.setLevel) + (payDiamonds ? "级金币-渔具-小" : "级钻石-渔具-小"));
        // The picture slots are indexed by the piece's kind, so they do not depend on the order of
        // rows in the offer.
        for (const Table_渔具& row : offer.当前套装s)
            EXPECT_EQ(Ui().渔具imgs[static_cast<size_t>(row.类别)].Get(Ui())->SpriteName(),
                      TackleNames::图片Sprite(c.setLevel, c.own, row.类别));
        for (auto& frame : Ui().渔具底imgs)
            EXPECT_EQ(frame.Get(Ui())->SpriteName(), TackleNames::底板Sprite(c.setLevel, c.own));
    }
}

TEST_F(CoinShopTest, TheOfferShowsWhetherItCanBeBought) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));
    UserData& user = UserData::Instance();
    // The ordinary price colour, 71 in each channel; red is kept for a price the player cannot
    // pay.
    const Color grey{0.2784314f, 0.2784314f, 0.2784314f, 1};

    user.SetDiamondCount(0);
    Offer(货币类型::金币, 1);  // the level-3 coin set: 16,200 coins, 259 diamonds
    EXPECT_EQ(Price(), "259");
    EXPECT_EQ(Ui().价格txt->GetColor(), Color::red());
    EXPECT_FALSE(BuyEnabled());

    // Exactly the price is enough: the offer turns buyable at 259 diamonds, not at 260.
    user.SetDiamondCount(259);
    Offer(货币类型::金币, 1);
    EXPECT_EQ(Ui().价格txt->GetColor(), grey);
    EXPECT_TRUE(BuyEnabled());

    for (const Table_渔具& row : shop_->当前礼包().当前套装s) user.设置渔具状态(row.ID, false);
    // With no diamonds left the price would turn red, so this shows that ownership is looked at
    // before the balance.
    user.SetDiamondCount(0);
    Offer(货币类型::金币, 1);
    EXPECT_EQ(Price(), TextOf(44404));
    EXPECT_EQ(Ui().价格txt->GetColor(), grey) << "an owned set is not shown as too dear";
    EXPECT_FALSE(BuyEnabled());
}

TEST_F(CoinShopTest, BuyingTheOfferChargesOnceOwnsEveryPieceAndKeepsTheEquippedOneEquipped) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(SetLevel(1));
    UserData& user = UserData::Instance();
    Offer(货币类型::钻石, 1);  // the level-1 diamond set, 120 diamonds: 12,000 coins
    // A copy, because the refresh after the purchase may replace the offer while the pieces are
    // still needed for the checks.
    const std::vector<Table_渔具> set = shop_->当前礼包().当前套装s;
    ASSERT_EQ(set.size(), 6u);
    ASSERT_EQ(shop_->当前礼包().价格, 12'000);
    // Owning one of the six does not make the set owned: the offer stays buyable at the full
    // price.
    user.设置渔具状态(set[0].ID, true);  // equipped already
    user.SetCoinCount(30'000);
    // Refreshed again, since whether the button is enabled was worked out with the earlier coin
    // balance.
    Offer(货币类型::钻石, 1);

    ASSERT_NO_FATAL_FAILURE(Press(kOffer + "/购买btn"));
    EXPECT_EQ(Confirmation().花费txt->GetText(), "12000");
    EXPECT_TRUE(Confirmation().金币iconObj->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(kConfirm));
    (void)E().GetInput().Press(kConfirm);
    E().RunFor(0.3);

    // 30,000 - 12,000. A second charge from the repeated confirm would leave 6,000.
    EXPECT_EQ(user.CoinCount(), 18'000) << "charged once";
    EXPECT_EQ(Message(), TextOf(43127));
    // The purchase marks pieces as owned, which is state 1; written blindly over this one, it
    // would take the equipped piece off.
    EXPECT_EQ(user.渔具状态(set[0].ID), 2) << "the equipped piece stays equipped";
    for (size_t i = 1; i < set.size(); ++i) EXPECT_EQ(user.渔具状态(set[i].ID), 1) << set[i].ID;
    EXPECT_EQ(Price(), TextOf(44404));
    EXPECT_FALSE(BuyEnabled());
    // A single press and a single purchase, both under 3, the number of the set offer.
    EXPECT_EQ(Placements(1), std::vector<int32_t>{3});
    EXPECT_EQ(Placements(2), std::vector<int32_t>{3});
    CloseMessage();

    // Back on the energy tab the same set shows as owned.
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/Tabs/toggle_金币"));
    ASSERT_NO_FATAL_FAILURE(Press(std::string(kBG) + "/Tabs/toggle_体力"));
    E().RunFrames(3);
    EXPECT_EQ(Price(), TextOf(44404));
    EXPECT_FALSE(BuyEnabled());
    EXPECT_EQ(user.CoinCount(), 18'000);
}

TEST_F(CoinShopTest, AnOfferConfirmedAfterTheBalanceDroppedIsRefusedAndNeverGoesNegative) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(SetLevel(1));
    UserData& user = UserData::Instance();
    struct Case {
        货币类型 own;
        int32_t lack;
    };
    // Each case pairs the set's own currency with the message for lacking the other one: a diamond
    // set is paid in coins and gives 46100, a coin set is paid in diamonds and gives 43103.
    for (Case c : {Case{货币类型::钻石, 46100}, Case{货币类型::金币, 43103}}) {
        SCOPED_TRACE(static_cast<int>(c.own));
        Offer(c.own, 2);  // the level-2 set: 240 diamonds as 24,000 coins, or 7,200 coins as 115 diamonds
        // A copy again, so the price and pieces stay those confirmed even if the refusal refreshes
        // the shop's offer.
        const View_CoinShop::套装礼包 offer = shop_->当前礼包();
        const bool payDiamonds = offer.礼包花费类型 == 货币类型::钻石;
        (payDiamonds ? user.SetDiamondCount(offer.价格) : user.SetCoinCount(offer.价格));
        // The balance now equals the price, and the refresh is what enables the button for the
        // press below.
        Offer(c.own, 2);
        ASSERT_TRUE(BuyEnabled());
        ASSERT_NO_FATAL_FAILURE(Press(kOffer + "/购买btn"));
        // Spent elsewhere while the confirmation is up.
        (payDiamonds ? user.SetDiamondCount(offer.价格 - 1) : user.SetCoinCount(offer.价格 - 1));
        ASSERT_NO_FATAL_FAILURE(Confirm());
        EXPECT_EQ(Message(), TextOf(c.lack));
        // The balance stays at price - 1; a charge without the second check would have left it at
        // -1.
        EXPECT_EQ(payDiamonds ? user.DiamondCount() : user.CoinCount(), offer.价格 - 1);
        for (const Table_渔具& row : offer.当前套装s) EXPECT_EQ(user.渔具状态(row.ID), 0) << row.ID;
        // The refusal also refreshes the offer, so the button and colour catch up with the lower
        // balance without a call to Offer.
        EXPECT_FALSE(BuyEnabled());
        EXPECT_EQ(Ui().价格txt->GetColor(), Color::red());
        CloseMessage();
    }
    EXPECT_TRUE(Placements(2).empty());
}

TEST_F(CoinShopTest, TheDetailsButtonPreviewsTheCurrentSetOnceAfterManyRefreshesAndSellsNothing) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(SetLevel(9));
    UserData& user = UserData::Instance();
    // Plenty of both currencies, so if nothing is spent below, it is not for want of money.
    user.SetCoinCount(1'000'000);
    user.SetDiamondCount(10'000);
    for (int i = 0; i < 3; ++i) Offer(货币类型::钻石, 0);
    Offer(货币类型::金币, 2);  // the coin set above the player's: level 4
    const View_CoinShop::套装礼包 offer = shop_->当前礼包();
    ASSERT_EQ(offer.当前套装s.size(), 6u);
    const Table_渔具 ownedRod = offer.当前套装s.front();
    // Set without a refresh, so the details panel has to read ownership when it opens rather than
    // take it from the offer.
    user.设置渔具状态(ownedRod.ID, false);
    // One handler however often the offer was refreshed.
    EXPECT_EQ(Ui().查看btn->OnClick().ListenerCount(), 1);

    渔具套装详情* panel = shop_->渔具套装详情Panel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Press(kOffer + "/查看btn"));
    // The panel may still be loading after the press, so its activation is awaited instead of
    // checked at once.
    ASSERT_TRUE(E().RunUntil([&] { return panel->gameObject().ActiveInHierarchy(); }, 5)) << log_.Dump();
    E().RunFor(0.3);
    // The panel is given the set's own currency, coins, although the offer itself is paid in
    // diamonds.
    EXPECT_EQ(panel->货币(), 货币类型::金币);
    EXPECT_EQ(panel->套装名Txt->GetText(), offer.name);
    for (const UiRef<套装渔具显示Ui物体>& ref : panel->渔具uiObjs) {
        套装渔具显示Ui物体* piece = ref.Get(*panel);
        ASSERT_NE(piece, nullptr);
        SCOPED_TRACE(static_cast<int>(piece->类别));
        const bool owned = piece->类别 == ownedRod.类别;
        EXPECT_EQ(piece->已购买obj->ActiveSelf(), owned);
        // A piece not yet owned is shown as locked, with its price hidden, so the preview gives
        // nothing to buy piece by piece.
        EXPECT_EQ(piece->未解锁obj->ActiveSelf(), !owned);
        EXPECT_FALSE(piece->价格obj->ActiveSelf());
    }
    // A piece offers no purchase: its detail popup stays shut and nothing is spent.
    ASSERT_NO_FATAL_FAILURE(Press("View_CoinShop/渔具套装详情Panel/弹窗Trs/pieces/piece1"));
    E().RunFor(0.3);
    EXPECT_FALSE(panel->渔具详情Panel->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single"));
    EXPECT_EQ(user.CoinCount(), 1'000'000);
    EXPECT_EQ(user.DiamondCount(), 10'000);
    // The rod set as owned above stays at 1 and the other five at 0: looking at the set grants
    // nothing.
    for (const Table_渔具& row : offer.当前套装s) EXPECT_EQ(user.渔具状态(row.ID), row.ID == ownedRod.ID ? 1 : 0);
    EXPECT_TRUE(Placements(1).empty());
    // Its own close button puts it away, back to the offer.
    ASSERT_NO_FATAL_FAILURE(Press("View_CoinShop/渔具套装详情Panel/弹窗Trs/关闭btn"));
    E().RunFor(0.3);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

TEST_F(CoinShopTest, TheOfferKindIsDrawnOncePerScreen) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // Read straight after Open, with no call to Offer, so these are the values the shop chose
    // itself.
    const 货币类型 own = shop_->礼包原渔具花费类型;
    const int32_t kind = shop_->礼包等级类型;
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 2);
    for (int i = 0; i < 3; ++i) {
        Views().CloseView(View_CoinShop::kKey);
        E().RunFor(0.3);
        // Opened three more times, because a fresh draw could repeat the same pair by chance once;
        // the choice has to survive closing the view.
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(shop_->礼包原渔具花费类型, own);
        EXPECT_EQ(shop_->礼包等级类型, kind);
    }
}

}  // namespace
