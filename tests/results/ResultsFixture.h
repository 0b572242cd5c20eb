#pragma once
// The result screens' tests: the game's tables, the view manager, and what the fishing state
// does to open a screen.
#include <gtest/gtest.h>

#include <string>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/view/ViewFixture.h"

namespace test {

class ResultsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    void TearDown() override {
        // Sprite loads still in flight end first: a tackle slot's load outliving the run leaks.
        E().RunFrames(10);
        ViewTest::TearDown();
    }
    // Runs until `seconds` of game time have passed since the call.
    void Wait(double seconds) { E().RunFor(seconds); }
    static std::string TextOf(int id) { return LocalizationManager::Instance().GetStrByIdNew(id); }
    // The text of the message popup once it is open; "<none>" when none opens.
    std::string Message() {
        if (!E().RunUntil([this] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) return "<none>";
        return engine::GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word")->GetComponent<engine::Text>()->GetText();
    }
    void CloseMessage() {
        Views().CloseView("View_Popup_Single");
        E().RunUntil([this] { return !Views().IsOpenedView("View_Popup_Single"); }, 5);
    }
};

}  // namespace test
