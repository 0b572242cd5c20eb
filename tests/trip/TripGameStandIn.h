#pragma once
// A trip controller for the trip's scene objects under test: it records what they ask and
// answers what the test sets. Like the real one, a drag skill clears the offered side and an
// energy release marks itself as playing.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "trip/InGameInfo.h"
#include "trip/TripGame.h"

namespace test {

class TripGameStandIn : public TripGame {
public:
    TripScope* Trip() const override { return nullptr; }
    FightState GetFightState() const override { return fight; }
    void SetFightState(FightState state) override { fight = state; }

    void CaptureFish() override {}
    void DistanceFail() override {}
    void DistanceDanger(bool) override {}
    void SetFishState(FishAnalysisStateType) override {}
    void ShowDamageBox(int) override {}
    void 显示技能提示(鱼标签) override {}
    void 显示绝对逃逸光柱() override {}
    void 鱼技能清空能量条() override {}
    void 鱼被提起到最高点时() override {}
    void ShowCanDrag() override {}
    void HideCanDrag() override {}
    void StraightLine() override {}
    engine::Task<> RelaxLine() override { return engine::Task<>::Completed(); }
    void GameFailShakeByFish() override {}
    float 渔具力量() const override { return 0; }
    bool 力竭过了() const override { return false; }
    void SetJumpTensionHold(bool) override {}

    void OnReelClick() override { ++clicks; }
    bool EnergyEnough() const override { return energyFull; }
    void RelaceEnergy() override {
        ++releases;
        InGameInfo::isRelaceEnergyPerform() = true;
    }
    void DoDrag(engine::Vector3 direction) override {
        drags.push_back(direction);
        InGameInfo::DragDir() = 0;
    }
    void PauseTur(bool pause) override { pauses.push_back(pause); }
    bool IsInGuide() const override { return inGuide; }

    const std::function<void(bool, bool)>& GetScreenWaterEvent() const override { return water; }
    void SetScreenWaterEvent(std::function<void(bool, bool)> event) override { water = std::move(event); }

    FightState fight = FightState::Idel;
    bool energyFull = false;
    bool inGuide = false;
    int clicks = 0;
    int releases = 0;
    std::vector<engine::Vector3> drags;
    std::vector<bool> pauses;
    std::function<void(bool, bool)> water;
};

}  // namespace test
