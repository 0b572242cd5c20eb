#pragma once
// The rod and its line as the ground loader makes them, on an engine whose frame is 0.01 s so
// the throw's times fall on frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "flow/RegisterGame.h"
#include "tests/common/EngineFixture.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"

namespace rodtest {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

constexpr float kFrame = 0.01f;

class RodTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dataDir_ = test::NewTempDir();
        engine::EngineConfig c = test::TestConfig(kFrame);
        c.dataDir = dataDir_;
        engine_ = std::make_unique<engine::Engine>(c);
        RegisterGame(E());
    }
    // "Fish_Rod" at its rest place with "Fish_Line" and the float handed to it, started.
    RodObject* LoadRod() {
        engine::GameObject* rodObject = E().GetAssets().Instantiate("Fish_Rod");
        engine::GameObject* lineObject = E().GetAssets().Instantiate("Fish_Line");
        engine::GameObject* floatObject = E().GetAssets().Instantiate("Fish_浮漂");
        EXPECT_TRUE(rodObject && lineObject && floatObject);
        if (!rodObject || !lineObject || !floatObject) return nullptr;
        floatObject->SetActive(false);
        rodObject->GetTransform().SetPosition({-0.218f, 0.388f, -0.442f});
        RodObject* rod = rodObject->GetComponent<RodObject>();
        line_ = lineObject->GetComponent<FishLine>();
        rod->浮漂obj = floatObject;
        rod->SetFishLine(line_);
        E().Step();  // Start
        return rod;
    }
    FishLine* line_ = nullptr;
};

}  // namespace rodtest
