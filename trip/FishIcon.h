#pragma once
// The hooked fish's status panel over the fight HUD: rarity picture, distance, the running
// skill's time, a health slider, the behaviour icon and the damage numbers of the player's
// hits. The trip controller drives it (IFishIcon); the fishing screen resets it at each trip.
//
// Hit numbers come from two pools of copies of the panel's number templates, each copy given
// back when its pop ends; the pools belong to the panel and go with it.
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/pool/ObjectPool.h"
#include "trip/FightWidgets.h"

namespace engine {
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine

class FishState;
class NumberSprite;

class FishIcon : public engine::WithFields<FishIcon, engine::Behaviour>, public IFishIcon {
public:
    static constexpr int kDistanceTextId = 43085;  // the distance unit
    static constexpr float kDamageSpace = -5;      // between the digits of a hit number

    FishIcon() { SetTypeName("FishIcon"); }

    // IFishIcon
    void Init() override;
    void SetHpPercentage(float ratio) override;
    void ShowPos(engine::Transform* fish, engine::Vector3 position) override;
    engine::Vector3 Position() const override;
    void 设置鱼技能时间(float seconds) override;
    void SetActive_YongLiLa_Tips_Animation(bool) override {}
    void 显示鱼Icon(int kind) override;
    void 隐藏鱼Icon() override;
    void SetState(FishAnalysisStateType state) override;
    void 显示鱼伤害(int damage) override;
    void 显示技能伤害Box(int damage) override;
    void ShowCritDamageBox(int damage, bool isShowBg) override;
    void ShowBigObj(bool isShow) override;

    // Texts the panel writes, for a distance in the fish's units and a skill time.
    static std::string DistanceText(float fishVirtualDist);
    static std::string SkillTimeText(float seconds);

    std::string 普通sprite, 稀有sprite, 鱼王sprite;
    engine::Ref<engine::Text> 距离Txt;
    float hpSliderMin = 0.08f;  // the slider values of 0 % and 100 % health
    float hpSliderMax = 0.92f;
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<FishState> fishState_Normal, fishState_Dead, fishState_FightYellow, fishState_Jerk, fishState_JerkScu;
    engine::Ref<engine::GameObject> go_DamageBox, go_CritDamageBox;
    engine::Ref<NumberSprite> damageTemp, critDamageTemp;
    engine::Ref<engine::Text> 技能txt;
    engine::Ref<engine::GameObject> fishState_Fight;
    engine::Ref<engine::GameObject> bigObj;
    engine::Ref<engine::SkeletonAnimation> 伤害动画ParentTrs;  // the frame behind a skill hit
    std::shared_ptr<Common::Pool::ObjectPool<NumberSprite>> damagePool, critDamagePool;
    float currentPersent = 0.92f;  // where the slider is heading

    static void Declare(engine::FieldsOf<FishIcon>& f);

protected:
    void Start() override;
    void Update() override;

private:
    void MakePools();
    // A pooled copy of `temp` under `holder`, popping `damage`; `holder` hides when it ends.
    void PopNumber(const std::shared_ptr<Common::Pool::ObjectPool<NumberSprite>>& pool, NumberSprite* temp,
                   engine::GameObject& holder, int damage, float offsetX);
};
