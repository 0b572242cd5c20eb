#pragma once
// A fresh engine per test with the game composed on it, as the executable does: every game
// folder's components are known to templates.
#include "flow/RegisterGame.h"
#include "tests/common/EngineFixture.h"

namespace test {

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame(E());
    }
};

}  // namespace test
