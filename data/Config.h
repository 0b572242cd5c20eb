#pragma once
// The game's fixed numbers that are not in the data tables, and the enumerations shops, guide,
// tasks and affixes share. The online switches are in KVConfig.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Config {
public:
    static constexpr int32_t MaxMap = 10;         // number of fishing grounds
    static constexpr int32_t MaxHook = 60;        // energy that regeneration reaches (plus the level)
    static constexpr int32_t RealMaxHook = 9999;  // absolute energy cap
    static constexpr int32_t HookCoolDown = 300;  // seconds per regenerated energy point
    static constexpr int32_t openCount = 3;
    static constexpr int32_t guideOffLevel = 7;   // player level from which the newcomer guide is off
    static constexpr int32_t oriBagCount = 30;    // initial bag capacity

    // Texts, looked up once per run at their first use, in the language current then; a later
    // language change does not update them.
    static const std::vector<std::string>& newGuideTitle();
    static const std::vector<std::string>& newGuideNPCName();
    static const std::map<int32_t, std::string>& resultGuideDic();

    int32_t IngameHook = 1000;
    int32_t GetmaxInGameHook() const { return IngameHook; }
};

class AntiConfig {
public:
    static constexpr int32_t LimitMinOfDay = 60;  // minutes of play a day allowed to a minor
};

class AquaConfig {
public:
    static constexpr int64_t grothTime = 10800;             // growth of an aquarium fish, seconds
    static constexpr int64_t grothTimeTick = 108000000000;  // the same in 100-nanosecond ticks
    // 1.6 as the float the multiplier was authored in, widened.
    static constexpr double grothCompleteCoinMultiple = static_cast<double>(1.6f);
    static constexpr uint16_t extensionCost = 3000;
};

class FishBookConfig {
public:
    static constexpr int32_t maxGrade = 7;
    static constexpr float bigFishLength = 50.f;  // length from which a fish counts as big
};

class MapAddConfig {
public:
    static constexpr float MapAdd1 = 2.f;
    static constexpr float MapAdd2 = 1.8f;
    static constexpr float MapAdd3 = 1.6f;
    static constexpr float MapAdd4 = 1.f;
};

class PropConfig {
public:
    static constexpr int32_t CoinPropPrice = 100;
    static constexpr int32_t ExpPropPrice = 100;
    static constexpr int32_t TimePropPrice = 100;
    static constexpr int32_t CoinPropBonus = 20;
    static constexpr int32_t ExpPropBonus = 20;
    static constexpr int32_t BigRate = 5;
};

class ShopConfig {
public:
    enum class Product_Type : int32_t { Rod = 0, Reel = 1, Lure = 2, Line = 3, Hook = 4, 浮漂 = 5 };
    enum class Bag_Type : int32_t { Rod = 0, Reel = 1, Lure = 2, Line = 3, Hook = 4, 浮漂 = 5, Prop = 6 };
    enum class Cost_Type : int32_t { RMB = 0, Coin = 1, Diamond = 2, Complex = 3 };
    enum class Product_Type_All : int32_t { Suit = 0, Equipment = 1, Gift = 2, Coin = 3, Diamond = 4, Hook = 5 };
    enum class Inten_Type : int32_t { Inten = 0, Evolution = 1 };
};

class GuideConfig {
public:
    enum class GuideState : int32_t { Guide_Pratice = 1, Guide_Jerk = 2, Guide_Equip = 3, Guide_End = 4 };
};

class TaskConfig {
public:
    enum class Task_Type : int32_t { Fish = 0, Intensify = 1, Equip = 2, Map = 3, Skill = 4 };
};

class AffixConfig {
public:
    enum class AffixType : int32_t {
        Crit = 0,
        Damage = 1,
        SkillDamage = 2,
        CritDamage = 3,
        BigFishRateAdd = 4,
        CoinAdd = 5,
        ExpAdd = 6,
        RarityAdd = 7,
    };
};
