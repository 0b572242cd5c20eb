// Keeping a fish in a full aquarium: the landing offers the next slot for its coin price or
// free by video, checks the coins and the cap, adds the slot and keeps the fish. At the cap it
// offers nothing, so no free expansion is spent on a slot that cannot be added.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "results/水族馆扩展格Panel.h"
#include "tests/results/LandingFixture.h"

using namespace engine;

namespace {

using namespace landing_test;
using Answer = AndroidNativeStandIn::Answer;

class AquariumExpansionTest : public LandingTest {
protected:
    void SetUp() override {
        LandingTest::SetUp();
        area_ = U().当前区域();
    }
    // `kept` fish in the current area's aquarium of `slots` slots.
    void Hall(int32_t slots, int32_t kept) {
        U().设置水族箱最大鱼数(area_, slots);
        auto& fish = U().水族馆鱼Dic[area_];
        fish.clear();
        for (int32_t i = 0; i < kept; ++i) fish.push_back(std::make_shared<水族馆鱼信息类>());
    }
    水族馆扩展格Panel& Panel() { return *view_->扩展格Panel; }
    bool PanelOpen() { return Panel().gameObject().ActiveSelf(); }
    void Keep() {
        Tap("bottom/收藏按钮/btnAqua");
        Wait(0.25);
    }

    渔场地图区域 area_{};
};

TEST_F(AquariumExpansionTest, AFullAquariumOffersTheNextSlotForItsPriceAndKeepsTheFishOncePaid) {
    Hall(5, 5);
    U().SetCoinCount(999);
    ASSERT_NE(Open(Fish()), nullptr);
    RunOut();
    Keep();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(aquas_, 0);
    const int32_t price = U().扩展水族箱花费金币(5);
    EXPECT_EQ(price, 1000);
    EXPECT_EQ(Panel().花费txt->GetText(), "1000");
    EXPECT_EQ(Panel().看广告扩展格txt->GetText(), "免费扩展(5/5)");
    EXPECT_EQ(Reported("aquacoin000000000001", AnalyzeManager::PlacementShown), 1);
    EXPECT_EQ(Reported("aquavideo00000000001", AnalyzeManager::PlacementShown), 1);

    Tap("水族馆扩展格Panel/bg/确定按钮");
    EXPECT_EQ(Message(), "金币不足");
    EXPECT_EQ(U().CoinCount(), 999);
    EXPECT_EQ(U().获取水族箱最大鱼数(area_), 5);
    EXPECT_EQ(aquas_, 0);
    Wait(0.3);
    EXPECT_FALSE(PanelOpen()) << "the panel closes after its choice";

    U().SetCoinCount(1010);
    Keep();
    Tap("水族馆扩展格Panel/bg/确定按钮");
    EXPECT_EQ(Message(), "扩展成功");
    EXPECT_EQ(U().CoinCount(), 10);
    EXPECT_EQ(U().获取水族箱最大鱼数(area_), 6);
    EXPECT_EQ(aquas_, 1) << "kept once the slot is there";
    EXPECT_FALSE(view_->btnAquaTrans->btn()->Interactable());
}

TEST_F(AquariumExpansionTest, AWatchedVideoAddsTheSlotFreeAndAFailedOneSpendsNothing) {
    Hall(5, 5);
    U().SetCoinCount(0);
    Android(Answer::Fail);
    ASSERT_NE(Open(Fish()), nullptr);
    RunOut();
    Keep();
    Tap("水族馆扩展格Panel/bg/看广告扩展格");
    EXPECT_EQ(Message(), "广告未成功播放");
    EXPECT_EQ(U().看广告免费扩展水族馆格次数(), 5);
    EXPECT_EQ(U().获取水族箱最大鱼数(area_), 5);
    EXPECT_TRUE(PanelOpen()) << "the offer stays";

    Android(Answer::Success);
    Tap("水族馆扩展格Panel/bg/看广告扩展格");
    EXPECT_EQ(Message(), "扩展成功");
    EXPECT_EQ(U().看广告免费扩展水族馆格次数(), 4);
    EXPECT_EQ(U().获取水族箱最大鱼数(area_), 6);
    EXPECT_EQ(U().CoinCount(), 0);
    EXPECT_EQ(aquas_, 1);

    // Without free expansions the video button is gone; the new day gives five again.
    U().Set看广告免费扩展水族馆格次数(0);
    Panel().设置信息(*view_, 1000, nullptr);
    EXPECT_FALSE(Panel().看广告扩展格obj->ActiveSelf());
    EXPECT_EQ(Panel().看广告扩展格txt->GetText(), "免费扩展(0/5)");
    U().新的一天重置数据();
    Panel().设置信息(*view_, 1000, nullptr);
    EXPECT_EQ(Panel().看广告扩展格txt->GetText(), "免费扩展(5/5)");
}

TEST_F(AquariumExpansionTest, AtTheCapNothingIsOfferedNorSpentAndOnlySellingRemains) {
    const int32_t cap = UserData::水族箱最大鱼上限(area_);
    Hall(cap, cap);
    U().SetCoinCount(1'000'000);
    ASSERT_NE(Open(Fish()), nullptr);
    RunOut();
    Keep();
    EXPECT_EQ(Message(), "格子已达上限");
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(U().看广告免费扩展水族馆格次数(), 5);
    EXPECT_EQ(U().CoinCount(), 1'000'000);
    EXPECT_EQ(U().获取水族箱最大鱼数(area_), cap);
    EXPECT_EQ(aquas_, 0);
    EXPECT_FALSE(view_->btnAquaTrans->btn()->Interactable());
    Tap("bottom/出售按钮/btnSale");
    EXPECT_EQ(sales_, std::vector<int32_t>{1});
}

TEST_F(AquariumExpansionTest, ARoomyAquariumKeepsTheFishAtOnce) {
    Hall(5, 4);
    ASSERT_NE(Open(Fish()), nullptr);
    RunOut();
    Keep();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(aquas_, 1);
    EXPECT_FALSE(view_->btnSaleTrans->btn()->Interactable()) << "a kept fish is not sold too";
}

}  // namespace
