#pragma once
// A hooked fish on its own: a stand-in trip controller that records what the fish asks of it,
// scripted play draws and recorded effects. Frames and fixed steps are both 0.02 s, so one
// frame is one fight tick.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "flow/RegisterGame.h"
#include "tests/common/EngineFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/FishDraws.h"
#include "trip/FishEffects.h"
#include "trip/TripGame.h"
#include "trip/TripScope.h"

namespace fishtest {

constexpr float kTick = 0.02f;

// The trip controller as the fish sees it. Every call is recorded by name, in order.
class FakeTrip final : public TripGame {
public:
    FakeTrip() : scope(std::make_unique<TripScope>(1)) {}

    TripScope* Trip() const override { return scope.get(); }
    FightState GetFightState() const override { return fightState; }
    void SetFightState(FightState state) override { fightState = state; }

    void CaptureFish() override { Record("CaptureFish"); }
    void DistanceFail() override { Record("DistanceFail"); }
    void DistanceDanger(bool danger) override { Record(danger ? "DistanceDanger(true)" : "DistanceDanger(false)"); }
    void SetFishState(FishAnalysisStateType state) override { states.push_back(state); }
    void ShowDamageBox(int damage) override {
        damageBoxes.push_back(damage);
        hpAtDamage.push_back(fish ? fish->FishCurrHp : -1);
    }
    void 显示技能提示(鱼标签 tag) override { tips.push_back(tag); }
    void 显示绝对逃逸光柱() override { Record("显示绝对逃逸光柱"); }
    void 鱼技能清空能量条() override { Record("鱼技能清空能量条"); }
    void 鱼被提起到最高点时() override { Record("鱼被提起到最高点时"); }
    void ShowCanDrag() override { Record("ShowCanDrag"); }
    void HideCanDrag() override { Record("HideCanDrag"); }
    void StraightLine() override { Record("StraightLine"); }
    engine::Task<> RelaxLine() override {
        Record("RelaxLine");
        return engine::Task<>::Completed();
    }
    void GameFailShakeByFish() override { Record("GameFailShakeByFish"); }
    float 渔具力量() const override { return force; }
    bool 力竭过了() const override { return exhaustedShown; }
    void SetJumpTensionHold(bool hold) override { holds.push_back(hold); }

    void OnReelClick() override {}
    bool EnergyEnough() const override { return false; }
    void RelaceEnergy() override {}
    void DoDrag(engine::Vector3) override {}
    void PauseTur(bool) override {}
    bool IsInGuide() const override { return false; }

    const std::function<void(bool, bool)>& GetScreenWaterEvent() const override { return screenWater; }
    void SetScreenWaterEvent(std::function<void(bool, bool)> event) override { screenWater = std::move(event); }

    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
    void Record(std::string call) { calls.push_back(std::move(call)); }

    std::unique_ptr<TripScope> scope;
    FightState fightState = FightState::Fight;
    float force = 0;
    bool exhaustedShown = false;
    Entity_Fish* fish = nullptr;
    std::vector<std::string> calls;
    std::vector<int> damageBoxes;
    std::vector<float> hpAtDamage;  // the fish's stamina when each box showed
    std::vector<FishAnalysisStateType> states;
    std::vector<鱼标签> tips;
    std::vector<bool> holds;
    std::function<void(bool, bool)> screenWater;
};

// Draws in the order a test lists them; when a list runs out, floats give their minimum and
// ints their top (no skill roll succeeds).
class ScriptedDraws final : public FishDraws {
public:
    float Range(float min, float max) override {
        (void)max;
        ++floatDraws;
        if (floats.empty()) return min;
        float v = floats.front();
        floats.pop_front();
        return v;
    }
    int Range(int min, int maxExclusive) override {
        (void)min;
        ++intDraws;
        if (ints.empty()) return maxExclusive - 1;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    std::deque<float> floats;
    std::deque<int> ints;
    int floatDraws = 0, intDraws = 0;
};

class RecordedEffects final : public FishEffects {
public:
    void PlayWaterEffect(FishWaterEffect type, engine::Vector3 position) override {
        water.push_back(type);
        positions.push_back(position);
    }
    void Struggle() override { ++buzzes; }
    void OnDisplayLandingCamRTT() override { ++landingCam; }
    std::vector<FishWaterEffect> water;
    std::vector<engine::Vector3> positions;
    int buzzes = 0, landingCam = 0;
};

// A fish row with the values the fight reads.
inline Table_鱼 Row(float minPower, float maxPower, std::map<鱼标签, 鱼技能> skills = {}) {
    Table_鱼 t;
    t.ID = 101;
    t.名称 = "鲫鱼";
    t.最小力量 = minPower;
    t.最大力量 = maxPower;
    t.耐力 = 100;
    t.逃逸速度 = 2;
    t.逃逸距离 = 100;
    t.技能dic = std::move(skills);
    return t;
}

class FishTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dataDir_ = test::NewTempDir();
        engine::EngineConfig c = test::TestConfig(kTick);
        c.dataDir = dataDir_;
        engine_ = std::make_unique<engine::Engine>(c);
        RegisterGame(E());
        trip_ = std::make_unique<FakeTrip>();
        draws_ = std::make_shared<ScriptedDraws>();
        effects_ = std::make_shared<RecordedEffects>();
    }
    void TearDown() override {
        trip_.reset();
        test::EngineTest::TearDown();
    }

    // A fish on an object of its own (or on `model`), bound to `row`, idle until a test moves it.
    Entity_Fish* NewFish(const Table_鱼& row, engine::GameObject* model = nullptr) {
        engine::GameObject* go = model ? model : engine::GameObject::Create("Fish");
        Entity_Fish* fish = go->AddComponent<Entity_Fish>();
        fish->SetGame(trip_.get());
        fish->SetDraws(draws_);
        fish->SetEffects(effects_);
        fish->SetTable(row);
        trip_->fish = fish;
        trip_->states.clear();
        return fish;
    }

    FakeTrip& T() { return *trip_; }
    ScriptedDraws& D() { return *draws_; }
    RecordedEffects& Fx() { return *effects_; }

    std::unique_ptr<FakeTrip> trip_;
    std::shared_ptr<ScriptedDraws> draws_;
    std::shared_ptr<RecordedEffects> effects_;
};

}  // namespace fishtest
