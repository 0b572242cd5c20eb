// A trip from the lobby: the ground's scene and the trip objects load behind the loading
// screen, the fishing state starts, and a second trip to the same ground loads nothing.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "data/LocalizationManager.h"
#include "fishing/Game.h"
#include "fishing/State_Game.h"
#include "fishing/View_Game.h"
#include "tests/flow/states/FlowFixture.h"
#include "trip/CameraController.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

// Takes trips from the lobby to a fishing ground and judges each by the state it ends in, the
// scenes loaded, the saved map and the log. SetUp leaves the game in the lobby, then Go drives
// GotoLevel to its end behind the loading screen. Failures are forced by asset address and must be
// cleared before a retry. Analytics reports are kept apart from log_, so clearing the log does not
// reset their count.
class GotoLevelTest : public test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_TRUE(InLobby());
        UserData::Instance().SetSkip(1);  // past the guide: grounds load their own scene
    }
    // Runs GotoLevel as the lobby does and waits for it to end.
    void Go(int32_t map) {
        // The task sets this after its co_await, frames after Run has returned, so it is captured
        // by reference while the map is copied.
        bool ended = false;
        Main().FlowTasks().Run([this, map, &ended]() -> Task<> {
            co_await Main().GotoLevel(map);
            ended = true;
        }).Forget();
        // A trip that fails to load ends GotoLevel too, so passing here does not mean the player
        // is fishing: callers check InGame themselves. Both conditions are needed, as the loading
        // screen may close later than the task ends. An ASSERT that fails here leaves only Go, and
        // the calling test goes on.
        ASSERT_TRUE(E().RunUntil([&] { return ended && !Views().IsOpenedView("View_Loading"); }, 20)) << log_.Dump();
        E().RunFrames(5);
    }
    // The cast gives null for another state and for no state at all, so both read as not in the
    // game.
    bool InGame() { return dynamic_cast<State_Game*>(Main().CurrentState()) != nullptr; }
};

TEST_F(GotoLevelTest, TheFirstTripLoadsTheGroundAndStartsBeneathTheLoadingScreen) {
    // Sampled at the moment the state's entry is logged. Once Go has returned the loading screen
    // is closed, and the order could no longer be seen.
    bool loadingUpAtEntry = false;
    Log::SinkConnection sink = Log::AddSink([&](const LogLine& line) {
        if (line.text.find("currentState:State_Game") != std::string::npos)
            loadingUpAtEntry = Views().IsOpenedView("View_Loading");
    });
    Go(3);
    // The sink writes to a local of this test, so it goes before the ASSERTs below can return
    // early.
    sink.Disconnect();

    EXPECT_TRUE(InGame()) << log_.Dump();
    EXPECT_TRUE(loadingUpAtEntry) << "the fishing state is entered before the loading screen closes";
    EXPECT_EQ(UserData::Instance().MapId(), 3);
    EXPECT_TRUE(Main().加载过Game());
    EXPECT_EQ(Main().LoadedMap(), 3);
    EXPECT_TRUE(log_.Has("load scene succeed"));
    EXPECT_NE(W().FindScene("Level3"), nullptr);
    EXPECT_TRUE(log_.Has("IOS_SDK.Event kaishidiaoyu"));
    EXPECT_EQ(Reported("StartGame", {{"set_off_fishing", 3}}), 1);
    // The event must come before the state's entry; a report sent from inside the fishing state
    // would come too late.
    EXPECT_LT(log_.IndexOf("IOS_SDK.Event kaishidiaoyu"), log_.IndexOf("currentState:State_Game"));

    Game& game = Main().GetGame();
    RodObject* rod = game.GetRodObject();
    ASSERT_NE(rod, nullptr);
    // The new player's tackle: the level-1 coin rod, reel and bait, and line 2001.
    EXPECT_EQ(rod->RodTexture(), "金币鱼竿Tex_1");
    EXPECT_EQ(rod->ReelTexture(), "金币渔轮Tex_1");
    EXPECT_EQ(rod->LureTexture(), "金币鱼饵Tex_1");
    ASSERT_NE(rod->GetFishLine(), nullptr);
    EXPECT_EQ(rod->GetFishLine()->lineColor, (Color32{82, 82, 82, 255}));
    ASSERT_NE(rod->浮漂obj.Get(), nullptr);
    // The object must exist but start inactive, hence the null check before it is read.
    EXPECT_FALSE(rod->浮漂obj->ActiveSelf());
    EXPECT_NE(GameObject::FindByName("Boat"), nullptr);
    ASSERT_NE(game.GetCameraController(), nullptr);
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    // The size and the containment check together prove that the UI camera is the only one
    // stacked.
    EXPECT_EQ(main->CameraStack().size(), 1u);
    EXPECT_TRUE(main->StackContains(UICamera::Instance()->uicamera.Get()));
    EXPECT_TRUE(Views().IsOpenedView("View_Game"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(GotoLevelTest, ASecondTripToTheSameGroundLoadsNothing) {
    Go(3);
    ASSERT_TRUE(InGame());
    // Goes back on the same machine instead of starting the game again, so the ground loaded by
    // the first trip is still known to it.
    Main().Change<State_Lobby>();
    ASSERT_TRUE(LobbyShown());
    // Drops the first trip's load lines. The check below then speaks of the second trip alone, and
    // its text matches both "load scene succeed" and "load scene fail".
    log_.Clear();
    Go(3);
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(log_.Contains("load scene")) << log_.Dump();
    // One report for each trip: the event is sent even when nothing has to be loaded.
    EXPECT_EQ(Reported("StartGame", {{"set_off_fishing", 3}}), 2);
}

TEST_F(GotoLevelTest, TheGuideGroundLoadsOnlyWhileGuideStep18IsOpenAndNotSkipped) {
    struct Row {
        int32_t map;
        bool step18Complete;
        int32_t skip;
        const char* key;
    };
    // Ground 2 gives the guide scene only with step 18 open and skip at 0; changing either one
    // gives "Level2". Ground 10 shows the plain rule, "Level" followed by the number.
    const Row rows[] = {{2, false, 0, "LevelGuide"}, {2, false, 1, "Level2"}, {2, true, 0, "Level2"}, {10, true, 1, "Level10"}};
    for (const Row& r : rows)
        EXPECT_EQ(FSM_Main::LevelSceneKey(r.map, r.step18Complete, r.skip), r.key) << r.map << r.step18Complete << r.skip;

    // The player's guide marks all count as complete, so not skipping still loads the ground.
    UserData::Instance().SetSkip(0);
    Go(2);
    EXPECT_TRUE(InGame()) << log_.Dump();
    EXPECT_NE(W().FindScene("Level2"), nullptr);
    EXPECT_EQ(W().FindScene("LevelGuide"), nullptr);
}

TEST_F(GotoLevelTest, AFailedLoadStaysInTheLobbyWithAMessageAndTheNextTripLoadsAgain) {
    // This is the reel texture of the new player's rod, so the failure comes from the trip's
    // objects and not from the ground's scene.
    Assets::Current()->FailAddress("金币渔轮Tex_1");
    Go(4);
    EXPECT_TRUE(dynamic_cast<State_Lobby*>(Main().CurrentState())) << log_.Dump();
    EXPECT_FALSE(Views().IsOpenedView("View_Loading")) << "the loading screen does not stay up";
    // Go waits for the loading screen only, so the popup may still be on its way.
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) << "the player is told";
    GameObject* popup = GameObject::FindByName("View_Popup_Single");
    ASSERT_NE(popup, nullptr);
    GameObject* word = popup->Find("Pad/text_Word");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<Text>()->GetText(), LocalizationManager::Instance().GetStrByIdNew(43233));
    EXPECT_TRUE(log_.Contains("GotoLevel: the ground did not load: forced failure: 金币渔轮Tex_1")) << log_.Dump();
    EXPECT_FALSE(Main().加载过Game());
    // The choice is saved before the load and a failure does not take it back.
    EXPECT_EQ(UserData::Instance().MapId(), 4) << "the chosen ground stays saved";

    Assets::Current()->ClearFailures();
    // Without this, a success logged by the failed trip could satisfy the check after the retry.
    log_.Clear();
    Go(4);
    EXPECT_TRUE(InGame()) << log_.Dump();
    EXPECT_TRUE(log_.Has("load scene succeed")) << "the ground loads again";
    EXPECT_NE(Main().GetGame().GetRodObject(), nullptr);
}

TEST_F(GotoLevelTest, AGroundWhoseSceneFailsToLoadLeavesTheLobbyUpAndTheNextTripLoadsAgain) {
    // Here the scene's own key fails, so no ground may be left in the world afterwards.
    Assets::Current()->FailAddress("Level6");
    Go(6);
    EXPECT_TRUE(dynamic_cast<State_Lobby*>(Main().CurrentState())) << log_.Dump();
    EXPECT_TRUE(Views().IsOpenedView("View_Lobby")) << "the lobby is still there to play from";
    EXPECT_FALSE(Views().IsOpenedView("View_Loading"));
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) << "the player is told";
    GameObject* word = GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<Text>()->GetText(), LocalizationManager::Instance().GetStrByIdNew(43233));
    EXPECT_TRUE(log_.Has("load scene fail")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("GotoLevel: the ground did not load: scene 'Level6': forced failure: Level6")) << log_.Dump();
    EXPECT_FALSE(Main().加载过Game());
    EXPECT_EQ(W().FindScene("Level6"), nullptr);

    Assets::Current()->ClearFailures();
    log_.Clear();
    Go(6);
    EXPECT_TRUE(InGame()) << log_.Dump();
    EXPECT_TRUE(log_.Has("load scene succeed"));
    EXPECT_NE(W().FindScene("Level6"), nullptr);
    EXPECT_EQ(Main().LoadedMap(), 6);
}

TEST_F(GotoLevelTest, ASecondRequestWhileLoadingIsRefused) {
    // Stretches the loads so that the first request is still running after the single step below.
    Assets::Current()->SetLoadFrames(5);
    bool first = false, second = false;
    Main().FlowTasks().Run([&]() -> Task<> { co_await Main().GotoLevel(5); first = true; }).Forget();
    E().Step();
    ASSERT_TRUE(Main().IsLoadingLevel());
    Main().FlowTasks().Run([&]() -> Task<> { co_await Main().GotoLevel(6); second = true; }).Forget();
    // No frame is stepped in between, so the refused call must run to its end inside Run.
    EXPECT_TRUE(second) << "refused at once";
    ASSERT_TRUE(E().RunUntil([&] { return first; }, 20)) << log_.Dump();
    E().RunFrames(5);
    // The refused request may leave no trace: ground 5 stays both loaded and saved, not 6. The
    // refusal therefore has to come before the map is stored.
    EXPECT_EQ(Main().LoadedMap(), 5);
    EXPECT_EQ(UserData::Instance().MapId(), 5);
    EXPECT_TRUE(log_.Has("GotoLevel: ground 6 refused, a ground is still loading"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(GotoLevelTest, TheLobbyStartButtonGoesFishingOnTheSavedGround) {
    // The button passes no ground, so this saved value alone decides that Level2 loads.
    UserData::Instance().SetMapId(2);
    Tap("View_Lobby/btn_Start");
    ASSERT_TRUE(E().RunUntil([&] { return InGame() && !Views().IsOpenedView("View_Loading"); }, 20)) << log_.Dump();
    EXPECT_NE(W().FindScene("Level2"), nullptr);
}

// The fishing state sits below the flow: it hears the rating request and opens the video shop
// through it.
TEST_F(GotoLevelTest, TheFishingStateReachesTheFlowForTheRatingAndTheVideoShop) {
    Go(2);
    auto* state = dynamic_cast<State_Game*>(Main().CurrentState());
    ASSERT_NE(state, nullptr);
    // The state works on the machine's own Game, not on a second one.
    EXPECT_EQ(state->GetGame(), &Main().GetGame());
    GlobalData::Instance()->TriggerGoRate();
    EXPECT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Rate1"); }, 5)) << log_.Dump();

    View_Game* view = state->view_Game.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->myData() && view->myData()->openVideoShop);
    view->myData()->openVideoShop();
    EXPECT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_VideoShop"); }, 5)) << log_.Dump();
}

}  // namespace
