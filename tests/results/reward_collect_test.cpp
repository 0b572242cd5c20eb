// The reward-collect popup: titles and amount groups, each amount credited when its flight
// arrives and never twice, the doubling video, and the level-up bonus shown and paid once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/results/RewardsFixture.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;
using Answer = AndroidNativeStandIn::Answer;

namespace {

// Amounts are not paid by the press itself: collecting starts picture flights, and each amount is
// added to UserData on arrival. Most tests therefore take a Wallet before, collect, wait a few
// seconds and compare the whole Wallet.
class RewardCollectTest : public test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Placements({View_领取收益::k离线双倍广告上报Id, View_领取收益::k离线领取上报Id});
        // Fixed balances: some checks use them as literals, such as 10 + 2 + 7 diamonds, and the
        // level-up test needs experience to start at 0.
        U().SetCoinCount(1000);
        U().SetDiamondCount(10);
        U().SetHook(20);
        U().SetExp(0);
    }
    // One snapshot of all four balances, so a comparison also catches a credit to the wrong one.
    // The order is coins, diamonds, energy, experience, which differs from Open's coins, exp,
    // energy, diamonds; a braced Wallet must follow it.
    struct Wallet {
        int64_t coins, diamonds;
        int32_t hook, exp;
        bool operator==(const Wallet&) const = default;
    };
    Wallet Now() { return {U().CoinCount(), U().DiamondCount(), U().Hook(), U().Exp()}; }
    // Wallet is a member of the fixture, so argument-dependent lookup finds this friend and gtest
    // prints the four amounts when a comparison fails.
    friend std::ostream& operator<<(std::ostream& o, const Wallet& w) {
        return o << "{coins " << w.coins << ", diamonds " << w.diamonds << ", hook " << w.hook << ", exp " << w.exp << "}";
    }
    View_领取收益* Open(int type, int coins, int exp, int energy, int diamonds, bool showDouble = false,
                     TimeSpan away = TimeSpan()) {
        View_领取收益::Open(type, bar_, away, coins, exp, energy, diamonds, showDouble);
        return RewardPopup();
    }
    void Collect() { Tap("View_领取收益/bg/领取按钮"); }
};

TEST_F(RewardCollectTest, TitlesDurationAndGroupsFollowTheReward) {
    // 3723 s is 1 h, 2 min and 3 s, hence 01:02:03; 12345 coins are 1.2345 times 万 and keep one
    // decimal.
    View_领取收益* p = Open(View_领取收益::k离线收益, 12'345, 0, 0, 3, true, TimeSpan::FromSeconds(3723));
    ASSERT_NE(p, nullptr) << log_.Dump();
    EXPECT_EQ(Shown(p->离线时长txt), "离线时长: 01:02:03");
    EXPECT_TRUE(p->离线收益titleObj->ActiveSelf());
    EXPECT_FALSE(p->获得物品titleObj->ActiveSelf());
    EXPECT_EQ(Shown(p->金币数量txt), "1.2万") << "coins in the short form";
    EXPECT_TRUE(p->金币obj->ActiveSelf());
    EXPECT_FALSE(p->经验obj->ActiveSelf()) << "a zero amount hides its group";
    EXPECT_FALSE(p->体力obj->ActiveSelf());
    EXPECT_TRUE(p->钻石obj->ActiveSelf());
    EXPECT_TRUE(p->双倍领取按钮obj->ActiveSelf());
    EXPECT_EQ(Reported(View_领取收益::k离线双倍广告上报Id, AnalyzeManager::PlacementShown), 1);

    Views().CloseView(View_领取收益::kKey);
    E().RunFrames(2);
    p = Open(View_领取收益::k展览收益, 0, 0, 5, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->展览收益titleObj->ActiveSelf());
    EXPECT_FALSE(p->离线收益titleObj->ActiveSelf());
    EXPECT_FALSE(p->离线时长txt->gameObject().ActiveSelf()) << "the duration is offline income's only";
    EXPECT_FALSE(p->双倍领取按钮obj->ActiveSelf());
    // The count runs on across both popups: still 1, because one without the doubling button
    // reports no showing.
    EXPECT_EQ(Reported(View_领取收益::k离线双倍广告上报Id, AnalyzeManager::PlacementShown), 1);
}

TEST_F(RewardCollectTest, EachAmountIsCreditedWhenItsFlightArrives) {
    const Wallet before = Now();
    View_领取收益* p = Open(View_领取收益::k获得物品, 300, 50, 30, 7);
    ASSERT_NE(p, nullptr) << log_.Dump();
    Collect();
    E().RunFrames(3);
    EXPECT_EQ(Now(), before) << "nothing before the flights arrive";
    // Seven diamonds fly as seven pictures, while 300 coins fly as just five: a picture need not
    // stand for one unit.
    EXPECT_EQ(Count("Diamond_HUD"), 7);
    EXPECT_EQ(Count("Coin_HUD"), 5);
    Wait(0.3);
    EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey)) << "the popup closes while the amounts fly";
    Wait(4);
    EXPECT_EQ(Now(), (Wallet{before.coins + 300, before.diamonds + 7, before.hook + 30, before.exp + 50}));
}

TEST_F(RewardCollectTest, DiamondPicturesAreTheAmountFromThreeToTen) {
    EXPECT_EQ(View_领取收益::DiamondPictures(1), 3);
    EXPECT_EQ(View_领取收益::DiamondPictures(50), 10);
    // Two diamonds are drawn as three pictures yet credit 2, so the sum below is 10 + 2 + 7 = 19.
    for (auto [diamonds, pictures] : {std::pair{2, 3}, std::pair{7, 7}}) {
        ASSERT_NE(Open(View_领取收益::k获得物品, 0, 0, 0, diamonds), nullptr);
        Collect();
        E().RunFrames(3);
        EXPECT_EQ(Count("Diamond_HUD"), pictures) << diamonds;
        Wait(4);
    }
    EXPECT_EQ(U().DiamondCount(), 10 + 2 + 7);
    EXPECT_EQ(U().CoinCount(), 1000) << "a reward of diamonds only credits only diamonds";
}

TEST_F(RewardCollectTest, ASecondPressDuringTheCloseGrantsNothing) {
    const Wallet before = Now();
    View_领取收益* p = Open(View_领取收益::k获得物品, 100, 0, 10, 2, true);
    ASSERT_NE(p, nullptr);
    Collect();
    EXPECT_FALSE(p->领取按钮->Interactable());
    EXPECT_FALSE(p->双倍领取按钮->Interactable()) << "both buttons at the first press";
    // Direct calls get past the disabled buttons, so the methods themselves have to refuse a
    // second grant.
    p->领取收益();
    p->双倍领取收益();
    Wait(0.1);
    EXPECT_FALSE(Input().Press("View_领取收益/bg/领取按钮")) << "a disabled button takes no tap";
    Wait(5);
    EXPECT_EQ(Now(), (Wallet{before.coins + 100, before.diamonds + 2, before.hook + 10, before.exp}));
}

TEST_F(RewardCollectTest, TheVideoDoublesAllFourAmounts) {
    const Wallet before = Now();
    ASSERT_NE(Open(View_领取收益::k离线收益, 500, 40, 6, 3, true, TimeSpan::FromHours(2)), nullptr);
    Tap("View_领取收益/bg/双倍领取按钮");
    EXPECT_EQ(Reported(View_领取收益::k离线双倍广告上报Id, AnalyzeManager::PlacementClicked), 1);
    // A doubled collection also reports the plain collecting placement, once each.
    EXPECT_EQ(Reported(View_领取收益::k离线领取上报Id, AnalyzeManager::PlacementClicked), 1);
    Wait(5);
    // All four are exactly twice the reward, with no level-up bonus among them, so 80 experience
    // has to stay below the level that would pay one.
    EXPECT_EQ(Now(), (Wallet{before.coins + 1000, before.diamonds + 6, before.hook + 12, before.exp + 80}));
}

TEST_F(RewardCollectTest, AFailedOrMissingVideoKeepsThePopupAndItsAmounts) {
    for (auto [answer, text] : {std::pair{Answer::Fail, 44409}, std::pair{Answer::NoVideo, 44410}}) {
        Android(answer);
        // Taken anew in each pass, since the first pass ends by collecting 200 coins.
        const Wallet before = Now();
        View_领取收益* p = Open(View_领取收益::k获得物品, 200, 0, 0, 0, true);
        ASSERT_NE(p, nullptr);
        Tap("View_领取收益/bg/双倍领取按钮");
        EXPECT_EQ(Message(), TextOf(text));
        CloseMessage();
        EXPECT_TRUE(Views().IsOpenedView(View_领取收益::kKey));
        EXPECT_EQ(p->金币数量(), 200) << text;
        EXPECT_TRUE(p->领取按钮->Interactable()) << text << ": the player can still collect";
        Collect();
        Wait(4);
        EXPECT_EQ(U().CoinCount(), before.coins + 200) << text;
    }
}

TEST_F(RewardCollectTest, AFlightCutShortIsCreditedThenAndOnce) {
    const Wallet before = Now();
    ASSERT_NE(Open(View_领取收益::k获得物品, 100, 20, 5, 4), nullptr);
    Collect();
    Wait(0.6);
    // The bursts belong to the reward-effects object; without it no flight arrives.
    Destroy(&HUD_Animation_Utility::Instance()->gameObject());
    // By now the popup is closed and part of the reward may still be flying. Destroying the object
    // must credit whatever has not arrived, and the later wait shows that nothing is paid again.
    E().RunFrames(2);
    EXPECT_EQ(Now(), (Wallet{before.coins + 100, before.diamonds + 4, before.hook + 5, before.exp + 20}));
    Wait(4);
    EXPECT_EQ(Now(), (Wallet{before.coins + 100, before.diamonds + 4, before.hook + 5, before.exp + 20}));
}

TEST_F(RewardCollectTest, ATwoLevelJumpPaysTheBonusOnceAndNamesTheGroundOfTheFinalLevel) {
    // Level 1 at 0 experience; 1000 reaches level 5, which opens ground 2.
    const Table_Level* level5 = Resources::Instance().GetNowLevelFromExp(1000);
    // These two checks pin the table data the test rests on, so a changed table fails here and not
    // in the bonus sums.
    ASSERT_NE(level5, nullptr);
    ASSERT_EQ(level5->tableId, 5);
    const Wallet before = Now();
    ASSERT_NE(Open(View_领取收益::k获得物品, 0, 1000, 0, 0), nullptr);
    Collect();
    ASSERT_TRUE(RunUntilOpen(View_领取收益::kLevelupKey, 5)) << log_.Dump();
    EXPECT_EQ(U().Level(), 5);
    EXPECT_EQ(U().Hook(), before.hook + 10) << "+10 energy once for two and more levels";
    // Only the row of the level reached pays: the coins of levels 2 to 4 are not added up.
    EXPECT_EQ(U().CoinCount(), before.coins + level5->money) << "the coins the popup shows are credited";
    GameObject* popup = GameObject::FindByName(View_领取收益::kLevelupKey);
    EXPECT_EQ(popup->Find("Pad/text_Gold")->GetComponent<Text>()->GetText(), "<sprite=1>" + std::to_string(level5->money));

    Tap(std::string(View_领取收益::kLevelupKey) + "/Pad/btn_Close");
    EXPECT_EQ(Message(), "渔场【" + TextOf(Resources::Instance().GetMapTableFromId(2)->name) + "】已解锁");
    Wait(3);
    // Closing the popup pays nothing more; the bonus was already credited while it was open.
    EXPECT_EQ(U().Hook(), before.hook + 10);
    EXPECT_EQ(U().CoinCount(), before.coins + level5->money);
}

}  // namespace
