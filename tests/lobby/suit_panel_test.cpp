// The tackle suit panel: one card per item of its suit, the price on the buy button, and a
// purchase that takes the diamonds and credits every item in the same step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/View_SuitPanel.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

// Expected messages are looked up by table id instead of written out, so rewording a string does
// not break a test.
std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Coins, energy, the three props, a rod, a reel, and a "line" whose id is a reel.
constexpr const char* kSuit = R"({
  "Cover_Title": "测试套装", "Panel_Dialog": "第一行\\n第二行", "Diamond": 100,
  "Items": [
    {"Type": 1, "Icon": "icon_prop_coin", "Name": "金币", "Count": 500, "DamaDes": "", "Id": 10000, "Quality": 1},
    {"Type": 2, "Name": "体力", "Count": 20, "Quality": 2},
    {"Type": 3, "Name": "金币卡", "Count": 2, "Quality": 3},
    {"Type": 4, "Name": "经验卡", "Count": 3, "Quality": 4},
    {"Type": 5, "Name": "大鱼卡", "Count": 4, "Quality": 5},
    {"Type": 6, "Icon": "tackle_1103.png", "Name": "鱼竿", "Count": 1, "DamaDes": "3级鱼竿", "Id": 1103, "Quality": 2},
    {"Type": 7, "Name": "渔轮", "Count": 1, "Id": 3103, "Quality": 2},
    {"Type": 9, "Name": "鱼线", "Count": 1, "Id": 3104, "Quality": 2}
  ]})";

// Qualities 1, 3 and 5 cover both ends and the middle of the five frames, and the coin's empty
// DamaDes covers a label without text. Inside the raw string the double backslash stays as it is;
// JSON turns it into one backslash followed by "n", so the panel receives two characters and has
// to make the line break itself.
constexpr const char* kThree = R"({
  "Cover_Title": "三件套", "Panel_Dialog": "上\\n下", "Diamond": 30,
  "Items": [
    {"Type": 6, "Icon": "tackle_1103.png", "Name": "鱼竿", "Count": 1, "DamaDes": "强度26.4", "Id": 1103, "Quality": 1},
    {"Type": 7, "Icon": "tackle_3103.png", "Name": "渔轮", "Count": 1, "DamaDes": "速度1.68", "Id": 3103, "Quality": 3},
    {"Type": 1, "Icon": "icon_prop_coin", "Name": "金币", "Count": 800, "DamaDes": "", "Id": 10000, "Quality": 5}
  ]})";

// Runs the real panel from its shipped template. UseSuit has to come before Open, since the panel
// reads its suit from the template when it is built. Cards needs a panel that Open has returned;
// Message reads the separate popup that follows a purchase attempt.
class SuitPanelTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A failed ASSERT inside a helper only returns from that helper. The wrapper makes SetUp
        // stop as well, and gtest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    // The shipped template with another suit in it: written out (a JSON object) or by address.
    void UseSuit(const Json& suit) {
        Json tmpl = E().GetAssets().GetTemplate(View_SuitPanel::kKey)->data;
        // Just the panel's own component gets the new suit. The rest of the template stays as
        // shipped, so the paths and labels under test are the real ones.
        for (Json& c : tmpl["components"])
            if (c["type"] == "View_SuitPanel") c["suitSingle_SO"] = suit;
        E().GetAssets().AddTemplate(View_SuitPanel::kKey, tmpl);
    }
    View_SuitPanel* Open() {
        Views().OpenView<View>(View_SuitPanel::kKey, nullptr, ViewGroup::Default);
        // The view does not open within the call, so frames are run until it does. Null on failure
        // lets the test stop on its own ASSERT and print the log.
        if (!RunUntilOpen(View_SuitPanel::kKey)) return nullptr;
        panel_ = Opened<View_SuitPanel>(View_SuitPanel::kKey);
        E().RunFrames(2);
        return panel_;
    }
    // The cards shown, in order.
    std::vector<GameObject*> Cards() {
        std::vector<GameObject*> cards;
        Transform& content = panel_->trans_Content->GetTransform();
        // Starts at 1 because the first child is not a card: for three items the content has four
        // children, and children 1 to 3 are returned.
        for (int i = 1; i < content.ChildCount(); ++i) cards.push_back(&content.GetChild(i).gameObject());
        return cards;
    }
    static std::string TextAt(GameObject& card, const char* path) { return card.Find(path)->GetComponent<Text>()->GetText(); }
    std::string Message() {
        if (!E().RunUntil([this] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) return "<none>";
        E().RunFrames(2);
        return GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word")->GetComponent<Text>()->GetText();
    }
    // Taps the button by its path instead of calling the purchase, so the button's own state
    // counts too. It returns void because gtest allows ASSERT macros only in such functions;
    // callers wrap the call again so that a failed tap stops them as well.
    void Buy() {
        ASSERT_NO_FATAL_FAILURE(Tap(std::string(View_SuitPanel::kKey) + "/BG/BtnBuy"));
        E().RunFor(0.3);
    }

    // Null until the first successful Open. A failed Open leaves the old value here, which is why
    // tests check Open's result before they use this.
    View_SuitPanel* panel_ = nullptr;
};

TEST_F(SuitPanelTest, EachItemHasOneCardWithOneQualityFrameAndReopeningBuildsThemAgain) {
    UseSuit(Json::parse(kThree));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_EQ(panel_->text_Title->GetText(), "三件套");
    EXPECT_EQ(panel_->text_Dialog->GetText(), "上\n下") << "the backslash-n pair is a line break";
    EXPECT_EQ(panel_->gameObject().Find(View_SuitPanel::kBuyLabel)->GetComponent<Text>()->GetText(), "<sprite=5>30");
    EXPECT_FALSE(panel_->go_SoldOut->ActiveSelf());
    EXPECT_FALSE(panel_->go_Template->ActiveSelf());

    const int qualities[] = {1, 3, 5};
    const std::vector<SuitItem>& items = panel_->Suit()->Items;
    // Round 0 checks the first opening and round 1 the reopened panel. Three cards in both rounds
    // mean that they neither pile up nor get lost. Each round ends by opening again, so a panel is
    // there for the counts after the loop.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<GameObject*> cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        for (size_t i = 0; i < cards.size(); ++i) {
            GameObject& card = *cards[i];
            EXPECT_TRUE(card.ActiveSelf());
            EXPECT_EQ(card.Find("EquipBg/Icon")->GetComponent<Image>()->SpriteName(), items[i].Icon);
            EXPECT_EQ(TextAt(card, "Name"), items[i].Name);
            EXPECT_EQ(TextAt(card, "Num"), "x" + std::to_string(items[i].Count));
            EXPECT_EQ(TextAt(card, "DamaDes"), items[i].DamaDes);
            // The first five children of EquipBg are the quality frames, and child k stands for
            // quality k + 1: an item of quality 3 shows child 2 and hides the other four.
            Transform& frames = card.Find("EquipBg")->GetTransform();
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(frames.GetChild(k).gameObject().ActiveSelf(), k + 1 == qualities[i]) << i << " frame " << k;
        }
        ASSERT_NO_FATAL_FAILURE(Tap(std::string(View_SuitPanel::kKey) + "/BG/btn_Close"));
        E().RunFor(0.3);
        EXPECT_FALSE(Views().IsOpenedView(View_SuitPanel::kKey));
        ASSERT_NE(Open(), nullptr);
    }
    // Counts the entries of a kind, not their amounts: the coin entry holds 800 coins and still
    // counts as 1, and a kind the suit lacks gives 0.
    EXPECT_EQ(panel_->GetItemCountInSuit(SuitItemType::Rod), 1);
    EXPECT_EQ(panel_->GetItemCountInSuit(SuitItemType::Coin), 1);
    EXPECT_EQ(panel_->GetItemCountInSuit(SuitItemType::Line), 0);
}

// No UseSuit here, so the template keeps its own suit. The expected values are read from the
// loaded suit, which lets the asset change its price or items without breaking the test.
TEST_F(SuitPanelTest, TheShippedSuitAssetIsRead) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NE(panel_->Suit(), nullptr) << log_.Dump();
    EXPECT_EQ(Cards().size(), panel_->Suit()->Items.size());
    EXPECT_EQ(panel_->gameObject().Find(View_SuitPanel::kBuyLabel)->GetComponent<Text>()->GetText(),
              "<sprite=5>" + std::to_string(panel_->Suit()->Diamond));
    EXPECT_NE(panel_->text_Dialog->GetText().find('\n'), std::string::npos);
    EXPECT_TRUE(panel_->btn_Buy->Interactable());
}

TEST_F(SuitPanelTest, BuyingWithExactlyThePriceLeavesNoneAndCreditsEveryItem) {
    UseSuit(Json::parse(kSuit));
    UserData& user = UserData::Instance();
    user.SetDiamondCount(100);
    user.SetCoinCount(1'000);
    user.SetHook(50);
    user.SetCoinPropCount(1);
    // Piece states as used here: 0 is not owned, 1 owned, 2 equipped. The reel starts at 2, so a
    // purchase that simply wrote "owned" would take it off.
    user.设置渔具状态(3103, true);  // the reel is equipped already
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(Buy());

    EXPECT_EQ(user.DiamondCount(), 0);
    // Amounts are added to what the player had: 1000 + 500 coins, then 50 + 20 energy and 1 + 2
    // coin cards.
    EXPECT_EQ(user.CoinCount(), 1'500);
    EXPECT_EQ(user.Hook(), 70);
    EXPECT_EQ(user.CoinPropCount(), 3);
    EXPECT_EQ(user.EXPPropCount(), 3);
    EXPECT_EQ(user.BigFishPropCount(), 4);
    EXPECT_EQ(user.渔具状态(1103), 1);
    EXPECT_EQ(user.渔具状态(3103), 2) << "an equipped piece stays equipped";
    EXPECT_EQ(user.渔具状态(3104), 0) << "a line item naming a reel grants nothing";
    EXPECT_EQ(Message(), TextOf(43127));
    EXPECT_FALSE(Views().IsOpenedView(View_SuitPanel::kKey));
    // The mismatched line item is logged and skipped, while the other seven entries are still
    // credited.
    EXPECT_TRUE(log_.Contains("names no tackle of its kind")) << log_.Dump();

    // Bought: it opens sold out, and the button takes nothing more.
    user.SetDiamondCount(500);
    Views().CloseView("View_Popup_Single");
    E().RunFor(0.3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(panel_->go_SoldOut->ActiveSelf());
    EXPECT_FALSE(panel_->btn_Buy->Interactable());
    // Press is called directly because a refusal is the expected result here, and it reports that
    // in ok.
    EXPECT_FALSE(UiInput::Current()->Press(std::string(View_SuitPanel::kKey) + "/BG/BtnBuy").ok);
    E().RunFor(0.3);
    // 500 would pay the price of 100 five times over, so the unchanged balance comes from the
    // sold-out state and not from a lack of funds.
    EXPECT_EQ(user.DiamondCount(), 500);
}

TEST_F(SuitPanelTest, TooFewDiamondsSpendAndCreditNothing) {
    UseSuit(Json::parse(kSuit));
    UserData& user = UserData::Instance();
    // One below the price of 100, the closest amount that must be refused.
    user.SetDiamondCount(99);
    user.SetCoinCount(1'000);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ASSERT_NO_FATAL_FAILURE(Buy());
    EXPECT_EQ(Message(), TextOf(43103));
    EXPECT_EQ(user.DiamondCount(), 99);
    EXPECT_EQ(user.CoinCount(), 1'000);
    EXPECT_EQ(user.渔具状态(1103), 0);
    // The panel closes after a refused purchase too, just as after a successful one.
    EXPECT_FALSE(Views().IsOpenedView(View_SuitPanel::kKey));
}

// A missing asset, a negative price, an item of no kind.
class UnreadableSuitTest : public SuitPanelTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSuitTest, OpensEmptyAndSellsNothing) {
    // The quotes in the first parameter belong to the JSON text, so it parses to a string, which
    // the panel takes as an address. The other two parse to suits written out.
    const Json suit = Json::parse(GetParam());
    UseSuit(suit);
    // Well above the valid price of 10 in the last case, so funds are not what stops the sale.
    UserData::Instance().SetDiamondCount(1'000);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // A suit is refused as a whole: the last case has a good price, yet its one bad item leaves no
    // suit at all.
    EXPECT_EQ(panel_->Suit(), nullptr);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(panel_->btn_Buy->Interactable());
    (void)UiInput::Current()->Press(std::string(View_SuitPanel::kKey) + "/BG/BtnBuy");
    E().RunFor(0.3);
    // Equality catches a change in either direction; charging the price of -5 would raise the
    // balance to 1005.
    EXPECT_EQ(UserData::Instance().DiamondCount(), 1'000);
    EXPECT_TRUE(log_.Contains("View_SuitPanel")) << log_.Dump();
}

INSTANTIATE_TEST_SUITE_P(Suits, UnreadableSuitTest,
                         testing::Values(R"("NoSuchSuit")", R"({"Diamond": -5, "Items": []})",
                                         R"({"Diamond": 10, "Items": [{"Type": 99}]})"));

}  // namespace
