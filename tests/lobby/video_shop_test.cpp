// The video-reward shop, opened as the main state machine opens it: the top bar's shop buttons
// reach the opener's coin-shop action (of the opening that made the screen), its back closes
// the screen, and the developer action shows the no-video message.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "lobby/VideoRewardItem.h"
#include "lobby/View_VidoeShop.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

// Opens the video-reward screen through the view system with a recording shop action, then drives
// it by tapping scene paths built from kKey. What a tap asked for ends up in the vector a test
// handed to Open, so tests compare that vector rather than the shop itself. The developer action
// is caught through the debug-action event, and a reward entry is exercised by switching on the
// screen's own template.
constexpr const char* kKey = "View_VideoShop";

class VideoShopTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Editor);  // the top bar shows its shop buttons
        // An ASSERT inside a helper returns only from that helper; this wrapper ends SetUp too
        // when the tables fail to load.
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    // The action keeps a reference to asked, so that vector must outlive every tap that can reach
    // it. Null means the view did not open in time, so callers assert on the result before using
    // it.
    View_VidoeShop* Open(std::vector<ShopConfig::Product_Type_All>& asked) {
        ViewDataVideoShop data;
        data.openShop = [&asked](ShopConfig::Product_Type_All type) { asked.push_back(type); };
        Views().OpenView<View_VidoeShop>(kKey, nullptr, ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(kKey)) return nullptr;
        E().RunFor(0.4);
        return Opened<View_VidoeShop>(kKey);
    }
};

TEST_F(VideoShopTest, TheTopBarReachesTheFirstOpenersShopAndBackCloses) {
    using P = ShopConfig::Product_Type_All;
    std::vector<P> first, second;
    View_VidoeShop* shop = Open(first);
    ASSERT_NE(shop, nullptr) << log_.Dump();
    EXPECT_FALSE(shop->videoRewardTemplete->gameObject().ActiveSelf());
    for (const char* button : {"btn_CoinShop", "btn_DiamondShop", "btn_HookShop"}) {
        Tap(std::string(kKey) + "/UserInfor/" + button);
        E().RunFor(0.3);  // the button's spring
    }
    // Checks order as well as content: one request per tap, in the order of the loop above.
    EXPECT_EQ(first, (std::vector<P>{P::Coin, P::Diamond, P::Hook}));

    Tap(std::string(kKey) + "/targetTrans/button_Back");
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 2));

    // Opened again: the screen object is kept, and with it the first opener's action.
    ASSERT_EQ(Open(second), shop);
    Tap(std::string(kKey) + "/UserInfor/btn_CoinShop");
    E().RunFor(0.3);
    // Three taps from the first opening plus this one make four. The second opener's vector stays
    // empty because the kept screen did not take over the new data.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_TRUE(second.empty());
}

TEST_F(VideoShopTest, TheDeveloperActionShowsTheNoVideoMessage) {
    // The flag and the listener must both be in place before Open, because the action is announced
    // while the screen opens and is looked up right afterwards.
    RunFlags::SetDevelopmentBuild(true);
    std::map<std::string, std::function<void()>> actions;
    TaskScope menu;
    Connection subscribed = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& name, std::function<void()> action) { actions[name] = std::move(action); });
    std::vector<ShopConfig::Product_Type_All> asked;
    ASSERT_NE(Open(asked), nullptr) << log_.Dump();
    ASSERT_TRUE(actions.count("novideo"));

    actions["novideo"]();
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single"));
    GameObject* popup = GameObject::FindByName("View_Popup_Single");
    ASSERT_NE(popup, nullptr);
    const LocalizationManager& texts = LocalizationManager::Instance();
    EXPECT_EQ(popup->Find("Pad/text_Word")->GetComponent<Text>()->GetText(), "广告未准备好，请稍后再试");
    EXPECT_EQ(popup->Find("Pad/text_Title")->GetComponent<Text>()->GetText(), texts.GetStrByIdNew(43102));
    Tap("View_Popup_Single/Pad/button_Middle");
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Single"); }, 2));
}

TEST_F(VideoShopTest, ARewardEntryShowsItsInfoAndRunsItsWatchAction) {
    std::vector<ShopConfig::Product_Type_All> asked;
    View_VidoeShop* shop = Open(asked);
    ASSERT_NE(shop, nullptr) << log_.Dump();
    VideoRewardItem& entry = *shop->videoRewardTemplete.Get();
    entry.gameObject().SetActive(true);
    entry.SetInfor(shop->rewardIcons.at(0), "金币", "x500");
    EXPECT_EQ(entry.rewardImage->SpriteName(), "icon_coin_hud");
    EXPECT_EQ(entry.desc2->GetText(), "x500");
    int watched = 0;
    // With onWatch still empty the tap must do nothing. The final count of 1 then belongs to the
    // second tap alone.
    Tap(std::string(kKey) + "/targetTrans/videoRewardTemplete/watchBtn");  // nothing set yet
    E().RunFor(0.3);
    entry.onWatch = [&] { ++watched; };
    Tap(std::string(kKey) + "/targetTrans/videoRewardTemplete/watchBtn");
    E().RunFor(0.3);
    EXPECT_EQ(watched, 1);
}

}  // namespace
