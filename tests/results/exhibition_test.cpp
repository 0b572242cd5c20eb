// The aquarium exhibition opened as the lobby opens it: the income of every kept fish, one
// exhibition a day after a watched video, paid through the reward popup, and the lobby's red
// dot on closing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "results/View_水族馆展览.h"
#include "tests/results/RewardsFixture.h"
#include "ui/view/RewardCollect.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;

namespace {

using Answer = AndroidNativeStandIn::Answer;

// Follows one day's exhibition through the real screen: the kept fish set the income, a watched
// video sets the day's flag, and the reward popup takes the coins. The aquarium dictionary and
// that flag, both in the user data, are the state the tests and the screen share. Fish have to be
// kept before the button is tapped for their value to count in the payment.
class ExhibitionTest : public test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Placements({View_水族馆展览::视频广告上报Id, View_水族馆展览::Banner广告上报Id});
        dot_ = GameObject::Create("展览红点");
        // Starts from no fish and an unused day, so the expected incomes depend only on what a
        // test keeps.
        U().水族馆鱼Dic.clear();
        U().Set水族馆今日已展览(false);
    }
    // operator[] creates the ground's list on its first fish. The fish can share one id because
    // the expected incomes follow from the sale values alone.
    void Keep(渔场地图区域 area, int32_t coins) {
        auto fish = std::make_shared<水族馆鱼信息类>();
        fish->所在馆 = area;
        fish->鱼Id = 101;
        fish->售卖金币 = coins;
        U().水族馆鱼Dic[area].push_back(fish);
    }
    // Opened as the lobby does, with its red dot and top bar.
    View_水族馆展览* Open() {
        View_水族馆展览Data data;
        data.红点obj = dot_;
        data.userInfor = bar_;
        // The dot and the top bar travel in the open data here, so no pre-open callback is passed.
        Views().OpenView<View_水族馆展览>(View_水族馆展览::kKey, nullptr, ViewGroup::Default, data);
        if (!RunUntilOpen(View_水族馆展览::kKey)) return nullptr;
        Wait(0.25);  // the pop-in
        return Opened<View_水族馆展览>(View_水族馆展览::kKey);
    }
    void Exhibit() { Tap(std::string(View_水族馆展览::kKey) + "/bg/展览Btn"); }

    GameObject* dot_ = nullptr;
};

TEST_F(ExhibitionTest, TheIncomeIsFourHundredthsOfEveryKeptFishsSaleValuePlusFiveHundred) {
    EXPECT_EQ(View_水族馆展览::计算展览收益(), 500) << "an empty aquarium";
    Keep(渔场地图区域::东亚, 1000);
    Keep(渔场地图区域::非洲, 2500);
    Keep(渔场地图区域::南美, 250);
    // The three fish are worth 3750 over three grounds; 3750 × 0.04 = 150, plus the fixed 500.
    EXPECT_EQ(View_水族馆展览::计算展览收益(), 650);
    Keep(渔场地图区域::东亚, 33);  // 3783 × 0.04 = 151.32: cut toward zero
    EXPECT_EQ(View_水族馆展览::计算展览收益(), 651);
}

TEST_F(ExhibitionTest, AWatchedVideoSetsTheDayFirstPaysThroughTheRewardPopupAndTheSecondOpeningIsDone) {
    Keep(渔场地图区域::东亚, 1000);
    View_水族馆展览* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(Reported(View_水族馆展览::视频广告上报Id, AnalyzeManager::PlacementShown), 1);
    EXPECT_EQ(Shown(v->展览按钮txt), TextOf(View_水族馆展览::k开始展览));
    EXPECT_TRUE(v->展览Btn->IsInteractable());

    Exhibit();
    EXPECT_EQ(Reported(View_水族馆展览::视频广告上报Id, AnalyzeManager::PlacementClicked), 1);
    EXPECT_TRUE(U().水族馆今日已展览());
    View_领取收益* reward = RewardPopup();
    ASSERT_NE(reward, nullptr) << log_.Dump();
    EXPECT_EQ(reward->领取类型(), RewardCollect::k展览收益);
    // One fish of 1000 gives 40, plus 500.
    EXPECT_EQ(reward->金币数量(), 540);
    // The popup is already open while the screen is still closing, so the test waits up to two
    // seconds for it to go.
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(View_水族馆展览::kKey); }, 2)) << "the screen closes";
    EXPECT_FALSE(dot_->ActiveSelf()) << "nothing left today";

    // Closing the reward uncollected is no second chance.
    Views().CloseView(View_领取收益::kKey);
    E().RunFrames(3);
    v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(v->展览按钮txt), TextOf(View_水族馆展览::k今日已展览));
    EXPECT_FALSE(v->展览Btn->IsInteractable());
    // Called past the disabled button: the method itself has to refuse once the day's flag is set.
    v->看广告开始展览();
    E().RunFrames(3);
    EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey));

    U().新的一天重置数据();
    EXPECT_TRUE(View_水族馆展览::判断红点显示());
}

TEST_F(ExhibitionTest, AFailedOrMissingVideoLeavesTheDayOpenTheButtonUsableAndTheDotOn) {
    for (auto [answer, text] : {std::pair{Answer::Fail, 44409}, std::pair{Answer::NoVideo, 44410}}) {
        SCOPED_TRACE(text);
        Android(answer);
        View_水族馆展览* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        Exhibit();
        EXPECT_EQ(Message(), TextOf(text));
        CloseMessage();
        EXPECT_FALSE(U().水族馆今日已展览());
        EXPECT_TRUE(v->展览Btn->IsInteractable());
        EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey));
        // Leaves by the screen's own close method, and the wait lets the closing finish before the
        // dot is read.
        v->关闭();
        Wait(0.3);
        EXPECT_FALSE(Views().IsOpenedView(View_水族馆展览::kKey));
        EXPECT_TRUE(dot_->ActiveSelf()) << "the exhibition is still open today";
    }
}

}  // namespace
