#pragma once
// The fight screen's widgets as the trip controller (Game) sees them: the tension gauge, the
// energy bar, the fish status panel, the screen effects, the float bar and the behaviour
// chooser. Each is a component that also implements its interface (kept through PartRef);
// the controller calls only what is written here.
#include <functional>
#include <memory>

#include "data/TableTypes.h"
#include "engine/math/Vector.h"
#include "trip/TripParts.h"
#include "trip/FightTypes.h"

// The tension gauge with the line's durability bar.
class ITension {
public:
    enum class TensionState { None = 0, Casting = 1, Fighting = 2, Close = 3 };

    virtual ~ITension() = default;
    virtual void SetreelState(ReelState state) = 0;
    virtual void ChangeState(TensionState state) = 0;
    virtual void SetTension(float ratio) = 0;
    virtual void 设置位置(engine::Transform* fish, engine::Vector3 iconPosition) = 0;
    virtual void ShowFlash() = 0;
};

// The bar of stored energy.
class IEnergyBar {
public:
    virtual ~IEnergyBar() = default;
    virtual void Reset() = 0;
    virtual void 显示闪电亮() = 0;
    virtual void SetTargetProgress(float progress) = 0;
};

// The hooked fish's status panel.
class IFishIcon {
public:
    virtual ~IFishIcon() = default;
    virtual void SetHpPercentage(float ratio) = 0;
    virtual void ShowPos(engine::Transform* fish, engine::Vector3 position) = 0;
    virtual engine::Vector3 Position() const = 0;  // where the gauge sits beside it
    virtual void 设置鱼技能时间(float seconds) = 0;
    virtual void SetActive_YongLiLa_Tips_Animation(bool on) = 0;
    virtual void 显示鱼Icon(int kind) = 0;  // 2 fish king, 1 rare fish, 0 other
    virtual void 隐藏鱼Icon() = 0;
};

// The full-screen effects of the fight.
class IFishingHUDAnimation {
public:
    virtual ~IFishingHUDAnimation() = default;
    virtual void SetImpact(bool on) = 0;
    virtual void 设置拉线耐久条比例屏幕特效(float ratio) = 0;
    virtual void 设置屏幕特效Parent(engine::Transform* parent) = 0;
};

// The float bar: bobbing, bite and strike.
class IFloatBar {
public:
    virtual ~IFloatBar() = default;
    virtual void 重置() = 0;
    virtual bool 预起竿完成() const = 0;  // the bobbing has finished
    virtual bool 起竿了() const = 0;      // the player has struck
    virtual void 反应阶段初始化(float sensitivity, float agility) = 0;
    virtual void 起竿() = 0;  // the strike press
};

// The popup offered before a cast when the area's aquarium is full.
class IAquariumFullPopup {
public:
    virtual ~IAquariumFullPopup() = default;
    virtual void 开启弹窗(渔场地图区域 area, std::function<void()> onGo, std::function<void()> onCancel) = 0;
};

// Picks the hooked fish's behaviour every fight tick; made at the bite.
class IFishAnalysis {
public:
    virtual ~IFishAnalysis() = default;
    virtual void AnalizeState() = 0;
};
// Makes the behaviour chooser of `fish`; `setState` sets the fish's behaviour state.
using FishAnalysisMaker =
    std::function<std::unique_ptr<IFishAnalysis>(IHookedFish& fish, std::function<void(FishAnalysisStateType)> setState)>;
