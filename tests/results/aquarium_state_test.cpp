// The aquarium state from the lobby: the scene and its cameras, the school rebuilt from the
// screen's cells (a model that loads after a newer rebuild stays out), the bubbling sound, the
// coin shop with its tabs and popups, leaving, and the way back when something does not load.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/LocalizationManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "results/AquariumFish_Info.h"
#include "results/SchoolChild.h"
#include "results/SchoolController.h"
#include "results/State_Aquarium.h"
#include "results/View_Aquarium.h"
#include "tests/common/SaveWatch.h"
#include "tests/flow/states/FlowFixture.h"
#include "trip/UICamera.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;

namespace {

constexpr int32_t kCommon = 101;
constexpr int32_t kRare = 1101;

class AquariumStateTest : public test::FlowTest {
protected:
    // From the lobby into the aquarium: its screen open, the loading screen closed.
    bool InAquarium() {
        Main().EnterAquarium();
        bool shown = E().RunUntil([&] {
            return Views().IsOpenedView(View_Aquarium::kKey) && !Views().IsOpenedView("View_Loading");
        }, 10);
        EXPECT_TRUE(shown) << log_.Dump();
        return shown && Aquarium();
    }
    State_Aquarium* Aquarium() { return dynamic_cast<State_Aquarium*>(Main().CurrentState()); }
    bool InLobbyState() { return dynamic_cast<State_Lobby*>(Main().CurrentState()) != nullptr; }
    static void Keep(渔场地图区域 area, int32_t fishId) {
        auto fish = std::make_shared<水族馆鱼信息类>();
        fish->所在馆 = area;
        fish->鱼Id = fishId;
        fish->售卖金币 = 10;
        UserData::Instance().水族馆鱼Dic[area].push_back(fish);
    }
    int Bubblings() {
        SoundManager* sound = SoundManager::Instance();
        int n = 0;
        for (const auto& shot : sound->audioSource1->OneShots()) n += shot.clip.name == "FX_UI_Touch";
        return n;
    }
    std::string Word(const std::string& popup) {
        GameObject* word = GameObject::FindByName(popup)->Find("Pad/text_Word");
        return word ? word->GetComponent<Text>()->GetText() : "<none>";
    }
    static std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }
    View* Shop() { return Views().FindVisableView(State_Aquarium::kCoinShop); }
    bool ShopOpen() {
        return E().RunUntil([&] {
            return Views().IsOpenedView(State_Aquarium::kCoinShop) && !Views().IsOpenedView("View_GlobalMask");
        }, 5);
    }
};

TEST_F(AquariumStateTest, EachEntryStacksTheUiCameraOnceOverTheSceneAndHandsTheSchoolItsEffect) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(InAquarium());
    EXPECT_FALSE(Main().加载过Game()) << "the aquarium replaced the ground's scene";
    Main().ReturnLobby();
    ASSERT_TRUE(LobbyShown()) << log_.Dump();
    ASSERT_TRUE(InAquarium());

    Camera* main = GameObject::FindByName("Main Camera")->GetComponent<Camera>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(UICamera::Instance(), nullptr);
    ASSERT_EQ(main->CameraStack().size(), 1u);
    EXPECT_EQ(main->CameraStack()[0].Get(), UICamera::Instance()->uicamera.Get());
    SchoolController* school = Aquarium()->schoolController.Get();
    ASSERT_NE(school, nullptr);
    EXPECT_NE(school->m_FishTouchEffcet.Get(), nullptr) << "the \"Bubbles\" effect";
    EXPECT_EQ(std::count(Aquarium()->aViews.begin(), Aquarium()->aViews.end(), Ref<View>(Aquarium()->view_Aquarium.Get())), 1)
        << "listed once over two entries";
}

TEST_F(AquariumStateTest, TheFirstTickBubblesAndTheNextBubblingFollowsThreeToTenSecondsLater) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(InAquarium());
    E().RunFrames(5);
    const int first = Bubblings();
    EXPECT_GE(first, 1);
    const float wait = Aquarium()->_水泡声音timer;
    ASSERT_GT(wait, 0.f);
    ASSERT_LE(wait, State_Aquarium::kBubbleMax);
    E().RunFor(std::max(0.0, wait - 0.2));
    EXPECT_EQ(Bubblings(), first);
    E().RunFor(0.5);
    EXPECT_EQ(Bubblings(), first + 1);
    EXPECT_GE(Aquarium()->_水泡声音timer, State_Aquarium::kBubbleMin - 0.6f);
}

// The school is rebuilt from the cells of the area shown; a model that loads after a newer
// rebuild (an area shown only a moment) belongs to the old one and never joins.
TEST_F(AquariumStateTest, AModelLoadOfAnOlderRebuildNeverJoinsTheSchool) {
    ASSERT_TRUE(InLobby());
    Keep(渔场地图区域::东亚, kCommon);
    Keep(渔场地图区域::东南亚, kRare);
    ASSERT_TRUE(InAquarium());
    SchoolController* school = Aquarium()->schoolController.Get();
    View_Aquarium* view = Aquarium()->view_Aquarium.Get();
    ASSERT_TRUE(school && view);
    ASSERT_TRUE(E().RunUntil([&] { return school->ChildAmount() == 1; }, 5)) << log_.Dump();

    E().GetAssets().SetLoadFrames(8);  // the rare fish's model is not in memory yet: it takes 8 frames
    view->On切换水族馆(1);
    E().RunFrames(2);
    view->On切换水族馆(0);  // the common fish's model is in memory: it joins at once
    E().RunFrames(20);
    EXPECT_EQ(school->ChildAmount(), 1);
    ASSERT_EQ(school->Roamers().size(), 1u);
    EXPECT_EQ(school->Roamers()[0]->fishID, kCommon);
    EXPECT_EQ(GameObject::FindByName(Str(SchoolController::kModelPrefix, kRare)), nullptr);
    AquariumFish_Info* cell = view->鱼itemDic.at(0).Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->鱼模型obj.Get(), &school->Roamers()[0]->gameObject());

    // An area without fish: an empty school.
    view->On切换水族馆(2);
    E().RunFrames(20);
    EXPECT_EQ(school->ChildAmount(), 0);
}

TEST_F(AquariumStateTest, TheCoinShopOpensOnTheKindsTabAndItsBackLeavesTheAquarium) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(InAquarium());
    State_Aquarium& state = *Aquarium();
    using Kind = ShopConfig::Product_Type_All;
    for (auto [kind, tab] : {std::pair{Kind::Diamond, 2}, std::pair{Kind::Coin, 1}, std::pair{Kind::Gift, 0}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        state.Open_View_CoinShop(kind);
        E().RunFrames(2);
        ASSERT_TRUE(ShopOpen()) << log_.Dump();
        const view_CoinShopData* data = Shop()->OpenData<view_CoinShopData>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->开启页index, tab);
    }
    // A lack popup's left button opens the shop on its tab, then closes.
    Shop()->RunAction("OpenView_Popup_LackDiamond");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Video"); }, 5));
    EXPECT_EQ(Word("View_Popup_Video"), TextOf(43141));
    Shop()->RunAction("OpenView_Popup_Lack");  // never two of them
    Tap("View_Popup_Video/Pad/button_Left");
    E().RunFrames(3);
    ASSERT_TRUE(ShopOpen());
    EXPECT_EQ(Shop()->OpenData<view_CoinShopData>()->开启页index, 2);
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Video"); }, 5));

    Shop()->RunAction("OpenView_Popup_Success");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 5));
    EXPECT_EQ(Word("View_Popup_Single"), TextOf(43127));
    Tap("View_Popup_Single/Pad/button_Middle");
    EXPECT_TRUE(Aquarium() != nullptr) << "outside the guide a purchase stays in the aquarium";

    Shop()->OpenData<view_CoinShopData>()->back();
    EXPECT_TRUE(InLobbyState()) << "the shop's back leads to the lobby, not the aquarium";
}

TEST_F(AquariumStateTest, LeavingClosesEveryViewStillOpenAndSavesOnce) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(InAquarium());
    Aquarium()->Open_View_CoinShop(ShopConfig::Product_Type_All::Coin);
    ASSERT_TRUE(ShopOpen()) << log_.Dump();
    Shop()->RunAction("OpenView_Popup_Cant");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 5));
    EXPECT_EQ(Word("View_Popup_Single"), TextOf(43140));

    test::SaveWatch watch(E().GetDevice().DataDir());
    ASSERT_TRUE(watch.Ok());
    ASSERT_EQ(watch.Saves(), 0);
    Main().ReturnLobby();
    EXPECT_EQ(watch.Saves(), 1);
    for (const char* key : {"View_Popup_Single", State_Aquarium::kCoinShop, View_Aquarium::kKey}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(key); }, 5));
    }
    EXPECT_TRUE(LobbyShown());
}

// A scene or a shop that does not load takes the player back to the lobby with a word, not
// behind a loading screen or a mask that never goes.
TEST_F(AquariumStateTest, WhatDoesNotLoadLeadsBackToTheLobbyWithAWord) {
    struct Case {
        const char* address;
        int32_t word;
        bool shop;
    };
    ASSERT_TRUE(InLobby());
    for (const Case& c : {Case{"Aquarium", State_Aquarium::k水族馆加载失败, false},
                          Case{"Bubbles", State_Aquarium::k水族馆加载失败, false},
                          Case{State_Aquarium::kCoinShop, State_Aquarium::k商城打开失败, true}}) {
        SCOPED_TRACE(c.address);
        E().GetAssets().FailAddress(c.address);
        if (c.shop) {
            ASSERT_TRUE(InAquarium());
            Aquarium()->Open_View_CoinShop(ShopConfig::Product_Type_All::Coin);
        } else {
            Main().EnterAquarium();
        }
        ASSERT_TRUE(E().RunUntil([&] { return InLobbyState() && Views().IsOpenedView("View_Popup_Single"); }, 10))
            << log_.Dump();
        EXPECT_EQ(Word("View_Popup_Single"), TextOf(c.word));
        EXPECT_TRUE(LobbyShown()) << "no loading screen left up";
        EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_GlobalMask"); }, 5));
        Views().CloseView("View_Popup_Single");
        E().RunFrames(3);
        E().GetAssets().ClearFailures();
    }
}

}  // namespace
