#pragma once
// The tackle shop's and the bag's tests: the game's tables, a player level, tackle rows by id
// and the message popup's word.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "tests/ui/view/ViewFixture.h"

namespace test {

class TackleTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        E().GetDevice().SetProfile(engine::BuildProfile::Editor);  // the top bar shows its shop buttons
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    void TearDown() override {
        E().RunFrames(10);  // sprite loads in flight end first
        ViewTest::TearDown();
    }
    static const Table_渔具& Row(int32_t id) {
        for (const Table_渔具& row : Resources::Instance().渔具s())
            if (row.ID == id) return row;
        throw std::out_of_range("no tackle row " + std::to_string(id));
    }
    static int32_t State(int32_t id) { return UserData::Instance().渔具状态(id); }
    static std::string T(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }
    // The open message popup's word; empty when none is open.
    std::string MessageWord() {
        if (!Views().IsOpenedView("View_Popup_Single")) return "";
        engine::GameObject* popup = engine::GameObject::FindByName("View_Popup_Single");
        engine::GameObject* word = popup ? popup->Find("Pad/text_Word") : nullptr;
        return word ? word->GetComponent<engine::Text>()->GetText() : "";
    }
    void CloseMessage() {
        if (Views().IsOpenedView("View_Popup_Single")) Tap("View_Popup_Single/Pad/button_Middle");
        E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Single"); }, 2);
    }
    std::string PathOf(const View& view, const engine::GameObject& target) {
        return view.gameObject().Name() + "/" + *engine::RelativePath(view.gameObject(), target);
    }
};

}  // namespace test
