#pragma once
// A fresh engine per test with the game composed on it, as the executable does: every game
// folder's components are known to templates.
#include <gtest/gtest.h>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/tasks/Task.h"
#include "flow/RegisterGame.h"
#include "tests/common/EngineFixture.h"

namespace test {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame(E());
    }
    // The game's tables (fish, tackle, texts), loaded as the login does; call it under
    // ASSERT_NO_FATAL_FAILURE.
    void LoadTables() {
        engine::Task<> tables = Resources::Instance().RunLoadConfig({});
        ASSERT_TRUE(E().RunUntil([&] { return tables.IsDone(); }, 10)) << log_.Dump();
        ASSERT_TRUE(tables.Succeeded()) << tables.ErrorText() << "\n" << log_.Dump();
    }
    // The player at the first experience of `level` (the tables loaded); call it under
    // ASSERT_NO_FATAL_FAILURE.
    static void SetLevel(uint16_t level) {
        for (const Table_Level& row : Resources::Instance().table_Levels())
            if (row.tableId == level) UserData::Instance().SetExp(static_cast<int32_t>(row.exp));
        ASSERT_EQ(UserData::Instance().Level(), level);
    }
};

}  // namespace test
