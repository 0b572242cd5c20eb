#pragma once
// The values of the tackle in use and the running tension and reeling state of a trip, read by
// the fight and the trip objects. One holder per run; it keeps its values across trips, and
// SetEquipInfo overwrites only the seven tackle values.
#include <string>

#include "data/EquipAbilityInfo.h"
#include "framework/singleton/Singleton.h"

class EquipInfo : public Common::Singleton::Singleton<EquipInfo> {
public:
    // Gauge fill over its full scale; 0 while the full scale is not above 0 (before the fight
    // set it), where the division would give infinity or not a number.
    float CurrTensionRatio() const { return TensionQuantity > 0 ? CurrTensionGage / TensionQuantity : 0.f; }
    const EquipAbilityInfo& currentAbility() const { return lastEquipAbility; }
    // New empty bags for the abilities in use and for display.
    void ResetAbility();

    EquipAbilityInfo lastEquipAbility;       // in use
    EquipAbilityInfo lastEquipAbilityForUI;  // for display
    bool reset = false;

    // Running values of the fight.
    float LoseTensionVal = 0;
    float Power = 0;
    float SetPower = 0;
    float GearRatio = 0;
    float InvGearRatio = 0;
    float GearRatioPower = 0;
    float EfficiencyPower = 0;
    float TensionQuantity = 0;  // full scale of the tension gauge
    float ReelingDist = 0;
    float InvReelingDist = 0;
    float ToFishPower = 0;
    float SetToFishPower = 0;
    float OverTensionTime = 0;  // time over the tension limit
    float DrivingDist = 0;
    float CurrDrivingDist = 0;
    float TotalLineLength = 0;
    float autoReel = 3;  // automatic reeling amount
    std::string SkillRodId;
    std::string SkillReelId;
    std::string SkillLureId;
    std::string SkillLineId;

    // The tackle's effect values (SetEquipInfo).
    float 鱼竿强度 = 0;
    float 鱼线强度 = 0;
    float 鱼钩强度 = 0;
    float 渔轮速度 = 0;
    float 鱼饵重量 = 0;
    float 鱼漂灵敏度 = 0;
    float 鱼线张力最大值 = 0;
    float CurrTensionGage = 0;  // current fill of the tension gauge

private:
    friend class Common::Singleton::Singleton<EquipInfo>;
    EquipInfo() = default;
};

class EquipUtil {
public:
    // Copies the effect values of the tackle in use into EquipInfo; the line's maximum tension
    // is eight times its strength.
    static void SetEquipInfo();
};
