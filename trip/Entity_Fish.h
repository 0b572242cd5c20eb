#pragma once
// The fish on the line during a trip, and its model in the scene. The trip controller adds it
// to the fish model when the cast picks a fish, binds the fish row (SetTable) and ticks the
// fight rules (处理鱼逻辑) once per fixed step; the component's own frame callback swims the
// fish, runs the escape rules and counts down the running skill. The model's clips send their
// events through the animator on the same object (jumps, water, the landing's slow motion).
//
// The fish's side of the fight: its strength is rolled every 0.2 s, its stamina drained every
// second by what the tackle's force exceeds it by, its distance grows while it is the stronger.
// Tags grant timed skills: one is announced, waits 1.2 s, runs (3 s or until a distance rule
// ends it) and ends with its end action, whichever way it ends.
//
// The landing screen and the records read it as a LandedFish.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/LandedFish.h"
#include "data/PlayerRecords.h"
#include "engine/core/Connection.h"
#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "trip/FightTypes.h"
#include "trip/TripParts.h"

namespace engine {
class Animator;
}  // namespace engine

class FishDraws;
class FishEffects;
class TripGame;

class Entity_Fish : public engine::WithFields<Entity_Fish, engine::Behaviour>, public IHookedFish {
public:
    static constexpr float 随机力量间隔 = 0.2f;  // s between strength rolls
    static constexpr float 更新体力间隔 = 1.0f;  // s between stamina updates
    static constexpr float 技能预备时长 = 1.2f;  // s from a skill's announcement to its effect
    static constexpr float 技能持续时长 = 3.0f;
    static constexpr float 无限时长 = std::numeric_limits<float>::max();
    // Grade score thresholds of a catch; a grade is the number of them not above the score,
    // minus 1.
    static constexpr std::array<int32_t, 10> 等级分数区间 = LandedFish::等级分数区间;

    // --- set-up by the trip controller ---
    // Binds the row and starts the fight over: tags and skill odds from the row (the king's
    // only from ground 4 on), full stamina, half the escape distance away.
    void SetTable(const Table_鱼& t_fish);
    const Table_鱼* GetTable() const override { return table_Fish; }
    void SetFishScale(engine::Vector3 scale);
    void SetFishPos(engine::Vector3 pos);
    void SetMaxLineDistance(float distance);
    void SetGame(TripGame* trip) override { game = trip; }
    void SetCameraFlow(std::function<void(engine::Transform*, bool)> flow) { cameraFlow = std::move(flow); }
    // The trip's effects; without them the fish makes none.
    void SetEffects(std::shared_ptr<FishEffects> effects) { effects_ = std::move(effects); }
    // Draws that change play; nullptr for the trip's stream.
    void SetDraws(std::shared_ptr<FishDraws> draws) { draws_ = std::move(draws); }
    engine::Transform* GetMouthDummy() const override;
    void Pause() override { isPause = true; }
    void Recover() override { isPause = false; }
    void TugStatus(bool flagTug) override { m_flagTug = flagTug; }
    void ChangeStatus(int nStatus) override { m_Status = nStatus; }

    // --- the fight ---
    // One fight step: the strength roll every 0.2 s, the stamina update every 1 s.
    void 处理鱼逻辑() override;
    // The fish's pull on the line this tick; 0 while exhausted or in the weakest band.
    float 被拉时累计拉力值() const override;
    // Rolls the strength against the tackle's force and keeps the stamina-loss sample.
    void 随机当前力量(float 鱼具力量);
    // Drains and regains stamina from the samples of the last second.
    void 更新消耗体力();
    // The distance grows while the fish is the stronger (or in absolute escape); the distance
    // skills trigger here. Every frame of the approach and the fight.
    void 鱼逃离更新鱼的距离(float deltaTime);
    // Counts the running skill down; at 0 it ends.
    void 更新技能状态时长(float deltaTime);
    // Ends the running skill state, with its end action: the countdown and every rule that
    // ends a skill early come here.
    void 结束技能状态() override;
    // Forgets every announced skill that has not taken effect (the energy release).
    void 丢弃预备技能() override;

    bool 拥有标签(鱼标签 b) const override { return (标签 & b) != 鱼标签::无; }
    float 距离百分比() const override;
    bool 力竭了() const override { return FishCurrHp < 当前力量; }
    int32_t 评分() const { return 长度评分 + 重量评分 + 力量评分; }
    钓鱼评级 评分等级() const;
    bool CanJump() const override;
    float Get逃逸距离() const override { return 逃逸距离; }
    bool GetBjump() const override { return Bjump; }

    // --- the model ---
    // Fight jump; `stateOver` runs when the fish is back in the water. The line's tension holds
    // for the span of the jump.
    void FishEventJump(std::function<void()> stateOver) override;
    // Escape jump: the fish stops moving and leaps off.
    void FishFailedJump() override;
    void LandingJump() override;
    void CatchFish() override;
    // The pose of the result screens, on the UI layer.
    void SetFishViewMode() override;
    // The landed fish struggles now and then until it is destroyed (or this is called again).
    engine::RoutineHandle PlayCatchStruggle() override;
    void PlayStruggle();
    // A touch on the fish's collider: a landed fish struggles.
    void OnTouched();
    void HandleAnimationEvent(std::string_view key);
    void PlayJumpEffect();
    void PlayJumpEndEffect();

    // What the player's records take of it.
    operator LandedFish() const { return LandedFish{table_Fish, 长度}; }

    // --- the fields the trip controller reaches (IHookedFish) ---
    float Get当前力量() const override { return 当前力量; }
    float Get随机的力量比例() const override { return 随机的力量比例; }
    float Get逃逸速度比例() const override { return 逃逸速度比例; }
    float GetFishCurrHp() const override { return FishCurrHp; }
    void SetFishCurrHp(float hp) override { FishCurrHp = hp; }
    float GetHp() const override { return Hp; }
    FishAnalysisStateType Get鱼状态() const override { return 鱼状态; }
    void Set鱼状态(FishAnalysisStateType state) override { 鱼状态 = state; }
    float Get技能状态剩余时长() const override { return 技能状态剩余时长; }
    float GetFishVirtualDist() const override { return FishVirtualDist; }
    float Get逃离状态时长() const override { return 逃离状态时长; }
    void Set逃离状态时长(float seconds) override { 逃离状态时长 = seconds; }
    void SetFishVirtualDist(float distance) override { FishVirtualDist = distance; }
    bool Get技能预备中() const override { return 技能预备中; }
    bool Get不被拉近() const override { return 不被拉近; }
    bool Get绝对逃逸() const override { return 绝对逃逸; }
    bool Get凶猛阻止能量增加() const override { return 凶猛阻止能量增加; }
    const std::map<鱼标签, 鱼技能>& Get技能概率次数配置Dic() const override { return 技能概率次数配置Dic; }
    void Set评分(int32_t length, int32_t weight) override { 长度评分 = length, 重量评分 = weight; }
    void Set力量评分(int32_t power) override { 力量评分 = power; }
    void Set收获(float length, float weight, int32_t coins, int32_t diamonds, int32_t exp) override {
        长度 = length, 重量 = weight, 金币 = coins, 钻石 = diamonds, Exp = exp;
    }

    // --- fields (the trip controller and the fight widgets read and write them) ---
    int 拉力强度10累计百分比 = 0, 拉力强度20累计百分比 = 10, 拉力强度30累计百分比 = 20,
        拉力强度40累计百分比 = 30, 拉力强度50累计百分比 = 40, 拉力强度60累计百分比 = 60,
        拉力强度70累计百分比 = 80, 拉力强度80累计百分比 = 100, 拉力强度90累计百分比 = 110,
        拉力强度100累计百分比 = 120;
    // Escape speed percentages while the tackle does not pull, drawn 51 / 35 / 14 %.
    int 不受收线拉力时的逃逸速度百分比50概率 = 100, 不受收线拉力时的逃逸速度百分比35概率 = 150,
        不受收线拉力时的逃逸速度百分比15概率 = 200;
    bool isPause = false;
    engine::Ref<engine::GameObject> m_MouthDummy;  // "Fish_mouth": where the line attaches
    engine::Ref<engine::GameObject> m_Root;        // "Fish_root": scaled by SetFishScale
    const Table_鱼* table_Fish = nullptr;         // a row of Resources
    int m_Status = -1;  // -1 idle, 0 drifting away, 1 approaching, 2 fighting, 3 caught, 4 escape jump
    engine::Vector3 m_FishPos;  // x sideways, z depth away from the rod
    float m_FishMoveTime = 0;   // progress of the approach
    float m_MaxVFos = 23;       // depth at the full line distance
    float m_MaxLineDistance = 0;
    bool m_flagTug = false;  // the player is reeling
    bool m_flagCheckCameraLookAt = false;
    float fishSpeed = 1;  // signed sideways speed
    bool 绝对逃逸 = false;  // no stamina loss; the distance grows even against a stronger tackle
    bool 不被拉近 = false;
    bool 必获得最大力量 = false;
    bool 稀有技能鱼进入过绝对逃逸了 = false;
    bool 鱼王技能鱼被拉到百分之40以内过了 = false;
    bool 鱼王技能鱼被拉到百分之20以内过了 = false;
    float 长度 = 0, 重量 = 0;
    int32_t 长度评分 = 0, 重量评分 = 0, 力量评分 = 0;
    float Hp = 0;
    float FishCurrHp = 0;
    bool 技能预备中 = false;  // an announced skill waits to take effect
    float 技能状态剩余时长 = 0;
    std::function<void()> 技能完成执行;  // end of the running skill(s)
    FishAnalysisStateType 鱼状态 = FishAnalysisStateType::Normal;
    鱼标签 标签 = 鱼标签::无;
    std::map<鱼标签, 鱼技能> 技能概率次数配置Dic;  // odds in percent and most uses per tag
    std::map<鱼标签, int> 技能已放次数Dic;
    float 逃离状态时长 = 0;  // seconds of fight, advanced by the trip controller
    float 逃逸距离 = 0;
    float 当前力量 = 0;
    float 当前力量比例 = 100;
    float 随机的力量比例 = 0;  // where the last roll fell in the strength range, 0 to 100
    bool 凶猛阻止能量增加 = false;
    float 亢奋损失的体力累计 = 0;
    float 鱼扣体力 = 0;
    float 逃逸速度比例 = 0;
    float FishVirtualDist = 0;
    int32_t 金币 = 0, 钻石 = 0, Exp = 0;
    bool Bjump = false;
    bool 被抓住了 = false;
    TripGame* game = nullptr;  // the trip controller: lives for the run
    std::function<void(engine::Transform*, bool)> cameraFlow;
    std::function<void()> jumpStateOver;

    static void Declare(engine::FieldsOf<Entity_Fish>& f);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct 预备技能 {
        鱼标签 tag;
        std::function<void()> effect;
    };

    FishDraws& Draws();
    void 设置鱼状态(FishAnalysisStateType state);
    bool 掷技能(鱼标签 tag, bool limited);
    void 预告技能(鱼标签 tag, std::function<void()> effect, std::function<void()> end, bool counted);
    void 执行预备技能(uint64_t token);
    void 首次力竭时触发技能();
    void 受伤害时触发技能(float 伤害值);
    void 战斗移动(float deltaTime);
    void 靠近移动(float deltaTime);
    void 鱼跳完了();
    bool 当前状态是(std::string_view state) const;
    void SetTrigger(std::string_view trigger);
    void ScreenWater();
    void ListenToAnimator();

    std::vector<float> _鱼扣体力list;  // stamina-loss samples of the current second
    float _随机力量timer = 0, _更新体力timer = 0;
    std::map<uint64_t, 预备技能> 预备技能_;  // announced skills by token, each run once
    uint64_t 下个技能令牌_ = 1;
    std::shared_ptr<FishEffects> effects_;
    std::shared_ptr<FishDraws> draws_;
    engine::Ref<engine::Animator> animator_;
    engine::Connection animatorListener_;
    engine::RoutineHandle struggle_;
};
