// The trip controller's set-up on a loaded ground: the equipped tackle's looks reach the rod.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "fishing/Game.h"
#include "tests/flow/states/FlowFixture.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"

using namespace engine;

namespace {

class GameInitTest : public test::FlowTest {};

TEST_F(GameInitTest, InitDressesTheRodInTheEquippedTackle) {
    ASSERT_TRUE(InLobby());
    UserData& user = UserData::Instance();
    user.SetSkip(1);
    bool ended = false;
    Main().FlowTasks().Run([this, &ended]() -> Task<> {
        co_await Main().GotoLevel(3);
        ended = true;
    }).Forget();
    ASSERT_TRUE(E().RunUntil([&] { return ended; }, 20)) << log_.Dump();
    Game& game = Main().GetGame();
    RodObject* rod = game.GetRodObject();
    ASSERT_NE(rod, nullptr);

    // A diamond rod of level 2, coin bait of level 3 and line 2105; the reel stays level 1.
    for (int32_t id : {1001, 6001, 2001}) user.设置渔具状态(id, false);
    for (int32_t id : {1102, 6003, 2105}) user.设置渔具状态(id, true);
    game.Init();
    E().RunFrames(10);
    EXPECT_EQ(rod->RodTexture(), "钻石鱼竿Tex_2");
    EXPECT_EQ(rod->ReelTexture(), "金币渔轮Tex_1");
    EXPECT_EQ(rod->LureTexture(), "金币鱼饵Tex_3");
    ASSERT_NE(rod->GetFishLine(), nullptr);
    EXPECT_EQ(rod->GetFishLine()->lineColor, (Color32{144, 0, 255, 255}));
}

}  // namespace
