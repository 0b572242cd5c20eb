#pragma once
// The trip's scene parts as the trip controller (fishing/Game) sees them: the reel control,
// the scene camera, the hooked fish, the effect factory and the vibration motor. Each is a
// component of the trip (ReelController, CameraController, Entity_Fish, Factory) that also
// implements one of these interfaces; the controller keeps them through PartRef, which
// resolves to nothing once the component is destroyed, and calls only what is written here.
// Fields of the real parts are reached through getters and setters named after them.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>

#include "data/TableRows.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "trip/FightTypes.h"

class Entity_Effect;
class TripGame;

// A checked reference to a scene component seen through interface I.
template <class I>
class PartRef {
public:
    PartRef() = default;
    PartRef(std::nullptr_t) {}
    template <class C>
        requires std::derived_from<C, engine::Component> && std::derived_from<C, I>
    PartRef(C* part) : ref_(part) {}

    I* Get() const { return dynamic_cast<I*>(ref_.Get()); }
    engine::Component* Component() const { return ref_.Get(); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { ref_.Reset(); }

private:
    engine::Ref<engine::Component> ref_;
};

// The reel button of the fight screen.
class IReel {
public:
    virtual ~IReel() = default;
    virtual bool GetOrder() const = 0;  // `isdrag`: the player holds the reel this tick
    virtual void SetState(ReelState state) = 0;
    virtual void SetGame(TripGame* game) = 0;
    virtual engine::Sink<> OnClickReelBtn() = 0;  // `onClickReelBtn`
    virtual void 甩竿后显示起竿() = 0;
    virtual void 恢复起竿按钮显示() = 0;
    virtual void 起竿后显示渔轮() = 0;
    virtual void TensionHeigh() = 0;
};

// The camera of the ground's scene.
class ISceneCamera {
public:
    enum class CameraSmothType : int32_t {
        Start = 0,
        Idel = 1,
        Casting = 2,
        Shake_LR = 3,
        CastingFailed = 4,
        CastingDrug = 5,
        Drug = 6,
        Strike = 7,
        Drug_failed = 8,
        Normal_failed = 9,
        Landing = 10,
        Loose = 11,
        EnergyShake = 12,
        DragZoomIn = 13,
        TinyShake = 14,
    };

    virtual ~ISceneCamera() = default;
    virtual void ChangeAnimation(CameraSmothType move) = 0;
    virtual void SetTarget(engine::Transform* target) = 0;  // the transform to follow; nullptr none
    virtual engine::Task<> 鱼被提起跳到最高时图片处理() = 0;
};

// The hooked fish of the trip.
class IHookedFish {
public:
    virtual ~IHookedFish() = default;
    virtual void SetGame(TripGame* game) = 0;
    virtual const Table_鱼* GetTable() const = 0;
    virtual engine::Transform* GetMouthDummy() const = 0;

    virtual float Get当前力量() const = 0;
    virtual float Get随机的力量比例() const = 0;
    virtual float Get逃逸速度比例() const = 0;
    virtual bool 力竭了() const = 0;
    virtual float GetFishCurrHp() const = 0;
    virtual void SetFishCurrHp(float hp) = 0;
    virtual float GetHp() const = 0;
    virtual FishAnalysisStateType Get鱼状态() const = 0;
    virtual void Set鱼状态(FishAnalysisStateType state) = 0;
    virtual float Get技能状态剩余时长() const = 0;
    virtual float GetFishVirtualDist() const = 0;  // distance from the rod
    virtual float Get逃离状态时长() const = 0;
    virtual void Set逃离状态时长(float seconds) = 0;
    virtual void TugStatus(bool flagTug) = 0;  // the player is reeling
    virtual void SetFishVirtualDist(float distance) = 0;
    virtual float 距离百分比() const = 0;  // distance as a percentage of the line
    virtual bool 拥有标签(鱼标签 tag) const = 0;
    virtual bool Get技能预备中() const = 0;
    virtual bool Get不被拉近() const = 0;
    virtual bool Get绝对逃逸() const = 0;
    virtual bool Get凶猛阻止能量增加() const = 0;
    // Skill odds in percent and most uses per tag, from the row.
    virtual const std::map<鱼标签, 鱼技能>& Get技能概率次数配置Dic() const = 0;
    virtual float 被拉时累计拉力值() const = 0;  // the fish's pull on the line this tick
    virtual void ChangeStatus(int status) = 0;  // `m_Status`: 2 fighting
    virtual void 结束技能状态() = 0;  // ends the running skill with its end action
    virtual void 丢弃预备技能() = 0;  // forgets announced skills not yet in effect
    // The scores (0-1000 each) and what the catch is worth, written by the cast.
    virtual void Set评分(int32_t 长度评分, int32_t 重量评分) = 0;
    virtual void Set力量评分(int32_t 力量评分) = 0;
    virtual void Set收获(float 长度, float 重量, int32_t 金币, int32_t 钻石, int32_t Exp) = 0;

    virtual void 处理鱼逻辑() = 0;  // the strength and stamina steps of one fight tick
    virtual void Pause() = 0;
    virtual void Recover() = 0;

    // The model's moves at the end of a trip.
    virtual void FishFailedJump() = 0;
    virtual void LandingJump() = 0;
    virtual void CatchFish() = 0;
    virtual void SetFishViewMode() = 0;
    virtual engine::RoutineHandle PlayCatchStruggle() = 0;  // until the fish is destroyed

    // What the behaviour chooser reads, and the fight jump it starts.
    virtual float Get逃逸距离() const = 0;  // the escape distance of this fish (tags applied)
    virtual bool GetBjump() const = 0;       // a jump is under way
    virtual bool CanJump() const = 0;        // the fish is where a jump can be seen
    // `stateOver` runs once the fish is back in the water.
    virtual void FishEventJump(std::function<void()> stateOver) = 0;
};

// The pooled water effects of the trip scene.
class ITripEffects {
public:
    // Each value is its template's own index.
    enum class EffectType : int32_t {
        WaterFoam = 0,
        WaterJump = 1,
        WaterMove = 2,
        Water_LurePlop = 3,
        WaterFishPlop = 4,
        WhaleWaterJump = 5,
        WhaleWaterSplash = 6,
    };

    virtual ~ITripEffects() = default;
    // A pooled instance, placed by the caller; nullptr when none can be made.
    virtual Entity_Effect* GetEntityEffect(EffectType effectType) = 0;
    virtual void RecycleEffect(Entity_Effect* effect) = 0;  // back to its pool
};

// The vibration patterns the fight asks for.
class IVibration {
public:
    virtual ~IVibration() = default;
    virtual void CancelShake() = 0;
    virtual void TensionFailShake(float seconds, bool once) = 0;
    // The drag skill's success.
    virtual void JerkScuShake() = 0;
    // The cast, the catch and the escape.
    virtual void IdleShake() = 0;
    virtual void Success() = 0;
    virtual void Fail() = 0;
};
