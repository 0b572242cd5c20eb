#pragma once
// The game from its start scene through the lobby into a trip on ground 2, with the fishing
// state's popups read and pressed by their child paths.
#include <gtest/gtest.h>

#include <string>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "fishing/Game.h"
#include "fishing/State_Game.h"
#include "fishing/View_Game.h"
#include "tests/flow/states/FlowFixture.h"

namespace test {

class StateGameTest : public FlowTest {
protected:
    static constexpr int32_t kGround = 2;

    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_TRUE(InLobby());
        UserData::Instance().SetSkip(1);  // past the guide
        GoFishing();
    }
    // Starts a trip as the lobby's start button does, until its screen shows.
    void GoFishing() {
        bool ended = false;
        Main().FlowTasks().Run([this, &ended]() -> engine::Task<> {
            co_await Main().GotoLevel(kGround);
            ended = true;
        }).Forget();
        ASSERT_TRUE(E().RunUntil([&] { return ended && ScreenShown(); }, 20)) << log_.Dump();
    }
    bool ScreenShown() {
        return State() && Views().IsOpenedView("View_Game") && !Views().IsOpenedView("View_Loading");
    }
    State_Game* State() { return dynamic_cast<State_Game*>(Main().CurrentState()); }
    Game& TheGame() { return Main().GetGame(); }
    View_Game& Screen() { return *State()->view_Game; }
    bool RunUntilOpen(const std::string& key, double seconds = 5) {
        return E().RunUntil([&] { return Views().IsOpenedView(key); }, seconds);
    }
    bool RunUntilClosed(const std::string& key, double seconds = 5) {
        return E().RunUntil([&] { return !Views().IsOpenedView(key); }, seconds);
    }
    // The object at `path` below the view of key `key`.
    engine::GameObject* At(const std::string& key, const std::string& path) {
        engine::GameObject* root = engine::GameObject::FindByName(key);
        return root ? root->Find(path) : nullptr;
    }
    std::string TextAt(const std::string& key, const std::string& path) {
        engine::GameObject* g = At(key, path);
        engine::Text* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->GetText() : "<no text at " + key + "/" + path + ">";
    }
    static std::string T(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }
};

}  // namespace test
