#pragma once
// The result screens' tests: the shipped tables, the view manager, screens opened by name as
// their openers will, with the player's level and records set by the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/LocalizationManager.h"
#include "data/PlayerRecords.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "tests/ui/view/ViewFixture.h"

namespace test {

class ResultsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        UserData::Instance().钓过的鱼dic.clear();
    }
    void TearDown() override {
        // Sprite loads still in flight end first.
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
    // A caught fish whose best score gives `grade` (钓鱼评级: 0 D ... 8 SSS).
    static void Caught(int32_t fishId, int32_t grade = 0) {
        已钓的鱼信息类 record;
        record.Id = fishId;
        record.最高分数 = grade * 300 + (grade > 0 ? 300 : 0);  // thresholds 0, 600, 900, ...
        record.钓鱼次数 = 1;
        UserData::Instance().钓过的鱼dic[fishId] = record;
        ASSERT_EQ(record.评分等级(), grade);
    }
    // A press on `target`, by its path from the screen's root.
    void Press(const engine::Component& screen, const engine::GameObject& target) {
        std::optional<std::string> path = engine::RelativePath(screen.gameObject(), target);
        ASSERT_TRUE(path) << target.Name() << " is not on the screen";
        Tap(screen.gameObject().Name() + "/" + *path);
    }
};

}  // namespace test
