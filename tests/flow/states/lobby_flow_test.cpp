// From the lobby: a cast's energy and props, the rating prompt, the video shop and the guide's hooks.
#include <gtest/gtest.h>

#include "engine/tasks/TaskScope.h"
#include "engine/ui/RectTransform.h"
#include "fishing/Game.h"
#include "trip/InGameInfo.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_System.h"
#include "ui/guide/NewcomerGuide.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_VidoeShop.h"
#include "results/State_Aquarium.h"
#include "ui/view/ViewClickGuide.h"
#include "ui/widgets/MyBtn.h"
#include "tests/flow/states/FlowFixture.h"

using namespace engine;

namespace {

// Plays through what the player can do from the lobby: casting, rating, opening the video shop,
// going to the aquarium and following the guide. Each test calls InLobby itself, then acts by a
// tap, a named view action or a direct call. It reads the result from the player data, the hooks
// or the open views. Screens open and close over several frames, so those checks wait with
// RunUntil.
class LobbyFlowTest : public test::FlowTest {};

TEST_F(LobbyFlowTest, ACastTakesFiveEnergyAndThePropsInUseOrRaisesTheLack) {
    ASSERT_TRUE(InLobby());
    UserData& user = UserData::Instance();
    Game& game = Main().GetGame();
    // Declared before the scope and the connections, so the counters outlive the listeners that
    // write to them.
    int lacked = 0, shown = 0;
    TaskScope owner;
    Connection a = game.lackedHook.AddListener(owner, [&] { ++lacked; });
    Connection b = game.canShow.AddListener(owner, [&] { ++shown; });

    // One short of the five a cast takes. The prop is in use as well, to show that a refused cast
    // does not spend it either.
    user.SetHook(4);
    user.SetCoinPropCount(2);
    game.coinPropInUsed = true;
    game.开始游戏();
    EXPECT_EQ(lacked, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(user.Hook(), 4) << "nothing is taken without the energy";
    EXPECT_EQ(user.CoinPropCount(), 2);

    // 12 less 5 leaves 7, the two coin props become 1 and the single trial becomes 0. The counters
    // show that canShow was raised and lackedHook was not raised again.
    user.SetHook(12);
    user.Set高级渔具套装剩余体验次数(1);
    game.开始游戏();
    EXPECT_EQ(lacked, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(user.Hook(), 7);
    EXPECT_EQ(user.CoinPropCount(), 1);
    EXPECT_EQ(user.高级渔具套装剩余体验次数(), 0);
    // The remaining 7 energy still covers this cast, so it does go through with the trial count
    // already at 0.
    game.开始游戏();
    EXPECT_EQ(user.高级渔具套装剩余体验次数(), 0) << "the trial count stops at 0";
}

TEST_F(LobbyFlowTest, EachRatingPromptCountsAndOnlyAConfirmedRatingMarksTheGameRated) {
    ASSERT_TRUE(InLobby());
    UserData& user = UserData::Instance();
    // Counts are compared with this start value, so the test does not depend on what was stored
    // before.
    int before = user.TodayRateCount();

    Main().GoRate();
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Rate1"); }, 5)) << log_.Dump();
    EXPECT_EQ(user.TodayRateCount(), before + 1);
    Tap("View_Popup_Rate1/Pad/button_Close");
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Rate1"); }, 5));
    EXPECT_FALSE(user.Rated());

    Main().GoRate();
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Rate1"); }, 5));
    // The prompt that was closed still counted, so the second one makes two.
    EXPECT_EQ(user.TodayRateCount(), before + 2);
    Tap("View_Popup_Rate1/Pad/button_Confirm");
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Rate1"); }, 5));
    EXPECT_TRUE(user.Rated()) << "the editor's store answers at once";
}

TEST_F(LobbyFlowTest, TheVideoShopOpensOverEverythingWithItsCoinShopCallback) {
    ASSERT_TRUE(InLobby());
    int asked = 0;
    Ref<View_VidoeShop> shop;
    bool done = false;
    Main().FlowTasks().Run([&]() -> Task<> {
        shop = co_await Main().Open_View_VideoShop([&](ShopConfig::Product_Type_All) { ++asked; });
        // Set after the result is stored, so a finished wait means that shop has been assigned.
        done = true;
    }).Forget();
    ASSERT_TRUE(E().RunUntil([&] { return done; }, 5)) << log_.Dump();
    ASSERT_NE(shop.Get(), nullptr);
    EXPECT_TRUE(Views().IsOpenedView("View_VideoShop"));
    // The overlay group is what puts the shop above the other screens.
    EXPECT_EQ(shop->gameObject().ParentObject(), Views().GroupRoot(ViewGroup::Overlay));
    ASSERT_TRUE(shop->data.openShop);
    // Runs the callback the view holds, which must be the very lambda passed in above.
    shop->data.openShop(ShopConfig::Product_Type_All{});
    EXPECT_EQ(asked, 1);
}

// The lobby state sits below the flow and reaches it through it: the rating request, the 14+
// button's named action, the video shop and the change to the aquarium.
TEST_F(LobbyFlowTest, TheLobbyReachesTheFlowForItsButtonsAndTheAquarium) {
    ASSERT_TRUE(InLobby());
    auto* lobby = dynamic_cast<State_Lobby*>(Main().CurrentState());
    ASSERT_NE(lobby, nullptr);
    View_Lobby* view = lobby->view_Lobby.Get();
    ASSERT_NE(view, nullptr);

    GlobalData::Instance()->TriggerGoRate();
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Rate1"); }, 5)) << log_.Dump();
    Tap("View_Popup_Rate1/Pad/button_Close");

    FSM_System& system = *GlobalData::fSM_System();
    // Makes sure the counter set next replaces no real registration action.
    ASSERT_FALSE(system.HasFSMAction("AntiAddiction")) << "the editor starts no system state";
    int asked = 0;
    system.SetFSMAction<std::function<void()>>("AntiAddiction", [&](std::function<void()>) { ++asked; });
    view->RunAction("Open_View_14+");
    // Checked without stepping a frame: the named action reaches the system machine within the
    // call.
    EXPECT_EQ(asked, 1) << "through the main machine's named action";

    view->RunAction("Open_View_VideoShop");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_VideoShop"); }, 5)) << log_.Dump();

    // The video shop is left open on purpose, to see that leaving the lobby closes it.
    view->RunAction("Open_View_Aqua");
    ASSERT_TRUE(E().RunUntil([&] { return dynamic_cast<State_Aquarium*>(Main().CurrentState()) != nullptr; }, 5));
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_VideoShop"); }, 5)) << "the lobby closes what it opened";
}

// The guide reaches the lobby and the trip through the hooks the run sets up: its reward popup
// points the click guide at the lobby's map button, and a step's pause is the trip's flag.
TEST_F(LobbyFlowTest, TheGuidePointsAtTheLobbysMapButtonAndPausesTheTrip) {
    ASSERT_TRUE(InLobby());
    // Step 10 answers true and step 11 false.
    NewcomerGuide::Instance().SetStepTest([](int32_t id) { return id < 11; });  // past the first stage
    GlobalData::Instance()->ShowPlayerGuideRewardUI();
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Reward"); }, 5)) << log_.Dump();
    Tap("View_Popup_Reward/Pad/button_Middle");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("ViewClickGuide"); }, 5)) << log_.Dump();
    auto* guide = dynamic_cast<ViewClickGuide*>(Views().FindVisableView("ViewClickGuide"));
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->dataGuideClick(), nullptr);
    View_Lobby* lobby = GlobalData::Instance()->view_Lobby.Get();
    ASSERT_NE(lobby, nullptr);
    // Compares addresses: the guide must point at the button's own rectangle, not at an equal one.
    EXPECT_EQ(guide->dataGuideClick()->targetRect.Get(), &RectTransform::Of(lobby->btn_Map->gameObject()));
    EXPECT_EQ(guide->dataGuideClick()->dir.x, 0);
    EXPECT_EQ(guide->dataGuideClick()->dir.y, -1);
    EXPECT_FALSE(guide->dataGuideClick()->clickMaskClose);
    View_Lobby::CancelGuideClick();
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("ViewClickGuide"); }, 5));

    // Cleared first, so that a true value below can only come from the step shown.
    InGameInfo::m_bGameGuidePause() = false;
    NewcomerGuide::Instance().SetStepTest([](int32_t) { return false; });
    GlobalData::Instance()->TouristGameNew(5, [] {});
    EXPECT_TRUE(InGameInfo::m_bGameGuidePause()) << "a step shown holds the trip";
    // The flag is reached without any trip object, so it is lowered again before the test ends.
    InGameInfo::m_bGameGuidePause() = false;
}

}  // namespace
