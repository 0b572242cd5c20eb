// The fishing state as the opener of the shops, the bag and the archive: the coin shop's tab and
// loading mask, where each back leads (the fishing screen as it was, or a new one when no trip
// screen shows), the order of the lack popups' left buttons, the tackle shop's and the bag's
// ways to each other, and the archive's coin popup crediting on its press.
#include <string>

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScope.h"
#include "tests/fishing/StateGameFixture.h"
#include "trip/TripScope.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using Kind = ShopConfig::Product_Type_All;
using wrn::Assets::Scripts::View::View;

namespace {

class StateShopsTest : public test::StateGameTest {
protected:
    View* Shown(const std::string& key) {
        return Views().IsOpenedView(key) ? Views().FindVisableView(key) : nullptr;
    }
    uint64_t TripNumber() { return TheGame().Trip() ? TheGame().Trip()->Generation() : 0; }
    int Lines(const std::string& fragment) const {
        int n = 0;
        for (const LogLine& line : log_.Lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }
    // The coin shop up on `tab`, its loading mask down again.
    const view_CoinShopData* CoinShopOn(int32_t tab) {
        const view_CoinShopData* data = nullptr;
        E().RunUntil([&] {
            View* shop = Shown("View_CoinShop");
            data = shop ? shop->OpenData<view_CoinShopData>() : nullptr;
            return data && data->开启页index == tab && !Views().IsOpenedView("View_GlobalMask");
        }, 5);
        return data && data->开启页index == tab ? data : nullptr;
    }
    int Flying(const std::string& icon) {
        int n = 0;
        W().ForEachObject([&](GameObject& g) { n += g.Name() == icon && !g.IsDestroyed(); });
        return n;
    }
    // As the failure screen's shop button leaves it: no trip screen showing.
    void CloseFishingScreen() {
        Screen().Close();
        ASSERT_TRUE(RunUntilClosed("View_Game"));
    }
};

TEST_F(StateShopsTest, TheCoinShopOpensOnTheTabOfTheKindBehindALoadingMask) {
    const struct {
        Kind kind;
        int32_t tab;
    } cases[] = {{Kind::Diamond, 2}, {Kind::Coin, 1}, {Kind::Suit, 0},
                 {Kind::Equipment, 0}, {Kind::Gift, 0}, {Kind::Hook, 0}};
    bool firstOpening = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const int reported = Lines("IOS_SDK.Event shangdian");
        State()->Open_View_CoinShop(c.kind);
        // The mask covers the shop's first load; later openings may come and go in one frame.
        if (firstOpening) {
            ASSERT_TRUE(RunUntilOpen("View_GlobalMask")) << "the mask comes first";
        }
        firstOpening = false;
        ASSERT_NE(CoinShopOn(c.tab), nullptr) << log_.Dump();
        EXPECT_EQ(Lines("IOS_SDK.Event shangdian"), reported + 1);
        EXPECT_EQ(State()->view_CoinShop.Get(), Shown("View_CoinShop"));
        Views().CloseView("View_CoinShop");
        ASSERT_TRUE(RunUntilClosed("View_CoinShop"));
    }
    // Asked for again while open: the old opening goes, the new one shows its tab.
    State()->Open_View_CoinShop(Kind::Coin);
    ASSERT_NE(CoinShopOn(1), nullptr);
    State()->Open_View_CoinShop(Kind::Diamond);
    ASSERT_NE(CoinShopOn(2), nullptr) << log_.Dump();
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(StateShopsTest, TheCoinShopsBackKeepsTheFishingScreenOrOpensOneWhenNoTripScreenShows) {
    // During the prepare phase: the screen stays as it was, the trip is not restarted.
    View_Game* screen = &Screen();
    const uint64_t trip = TripNumber();
    State()->Open_View_CoinShop(Kind::Coin);
    const view_CoinShopData* data = CoinShopOn(1);
    ASSERT_NE(data, nullptr) << log_.Dump();
    data->back();
    ASSERT_TRUE(RunUntilClosed("View_CoinShop"));
    E().RunFor(0.5);
    EXPECT_TRUE(Views().IsOpenedView("View_Game"));
    EXPECT_EQ(&Screen(), screen);
    EXPECT_EQ(TripNumber(), trip) << "no new cast was prepared";

    // After the failure screen's shop path: the fishing screen opens anew.
    ASSERT_NO_FATAL_FAILURE(CloseFishingScreen());
    State()->Open_View_CoinShop(Kind::Diamond);
    data = CoinShopOn(2);
    ASSERT_NE(data, nullptr) << log_.Dump();
    data->back();
    ASSERT_TRUE(RunUntilOpen("View_Game")) << log_.Dump();
    EXPECT_FALSE(Views().IsOpenedView("View_CoinShop"));
    EXPECT_NE(TripNumber(), trip) << "the reopened screen prepares a new cast";
}

TEST_F(StateShopsTest, TheCoinLackClosesItsPopupFirstTheDiamondLackOpensTheShopFirst) {
    const struct {
        const char* action;
        int32_t word;
        int32_t tab;
        bool shopAskedBeforeClose;
    } cases[] = {{"OpenView_Popup_Lack", 43117, 1, false}, {"OpenView_Popup_LackDiamond", 43141, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        State()->Open_View_CoinShop(Kind::Hook);
        ASSERT_NE(CoinShopOn(0), nullptr) << log_.Dump();
        Shown("View_CoinShop")->RunAction(c.action);
        ASSERT_TRUE(RunUntilOpen("View_Popup_Video")) << log_.Dump();
        EXPECT_EQ(TextAt("View_Popup_Video", "Pad/text_Word"), T(c.word));
        View* popup = Views().FindVisableView("View_Popup_Video");
        const int before = Lines("IOS_SDK.Event shangdian");
        int atClose = -1;
        TaskScope watch;
        Connection closed = popup->closeEvent().AddListener(watch, [&](const std::string&) {
            atClose = Lines("IOS_SDK.Event shangdian");
        });
        Tap("View_Popup_Video/Pad/button_Left");
        ASSERT_NE(CoinShopOn(c.tab), nullptr) << log_.Dump();
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Video"));
        EXPECT_EQ(atClose, before + (c.shopAskedBeforeClose ? 1 : 0)) << "order of close and shop";
        Views().CloseView("View_CoinShop");
        ASSERT_TRUE(RunUntilClosed("View_CoinShop"));
    }
}

TEST_F(StateShopsTest, TheTackleShopAndTheBagLeadToEachOtherAndBackToFishing) {
    // The tackle shop reached from the failure screen, its bag button, the bag's shop button.
    ASSERT_NO_FATAL_FAILURE(CloseFishingScreen());
    State()->Open_View_Shop(State_Game::ShopReturnType::Fail, 0, 0);
    ASSERT_TRUE(RunUntilOpen("View_渔具商店")) << log_.Dump();
    Shown("View_渔具商店")->RunAction("GO背包");
    ASSERT_TRUE(RunUntilOpen("View_Bag")) << log_.Dump();
    EXPECT_FALSE(Views().IsOpenedView("View_渔具商店"));
    const ViewBagData* bag = Shown("View_Bag")->OpenData<ViewBagData>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->EquipmentTabType, ShopConfig::Bag_Type::Rod);
    EXPECT_EQ(State()->view_Bag.Get(), Shown("View_Bag"));
    Shown("View_Bag")->RunAction("GOShop");
    ASSERT_TRUE(RunUntilOpen("View_渔具商店")) << log_.Dump();
    EXPECT_FALSE(Views().IsOpenedView("View_Bag"));
    Shown("View_渔具商店")->OpenData<View_渔具商店Data>()->back();
    ASSERT_TRUE(RunUntilOpen("View_Game")) << "no trip screen showed: fishing opens anew";

    // The bag from the fishing screen's tackle slot: its tab, and a back that keeps the screen.
    View_Game* screen = &Screen();
    Screen().RunAction("Open_View_Bag", ShopConfig::Bag_Type::Line);
    ASSERT_TRUE(RunUntilOpen("View_Bag")) << log_.Dump();
    bag = Shown("View_Bag")->OpenData<ViewBagData>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->EquipmentTabType, ShopConfig::Bag_Type::Line);
    bag->back();
    ASSERT_TRUE(RunUntilClosed("View_Bag"));
    E().RunFor(0.5);
    EXPECT_EQ(&Screen(), screen);
    EXPECT_TRUE(Views().IsOpenedView("View_Game"));

    // A bag left with no fishing screen behind it does not leave the player with nothing.
    State()->Open_View_Bag(ShopConfig::Bag_Type::Reel);
    ASSERT_TRUE(RunUntilOpen("View_Bag"));
    ASSERT_NO_FATAL_FAILURE(CloseFishingScreen());
    Shown("View_Bag")->OpenData<ViewBagData>()->back();
    ASSERT_TRUE(RunUntilOpen("View_Game")) << log_.Dump();
}

TEST_F(StateShopsTest, TheArchiveCoinPopupCreditsOnItsPressWithOrWithoutAFlightTarget) {
    for (bool fishingScreen : {false, true}) {
        SCOPED_TRACE(fishingScreen ? "fishing screen up" : "no trip screen");
        if (!fishingScreen) {
            ASSERT_NO_FATAL_FAILURE(CloseFishingScreen());
        }
        State()->Open_View_Archive();
        ASSERT_TRUE(RunUntilOpen("View_FishArchive")) << log_.Dump();
        UserData::Instance().SetCoinCount(1000);
        Shown("View_FishArchive")->RunAction("Open_View_Popup_GetReward_FishArchive", int64_t{300});
        ASSERT_TRUE(RunUntilOpen("View_Popup_Single")) << log_.Dump();
        EXPECT_EQ(TextAt("View_Popup_Single", "Pad/text_Word"), T(43118) + T(43064) + "<sprite=1>300");
        EXPECT_EQ(UserData::Instance().CoinCount(), 1000) << "nothing before the press";
        Tap("View_Popup_Single/Pad/button_Middle");
        EXPECT_EQ(UserData::Instance().CoinCount(), 1300) << "credited on the press";
        ASSERT_TRUE(RunUntilClosed("View_Popup_Single"));
        E().RunFrames(3);
        EXPECT_EQ(Flying("Coin_HUD"), fishingScreen ? 5 : 0) << "coins fly only to a top bar that shows";
        E().RunFor(3);  // any flight lands without paying again
        EXPECT_EQ(UserData::Instance().CoinCount(), 1300);
        Views().CloseView("View_FishArchive");
        ASSERT_TRUE(RunUntilClosed("View_FishArchive"));
        if (!fishingScreen) {
            State()->OpenGameView();
            ASSERT_TRUE(RunUntilOpen("View_Game"));
        }
    }
    // A count that is no reward opens nothing.
    State()->Open_View_Archive();
    ASSERT_TRUE(RunUntilOpen("View_FishArchive"));
    Shown("View_FishArchive")->RunAction("Open_View_Popup_GetReward_FishArchive", int64_t{-5});
    E().RunFor(0.5);
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single"));
    EXPECT_EQ(UserData::Instance().CoinCount(), 1300);
}

TEST_F(StateShopsTest, ACoinShopThatCannotOpenTakesTheMaskDown) {
    // A shop whose template is missing: the loading mask must not stay over the trip.
    E().GetAssets().FailAddress("View_CoinShop");
    State()->Open_View_CoinShop(Kind::Coin);
    ASSERT_TRUE(RunUntilOpen("View_GlobalMask"));
    ASSERT_TRUE(RunUntilClosed("View_GlobalMask")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("the coin shop did not open")) << log_.Dump();
}

}  // namespace
