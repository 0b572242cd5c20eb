// The aquarium-full popup with the real trip controller: before a cast into a full aquarium it
// warns; confirming starts the cast once, cancelling starts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "fishing/Game.h"
#include "fishing/水族馆格位不足弹窗.h"
#include "tests/fishing/FightFixture.h"

using namespace engine;

namespace {

using namespace fight_test;

class AquariumFullPopupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The macro is needed because a fatal failure inside a helper only leaves the helper;
        // without it SetUp would go on with no tables.
        ASSERT_NO_FATAL_FAILURE(LoadTables());  // a cast needs a ground with fish
        GameObject* made = E().GetAssets().Instantiate("水族馆格位不足弹窗", &root_->gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        popup = made->GetComponent<水族馆格位不足弹窗>();
        ASSERT_NE(popup, nullptr);
        game->设置水族馆格位不足弹窗(popup);
    }
    // The current ground's aquarium with every slot taken.
    void FillAquarium() {
        UserData& user = UserData::Instance();
        const 渔场地图区域 area = user.当前区域();
        // A limit of 1 plus one added fish is enough to be full, whatever the limit was before.
        user.设置水族箱最大鱼数(area, 1);
        user.水族馆鱼Dic[area].push_back(std::make_shared<水族馆鱼信息类>());
    }
    // Steps once after the press so its effects are there to check; the result says whether the
    // press was accepted.
    bool Press(const char* button) {
        UiPressResult r = Input().Press(std::string("水族馆格位不足弹窗/bg/") + button);
        E().Step();
        return r.ok;
    }
    std::string Message() const { return popup->提示txt->GetText(); }

    水族馆格位不足弹窗* popup = nullptr;
};

TEST_F(AquariumFullPopupTest, AFullAquariumWarnsBeforeTheCastAndConfirmStartsItOnce) {
    UserData& user = UserData::Instance();
    user.SetHook(30);
    FillAquarium();
    game->Restart();
    reel->click.Invoke();
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(Message(), "东亚的水族馆东亚空间已满无法继续收藏");
    EXPECT_EQ(user.Hook(), 30) << "nothing is paid before the player chooses";
    EXPECT_EQ(game->reel点击状态, 0);
    // Gives the popup time to open before its button is pressed.
    E().RunFor(0.3);

    ASSERT_TRUE(Press("确定按钮"));
    EXPECT_EQ(user.Hook(), 25) << "confirming starts the cast";
    EXPECT_EQ(game->reel点击状态, 1);
    EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "the cast starts before the popup has closed";
    // A cast costs 5, so 30 became 25 on the first press; a second run of the action would leave
    // 20.
    ASSERT_TRUE(Press("确定按钮"));
    EXPECT_EQ(user.Hook(), 25) << "a second press while it closes pays nothing more";
    E().RunFor(0.25);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(AquariumFullPopupTest, CancelOnlyCloses) {
    UserData& user = UserData::Instance();
    user.SetHook(30);
    FillAquarium();
    game->Restart();
    reel->click.Invoke();
    E().RunFor(0.3);
    ASSERT_TRUE(Press("取消按钮"));
    E().RunFor(0.25);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(user.Hook(), 30);
    EXPECT_EQ(game->reel点击状态, 0);
}

TEST_F(AquariumFullPopupTest, ASecondOpeningReplacesTheMessageAndTheActions) {
    std::string ran;
    popup->开启弹窗(渔场地图区域::东亚, [&] { ran += "first "; }, nullptr);
    // Opened again while the first is still up: both the message and the actions must be those of
    // this call.
    popup->开启弹窗(渔场地图区域::非洲, [&] { ran += "second "; }, [&] { ran += "aquarium "; });
    EXPECT_EQ(Message(), Str("非洲的水族馆", LocalizationManager::Instance().GetStrByIdNew(4323103), "空间已满无法继续收藏"));
    E().RunFor(0.3);
    ASSERT_TRUE(Press("确定按钮"));
    // The exact text also proves that neither the first action nor the aquarium one ran.
    EXPECT_EQ(ran, "second ");
    ASSERT_TRUE(popup->前往水族馆点击时执行) << "kept for a go-to-aquarium control";
}

}  // namespace
