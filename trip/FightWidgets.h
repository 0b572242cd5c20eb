#pragma once
// The fight screen's widgets as the trip controller (fishing/Game) sees them: the tension gauge,
// the energy bar, the fish status panel, the screen effects, the casting and float bars, the
// drag arrows, the danger text and the behaviour chooser. Each is a component of trip/ that
// also implements its interface (kept through PartRef); the controller calls only what is
// written here, and tests stand in for any of them.
#include <functional>
#include <memory>

#include "data/TableTypes.h"
#include "engine/math/Vector.h"
#include "trip/FightTypes.h"
#include "trip/TripParts.h"

// The tension gauge with the line's durability bar.
class ITension {
public:
    enum class TensionState { None = 0, Casting = 1, Fighting = 2, Close = 3 };

    virtual ~ITension() = default;
    virtual void Init() = 0;  // flash hidden, fill 0, durability at the line's maximum
    virtual void SetreelState(ReelState state) = 0;
    virtual void ChangeState(TensionState state) = 0;
    virtual void SetTension(float ratio) = 0;
    virtual void 设置位置(engine::Transform* fish, engine::Vector3 iconPosition) = 0;
    virtual void ShowFlash() = 0;
    virtual void 初始耐久条(float maximum) = 0;    // to the durability bar's 初始耐久
    virtual void 鱼线张力过大(float amount) = 0;  // one overload hit on the durability bar
};

// The bar of stored energy.
class IEnergyBar {
public:
    virtual ~IEnergyBar() = default;
    virtual void Reset() = 0;
    virtual void 显示闪电亮() = 0;
    virtual void SetTargetProgress(float progress) = 0;  // `TargetProgress`, 0 to 1
};

// The hooked fish's status panel.
class IFishIcon {
public:
    virtual ~IFishIcon() = default;
    virtual void Init() = 0;
    virtual void SetHpPercentage(float ratio) = 0;
    virtual void ShowPos(engine::Transform* fish, engine::Vector3 position) = 0;
    virtual engine::Vector3 Position() const = 0;  // where the gauge sits beside it
    virtual void 设置鱼技能时间(float seconds) = 0;
    virtual void SetActive_YongLiLa_Tips_Animation(bool on) = 0;
    virtual void 显示鱼Icon(int kind) = 0;  // 2 fish king, 1 rare fish, 0 other
    virtual void 隐藏鱼Icon() = 0;
    virtual void SetState(FishAnalysisStateType state) = 0;  // the behaviour icon
    virtual void 显示鱼伤害(int damage) = 0;                  // a normal hit
    virtual void 显示技能伤害Box(int damage) = 0;             // a skill hit in its frame
    virtual void ShowCritDamageBox(int damage, bool isShowBg) = 0;
    virtual void ShowBigObj(bool isShow) = 0;
};

// The full-screen effects of the fight.
class IFishingHUDAnimation {
public:
    virtual ~IFishingHUDAnimation() = default;
    virtual void Init() = 0;
    virtual void SetImpact(bool on) = 0;
    virtual void 设置拉线耐久条比例屏幕特效(float ratio) = 0;
    virtual void 设置屏幕特效Parent(engine::Transform* parent) = 0;
    virtual void SetTired() = 0;  // the "tired" pop-up
    virtual void ComboAnimation(int index, int comboNum) = 0;
};

// The player's stamina heart.
class IPhysicsIcon {
public:
    virtual ~IPhysicsIcon() = default;
    virtual void Init() = 0;
    virtual void SetPhysicsStatus(float percent) = 0;  // 0 to 1
};

// The casting bar: the timing game of the throw.
class ICastingBar {
public:
    virtual ~ICastingBar() = default;
    virtual void 随机初始中心区位置() = 0;  // start of a cast: shows the bar, the cursor moves
    virtual int 确定游标位置() = 0;         // the throw: 1 perfect, 2 good, 3 normal, 4 miss
    virtual int 游标状态() const = 0;       // 0 while the cursor moves
};

// The float bar: bobbing, bite and strike.
class IFloatBar {
public:
    virtual ~IFloatBar() = default;
    virtual void 重置() = 0;
    virtual bool 预起竿完成() const = 0;  // the bobbing has finished
    virtual bool 起竿了() const = 0;      // the player has struck
    virtual void 预起竿阶段初始化(engine::Vector3 position, bool shortTempered, bool cautious) = 0;
    virtual void 反应阶段初始化(float sensitivity, float agility) = 0;
    virtual void 起竿() = 0;                     // the strike press
    virtual int 游标状态() const = 0;            // strike grade: 0 not struck, 1 perfect … 4 miss
    virtual float 鱼钩伤害比例() const = 0;      // 1, 0.7, 0.5 or 0
};

// The drag arrows with their success mark.
class IDragSkill {
public:
    virtual ~IDragSkill() = default;
    virtual void ResetDrag() = 0;
    virtual void ShowDragDir(bool left) = 0;
    virtual void ShowGoodMark() = 0;  // shows the mark; it hides itself 1 s after the last call
};

// The danger text over the gauge.
class ITextDang {
public:
    virtual ~ITextDang() = default;
    virtual void 设置危险(bool danger) = 0;   // red, else white
    virtual void ToLarge() = 0;               // to 2.5 over 0.25 s
    virtual void ToNormal(float seconds) = 0;  // back to scale 1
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
// Makes the behaviour chooser of `fish`; `setState` sets the fish's behaviour state (and with
// it the panel's icon).
using FishAnalysisMaker =
    std::function<std::unique_ptr<IFishAnalysis>(IHookedFish& fish, std::function<void(FishAnalysisStateType)> setState)>;
