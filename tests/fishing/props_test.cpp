// The props of a trip: the prop buttons open a switch-off, switch-on or buy popup; a purchase
// takes 100 coins and switches the prop on at once, or opens the video shop when coins lack.
#include <string>

#include "engine/ui/Image.h"
#include "tests/fishing/StateGameFixture.h"

using namespace engine;

namespace {

class PropsTest : public test::StateGameTest {
protected:
    static constexpr const char* kBuy = "View_Popup_BuyProp";
    static constexpr const char* kSwitch = "View_Popup_PropHandling";

    // The prop button's press, as the screen raises it.
    void Press(PropType type) { Screen().OnBtnPropClick(type); }
    std::string SpriteAt(const std::string& key) {
        GameObject* g = At(key, "Pad/Sprite");
        return g ? g->GetComponent<Image>()->SpriteName() : "<no sprite>";
    }
};

// A flag left set with none left is no prop in use: the button offers one to buy, and buying
// it with exactly the price puts it in use at once.
TEST_F(PropsTest, ASetFlagWithNoneLeftOffersTheBuyAndThePurchaseIsInUseAtOnce) {
    UserData& user = UserData::Instance();
    user.SetCoinPropCount(0);
    user.SetCoinCount(100);
    TheGame().coinPropInUsed = true;
    EXPECT_FALSE(TheGame().isUsingCoinProp());

    Press(PropType::CoinProp);
    ASSERT_TRUE(RunUntilOpen(kBuy)) << log_.Dump();
    EXPECT_EQ(TextAt(kBuy, "Pad/Price"), T(43156) + ":<sprite=1>100");
    EXPECT_EQ(TextAt(kBuy, "Pad/Content1"), T(43155) + "+20%");
    EXPECT_TRUE(E().RunUntil([&] { return SpriteAt(kBuy) == "CoinProp"; }, 2)) << SpriteAt(kBuy);

    Tap(std::string(kBuy) + "/Pad/BtnOK");
    EXPECT_EQ(user.CoinCount(), 0);
    EXPECT_EQ(user.CoinPropCount(), 1);
    EXPECT_TRUE(TheGame().isUsingCoinProp());
    EXPECT_TRUE(RunUntilClosed(kBuy));
    EXPECT_FALSE(Views().IsOpenedView("View_VideoShop"));
}

TEST_F(PropsTest, TooFewCoinsTakeNothingAndOpenTheVideoShop) {
    UserData& user = UserData::Instance();
    user.SetEXPPropCount(0);
    user.SetCoinCount(99);
    Press(PropType::ExpProp);
    ASSERT_TRUE(RunUntilOpen(kBuy)) << log_.Dump();
    Tap(std::string(kBuy) + "/Pad/BtnOK");
    ASSERT_TRUE(RunUntilOpen("View_VideoShop")) << log_.Dump();
    EXPECT_EQ(user.CoinCount(), 99);
    EXPECT_EQ(user.EXPPropCount(), 0);
    EXPECT_FALSE(TheGame().expPropInUsed);

    // The shop is the state's: leaving fishing closes it.
    Main().Change<State_Lobby>();
    EXPECT_TRUE(RunUntilClosed("View_VideoShop"));
}

TEST_F(PropsTest, SwitchingThePropOffKeepsItsCountAndSwitchingOnUsesItAgain) {
    UserData& user = UserData::Instance();
    user.SetCoinPropCount(2);
    TheGame().coinPropInUsed = true;

    Press(PropType::CoinProp);
    ASSERT_TRUE(RunUntilOpen(kSwitch)) << log_.Dump();
    EXPECT_EQ(TextAt(kSwitch, "Pad/Content"), T(43144));
    Tap(std::string(kSwitch) + "/Pad/BtnOK");
    EXPECT_FALSE(TheGame().isUsingCoinProp());
    EXPECT_EQ(user.CoinPropCount(), 2);
    ASSERT_TRUE(RunUntilClosed(kSwitch));

    Press(PropType::CoinProp);
    ASSERT_TRUE(RunUntilOpen(kSwitch));
    EXPECT_EQ(TextAt(kSwitch, "Pad/Content"), T(43148));
    Tap(std::string(kSwitch) + "/Pad/BtnCancel");
    ASSERT_TRUE(RunUntilClosed(kSwitch));
    EXPECT_FALSE(TheGame().isUsingCoinProp()) << "cancel changes nothing";

    Press(PropType::CoinProp);
    ASSERT_TRUE(RunUntilOpen(kSwitch));
    Tap(std::string(kSwitch) + "/Pad/BtnOK");
    EXPECT_TRUE(TheGame().isUsingCoinProp());
    EXPECT_EQ(user.CoinPropCount(), 2) << "a cast spends it, not the switch";
}

TEST_F(PropsTest, EachPropAdvertisesItsOwnBonusAndPicture) {
    UserData& user = UserData::Instance();
    user.SetBigFishPropCount(1);
    user.SetEXPPropCount(1);
    std::string exp = T(43149);
    exp.replace(exp.find("{0}"), 3, "20");
    struct Row {
        PropType type;
        std::string bonus;
        const char* sprite;
    };
    for (const Row& r : {Row{PropType::TimeProp, T(43061) + "+5%", "TimeProp"}, Row{PropType::ExpProp, exp, "ExpProp"}}) {
        Press(r.type);
        ASSERT_TRUE(RunUntilOpen(kSwitch)) << r.sprite;
        EXPECT_EQ(TextAt(kSwitch, "Pad/Content1"), r.bonus) << r.sprite;
        EXPECT_TRUE(E().RunUntil([&] { return SpriteAt(kSwitch) == r.sprite; }, 2)) << SpriteAt(kSwitch);
        Tap(std::string(kSwitch) + "/Pad/BtnOK");
        ASSERT_TRUE(RunUntilClosed(kSwitch));
    }
    EXPECT_TRUE(TheGame().isUsingBigFishProp());
    EXPECT_TRUE(TheGame().isUsingExpProp());

    Press(static_cast<PropType>(7));
    E().RunFrames(5);
    EXPECT_FALSE(Views().IsOpenedView(kSwitch) || Views().IsOpenedView(kBuy)) << "no such prop";
}

}  // namespace
