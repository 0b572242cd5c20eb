// The lobby state from a real login: the entry wishes, the coin shop's tabs, pre-open and back,
// the bag and the selection screen giving way to the shop, the lack popup, a purchase,
// leaving with one local save, and the developer actions offered only where they are on.
#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScope.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_SelectMap.h"
#include "results/State_Aquarium.h"
#include "tests/common/SaveWatch.h"
#include "tests/flow/states/FlowFixture.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;
using Product = ShopConfig::Product_Type_All;

namespace {

// The helpers look up the state and its views afresh on each call instead of caching them, so they
// stay right after Main().Change puts a new state in place.
class LobbyStateTest : public test::FlowTest {
protected:
    using View = wrn::Assets::Scripts::View::View;

    // Valid only while the lobby is the current state: the cast gives null for another state and
    // is dereferenced unchecked. Tests that end in the aquarium therefore stop calling it once
    // they have arrived.
    State_Lobby& Lobby() { return *dynamic_cast<State_Lobby*>(Main().CurrentState()); }
    View_Lobby& Screen() { return *Lobby().view_Lobby; }
    // Opening and closing take frames, so both helpers poll up to a limit of 5 and return whether
    // the change was seen.
    bool Open(const std::string& key) {
        return E().RunUntil([&] { return Views().IsOpenedView(key); }, 5);
    }
    bool Closed(const std::string& key) {
        return E().RunUntil([&] { return !Views().IsOpenedView(key); }, 5);
    }
    View* Find(const std::string& key) { return Views().FindVisableView(key); }
    // After a change to the lobby again: frames until the new entry has bound the screen and
    // closed the loading screen (its leaving cleared the old bindings).
    bool Reentered() {
        // The pointer test comes first because Screen() dereferences view_Lobby. An action being
        // present is the sign that the new entry has bound the screen.
        const bool done = E().RunUntil([&] {
            return Lobby().view_Lobby && Screen().HasAction("Open_View_Bag") && !Views().IsOpenedView("View_Loading");
        }, 10);
        E().RunFrames(2);
        return done;
    }
    // The coin shop opened by the lobby screen's action; its open data, or nullptr.
    const view_CoinShopData* CoinShop(Product type) {
        // With the shop already open, Open() succeeds at once, so the frames run here are what let
        // a repeated opening put its new data in place before it is read.
        Screen().RunAction("Open_View_CoinShop", type);
        E().RunFrames(2);
        if (!Open("View_CoinShop")) return nullptr;
        E().RunFrames(2);
        return Find("View_CoinShop")->OpenData<view_CoinShopData>();
    }
};

TEST_F(LobbyStateTest, TheEntryWishesOpenTheGroundsFirstThenTheAquarium) {
    State_Login* login = Booted();
    ASSERT_NE(login, nullptr);
    // Both wishes are set after the boot and before the login, so they are already there when the
    // lobby is first entered.
    RunFlags& flags = RunFlags::Instance();
    flags.Lobby开启渔场 = true;
    flags.Lobby开启水族馆 = true;
    LogIn(*login);
    // -1 means not seen yet. The counter goes up before the checks, so the first poll is frame 1
    // and a recorded frame can't be mistaken for the marker.
    int mapFrame = -1, aquaFrame = -1, frame = 0;
    ASSERT_TRUE(E().RunUntil([&] {
        ++frame;
        if (mapFrame < 0 && Views().IsOpenedView(View_SelectMap::kKey)) mapFrame = frame;
        if (aquaFrame < 0 && dynamic_cast<State_Aquarium*>(Main().CurrentState())) aquaFrame = frame;
        return aquaFrame >= 0;
    }, 15)) << log_.Dump();
    ASSERT_GE(mapFrame, 0) << "the selection screen opened";
    // Strictly earlier: if the selection screen showed at frame 40, the aquarium may come at 41 or
    // later, and both in one frame would fail.
    EXPECT_LT(mapFrame, aquaFrame);
    EXPECT_FALSE(flags.Lobby开启渔场);
    EXPECT_FALSE(flags.Lobby开启水族馆);
    EXPECT_TRUE(Closed(View_SelectMap::kKey)) << "left with the lobby";
}

TEST_F(LobbyStateTest, TheGroundsWishAloneStaysInTheLobby) {
    State_Login* login = Booted();
    ASSERT_NE(login, nullptr);
    RunFlags::Instance().Lobby开启渔场 = true;
    LogIn(*login);
    ASSERT_TRUE(LobbyShown()) << log_.Dump();
    ASSERT_TRUE(Open(View_SelectMap::kKey));
    EXPECT_FALSE(RunFlags::Instance().Lobby开启渔场);
    EXPECT_NE(dynamic_cast<State_Lobby*>(Main().CurrentState()), nullptr);
    // The state must hold the very view the view manager finds, since it later closes the screen
    // through its own reference.
    EXPECT_EQ(Lobby().view_SelectMap.Get(), Find(View_SelectMap::kKey));
}

TEST_F(LobbyStateTest, TheCoinShopOpensOnTheTabOfItsKind) {
    ASSERT_TRUE(InLobby());
    // Coins and diamonds have tabs of their own, 1 and 2; the other four kinds share tab 0.
    const std::pair<Product, int> cases[] = {{Product::Coin, 1},    {Product::Diamond, 2}, {Product::Gift, 0},
                                             {Product::Suit, 0},    {Product::Equipment, 0}, {Product::Hook, 0}};
    // The shop isn't closed between cases, so this also checks that asking again while it is open
    // changes the tab, for example from 1 to 2 on the second pass.
    for (auto [type, tab] : cases) {
        const view_CoinShopData* data = CoinShop(type);
        ASSERT_NE(data, nullptr) << static_cast<int>(type) << log_.Dump();
        EXPECT_EQ(data->开启页index, tab) << static_cast<int>(type);
    }
    EXPECT_EQ(Lobby().view_CoinShop.Get(), Find("View_CoinShop"));
    EXPECT_FALSE(Lobby().isBuyItem);
    Find("View_CoinShop")->RunAction("OpenView_Popup_Success");
    EXPECT_TRUE(Lobby().isBuyItem) << "a purchase is remembered until the shop opens again";
    // The returned data isn't needed here; the call is made for its effect on isBuyItem.
    CoinShop(Product::Coin);
    EXPECT_FALSE(Lobby().isBuyItem);
}

TEST_F(LobbyStateTest, TheCoinShopsBackReopensTheLobbyOnlyWhenItIsClosed) {
    ASSERT_TRUE(InLobby());
    const view_CoinShopData* data = CoinShop(Product::Coin);
    ASSERT_NE(data, nullptr) << log_.Dump();
    // Copied out because calling it closes the shop whose open data holds the original. The copy
    // is used again after the second opening.
    std::function<void()> back = data->back;
    ASSERT_TRUE(back);

    // With the actions wiped, StartGame can come back only if the lobby is bound again, which
    // makes it the marker for both halves of the test.
    Screen().ClearAction();
    back();
    EXPECT_TRUE(Closed("View_CoinShop"));
    E().RunFrames(10);
    EXPECT_FALSE(Screen().HasAction("StartGame")) << "the open lobby is left alone";

    // The state's opener is called directly, since the screen's own action was cleared above and
    // not bound again.
    Main().FlowTasks().Run([this] { return Lobby().Open_View_CoinShop(Product::Coin); }).Forget();
    ASSERT_TRUE(Open("View_CoinShop"));
    Views().CloseView(View_Lobby::kKey);
    ASSERT_TRUE(Closed(View_Lobby::kKey));
    back();
    ASSERT_TRUE(Open(View_Lobby::kKey)) << log_.Dump();
    E().RunFrames(5);
    EXPECT_TRUE(Screen().HasAction("StartGame")) << "reopened and bound again";
}

TEST_F(LobbyStateTest, TheBagAndTheGroundsGiveWayToTheCoinShop) {
    ASSERT_TRUE(InLobby());
    Screen().RunAction("Open_View_Bag");
    ASSERT_TRUE(Open("View_Bag")) << log_.Dump();
    E().RunFrames(2);
    View* bag = Find("View_Bag");
    ASSERT_EQ(Lobby().view_Bag.Get(), bag);
    const auto* bagData = bag->OpenData<ViewBagData>();
    ASSERT_NE(bagData, nullptr);
    bag->RunAction("GOShop");
    ASSERT_TRUE(Open("View_CoinShop")) << log_.Dump();
    EXPECT_TRUE(Closed("View_Bag"));
    E().RunFrames(2);
    // GOShop passes no product kind, yet it must land on tab 0.
    EXPECT_EQ(Find("View_CoinShop")->OpenData<view_CoinShopData>()->开启页index, 0) << "the energy tab";
    // The shop has to be gone before the next part, or the later Open() check would pass on this
    // one.
    Views().CloseView("View_CoinShop");
    ASSERT_TRUE(Closed("View_CoinShop"));

    // The bag's own shop button goes through the same opener.
    Screen().RunAction("Open_View_Bag");
    ASSERT_TRUE(Open("View_Bag"));
    Find("View_Bag")->OpenData<ViewBagData>()->openCoinShop(Product::Diamond);
    ASSERT_TRUE(Open("View_CoinShop"));
    EXPECT_TRUE(Closed("View_Bag")) << "the shop's pre-open closes the bag";
    Views().CloseView("View_CoinShop");
    ASSERT_TRUE(Closed("View_CoinShop"));

    Screen().RunAction("Open_View_SelectMap");
    ASSERT_TRUE(Open(View_SelectMap::kKey)) << log_.Dump();
    E().RunFrames(5);
    ASSERT_TRUE(CoinShop(Product::Coin));
    EXPECT_TRUE(Closed(View_SelectMap::kKey)) << "through its back path";
}

TEST_F(LobbyStateTest, TheLackPopupIsNeverStackedAndLeadsToTheEnergyTab) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(CoinShop(Product::Coin));
    View* shop = Find("View_CoinShop");
    // Both requests are made with no frame between them, so the second arrives before the first
    // popup has had a frame to open.
    shop->RunAction("OpenView_Popup_Lack");
    shop->RunAction("OpenView_Popup_Lack");
    ASSERT_TRUE(Open("View_Popup_Video")) << log_.Dump();
    E().RunFrames(10);
    int popups = 0;
    // The comparison adds 1 for a match and 0 otherwise; empty entries in subViews are passed
    // over.
    for (const auto& v : Lobby().subViews) popups += v && v->key == "View_Popup_Video";
    EXPECT_EQ(popups, 1);
    Tap("View_Popup_Video/Pad/button_Left");
    EXPECT_TRUE(Closed("View_Popup_Video"));
    E().RunFrames(5);
    // The shop was opened for coins, on tab 1, so reading 0 here shows that the popup's button
    // moved it.
    EXPECT_EQ(Find("View_CoinShop")->OpenData<view_CoinShopData>()->开启页index, 0);
}

TEST_F(LobbyStateTest, LeavingClosesWhatItOpenedAndSavesOnceEvenWithNothingOpened) {
    ASSERT_TRUE(InLobby());
    // Created after the lobby is reached, so saves made during boot and login aren't counted.
    test::SaveWatch watch(E().GetDevice().DataDir());
    ASSERT_TRUE(watch.Ok());
    Main().Change<State_Lobby>();  // a guide's return: out and in again with nothing else opened
    EXPECT_EQ(watch.Saves(), 1);
    ASSERT_TRUE(Reentered()) << log_.Dump();

    Screen().RunAction("Open_View_Bag");
    ASSERT_TRUE(Open("View_Bag"));
    ASSERT_TRUE(CoinShop(Product::Hook));
    Screen().RunAction("Open_View_SelectMap");
    ASSERT_TRUE(Open(View_SelectMap::kKey));
    Find("View_CoinShop")->RunAction("OpenView_Popup_Cant");
    ASSERT_TRUE(Open("View_Popup_Single"));
    Screen().RunAction("Open_View_Aqua");
    ASSERT_TRUE(E().RunUntil([&] { return dynamic_cast<State_Aquarium*>(Main().CurrentState()) != nullptr; }, 5));
    // The count is a running total: one save from the first change of state plus one from this
    // departure.
    EXPECT_EQ(watch.Saves(), 2);
    // The bag is not listed because opening the coin shop had already closed it.
    for (const char* key : {"View_CoinShop", "View_SelectMap", "View_Popup_Single", "View_Lobby"})
        EXPECT_TRUE(Closed(key)) << key;
}

TEST_F(LobbyStateTest, TheDeveloperActionsAreOfferedOnlyWhereDeveloperActionsAreOn) {
    std::map<std::string, std::function<void()>> offered;
    TaskScope menu;
    // The listener has to be in place before the lobby is entered, as the actions are announced on
    // entry. The connection and its scope last to the end of the test, so the second entry is
    // heard too.
    Connection listening = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& name, std::function<void()> action) { offered[name] = std::move(action); });
    RunFlags::SetDevelopmentBuild(true);
    ASSERT_TRUE(InLobby());
    // The name begins with a localized text, so it is built from the same table entry instead of
    // being written out.
    const std::string coins = LocalizationManager::Instance().GetStrByIdNew(43064) + "add1000000";
    for (const std::string& name : {std::string("openloading"), coins, std::string("addExprence500")})
        EXPECT_TRUE(offered.count(name)) << name;

    UserData& user = UserData::Instance();
    const int64_t before = user.CoinCount();
    offered.at(coins)();
    EXPECT_EQ(user.CoinCount(), before + 1'000'000);
    // Five runs must carry the experience to 2147483647, the int32 limit, and leave it exactly
    // there.
    for (int i = 0; i < 5; ++i) offered.at("addExprence500")();
    EXPECT_EQ(user.Exp(), std::numeric_limits<int32_t>::max()) << "held at the limit, not wrapped";

    // Emptied so that whatever is found below was offered by the second entry.
    offered.clear();
    E().GetDevice().SetProfile(BuildProfile::IOS);
    RunFlags::SetDevelopmentBuild(false);
    Main().Change<State_Lobby>();
    ASSERT_TRUE(Reentered()) << log_.Dump();
    // The message reads the first element, but gtest evaluates it only on failure, when the map
    // isn't empty.
    EXPECT_TRUE(offered.empty()) << offered.begin()->first << " offered in a release build";
    E().GetDevice().SetProfile(BuildProfile::Editor);
}

}  // namespace
