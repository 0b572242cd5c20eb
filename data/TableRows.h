/*
 * Rows of static game data are plain structs with default values, and a reader fills them through
 * VisitFields without knowing their layout. Each VisitFields hands the visitor a name and a
 * reference to the member, so one visitor type works for a row if it accepts the member types
 * listed there. Rows derived from Table pass their id first. The tackle row has no VisitFields and
 * the fish row's leaves out the skill map, so other code has to fill those. The IsMember overloads
 * check numbers that are to become enumeration values.
 */
#pragma once
// The static game data as plain rows, one struct per table, fields in the order of the
// shipped data. Rows read from JSON take their member names from the field names; each row
// lists its fields once in VisitFields, which the JSON and YAML readers walk. Rows are
// read-only once loaded.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/TableTypes.h"

// A table or row of the shipped data that cannot be used; the text names the table and row.
struct DataLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Base of the rows read from JSON: the row id comes first.
template <class T>
struct Table {
    // Sixteen bits, so ids run from 0 to 65535; 0 is also what a row holds before its id is read.
    uint16_t tableId = 0;

protected:
    // Protected, so a Table exists only as the base of a row. The rows have no constructors and
    // are aggregates, so `Table_Map row{}` would initialise this base from outside and not
    // compile; write `Table_Map row;` instead.
    Table() = default;
};

using RewardList = std::vector<std::vector<int32_t>>;  // [[reward id, count], ...]

// --- rows built from the data-table database ---------------------------------------------

struct Table_渔具 {
    // Signed and 32 bits wide, unlike the tableId of the rows derived from Table.
    int32_t ID = 0;
    std::string 套装名;
    std::string 名称;
    std::string 描述;
    // The default is the enumerator with value 0, so an unfilled row looks like a rod, and its
    // price like one in coins.
    渔具类别 类别 = 渔具类别::鱼竿;
    int32_t 等级 = 0;
    int32_t 解锁等级 = 0;
    货币类型 花费类型 = 货币类型::金币;
    int32_t 花费 = 0;
    float 效果值 = 0;
};

// Value type of a fish's skill map. Two skills are equal only when both members match, and the
// float is compared exactly, so results of different arithmetic can differ in the last bit.
struct 鱼技能 {
    float value = 0;
    int32_t count = 0;
    bool operator==(const 鱼技能&) const = default;
};

// Fish row whose ID also encodes the kind of fish: the three range predicates look at nothing but
// ID, so giving a fish a new number can change its kind.
struct Table_鱼 {
    int32_t ID = 0;
    int32_t 等级 = 0;
    std::string 名称;
    int32_t 渔场 = 0;
    std::string 图标;  // ends in ".png"
    std::string 模型;  // ends in ".prefab"
    float 模型比例 = 0;
    float 最小长度 = 0, 最大长度 = 0;
    float 最小重量 = 0, 最大重量 = 0;
    float 最小经验 = 0, 最大经验 = 0;
    float 最低售价 = 0, 最高售价 = 0;
    float 最低钻价 = 0, 最高钻价 = 0;
    float 最小力量 = 0, 最大力量 = 0;
    float 敏捷 = 0;
    float 逃逸速度 = 0;
    float 耐力 = 0;
    float 逃逸距离 = 0;
    float 跳跃概率 = 0;
    // Ordered by the numeric value of the tag, so iteration runs from the lowest flag bit upwards,
    // and a tag occurs at most once. Look a skill up with find: operator[] would insert an empty
    // skill for an absent tag.
    std::map<鱼标签, 鱼技能> 技能dic;

    // The fields by name, for a fish row stored in a data asset; the skills stay out.
    template <class V>
    void VisitFields(V& v) {
        // The calls are joined by the comma operator, so they run left to right and the visitor
        // meets the fields in the order written. A member added to the struct stays at its default
        // unless it is listed here too, under the exact name used in the stored data.
        v("ID", ID), v("等级", 等级), v("名称", 名称), v("渔场", 渔场), v("图标", 图标), v("模型", 模型);
        v("模型比例", 模型比例), v("最小长度", 最小长度), v("最大长度", 最大长度), v("最小重量", 最小重量);
        v("最大重量", 最大重量), v("最小经验", 最小经验), v("最大经验", 最大经验), v("最低售价", 最低售价);
        v("最高售价", 最高售价), v("最低钻价", 最低钻价), v("最高钻价", 最高钻价), v("最小力量", 最小力量);
        v("最大力量", 最大力量), v("敏捷", 敏捷), v("逃逸速度", 逃逸速度), v("耐力", 耐力), v("逃逸距离", 逃逸距离);
        v("跳跃概率", 跳跃概率);
    }

    // Covers -999 to 999, so 0, the ID of an unfilled row, counts as ordinary. An ID below -999
    // belongs to none of the three kinds.
    bool 是普通鱼() const { return ID >= -999 && ID <= 999; }
    // Two separate blocks, the second of which also lies inside the range of 是鱼王: 1500 is rare
    // only, 2500 is a king only, and 3500 answers true to both. Code that needs a single kind has
    // to settle which test comes first.
    bool 是稀有鱼() const { return (ID >= 1000 && ID <= 1999) || (ID >= 3000 && ID <= 3999); }
    // Open upwards: 4000 is a king and no longer rare.
    bool 是鱼王() const { return ID >= 2000; }
    int32_t 稀有等级() const;
};

// --- rows read from JSON assets ----------------------------------------------------------

struct Table_Map : Table<Table_Map> {
    int32_t name = 0;  // text id of the ground's name
    uint16_t level = 0;
    uint32_t reward = 0;
    std::string resourcesPath;
    渔场地图区域 区域 = 渔场地图区域::东亚;
    std::string 场景人物;
    std::string 渔场描述;
    // Each inner list is meant as an id and a count, but the type does not fix its length, so
    // check the size before reading elements 0 and 1.
    RewardList unlock, B, A, S, SS;  // rewards of stages 0, 2, 3, 4, 5
    // In "M_0003_12" the characters at 2 to 5 are "0003" and those at 7 to 8 are "12". The
    // positions are fixed, so both numbers need their leading zeros. Check the length first:
    // substr throws when its start lies beyond the end of the text.
    std::string FileName;            // "M_wwww_ll": world index at 2..5, location at 7..8

    // A copy of the stage's rewards; an empty list for a stage without any.
    RewardList GetRewardByStage(int32_t stage) const;

    // The visitor V needs to accept integers of several widths, strings, an enumeration and the
    // nested reward lists; a missing case shows up as a compile error where the row is read.
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("name", name), v("level", level), v("reward", reward);
        v("resourcesPath", resourcesPath), v("区域", 区域), v("场景人物", 场景人物), v("渔场描述", 渔场描述);
        v("unlock", unlock), v("B", B), v("A", A), v("S", S), v("SS", SS), v("FileName", FileName);
    }
};

// Plain strings cannot tell a missing language from an empty one: both read as empty text.
// TableLang keeps the two apart.
struct Table_Localization : Table<Table_Localization> {
    std::string cn, tw, en;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("cn", cn), v("tw", tw), v("en", en);
    }
};

struct Table_Level : Table<Table_Level> {  // tableId is the level
    // Unsigned, while the two step fields below are signed. Mixing them in a subtraction gives an
    // unsigned result, so 100 here minus a step of 150 yields 4294967246 and not -50; convert to a
    // wider signed type first.
    uint32_t exp = 0;
    // Sixteen bits, so a level can hold at most 65535.
    uint16_t money = 0;
    // Neighbouring rows describe the same step from both sides: this field in the row of level 4
    // and NeedExpToThisLevel in the row of level 5. Edit the two together.
    int32_t aNeedExpToNextLevel = 0;  // from this level to the next
    int32_t NeedExpToThisLevel = 0;   // from the previous level to this one
    double LvDamage = 0;
    double LvLineLength = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("exp", exp), v("money", money), v("aNeedExpToNextLevel", aNeedExpToNextLevel);
        v("NeedExpToThisLevel", NeedExpToThisLevel), v("LvDamage", LvDamage), v("LvLineLength", LvLineLength);
    }
};

// Carries two numbers: a lookup by text id has to compare langId and not tableId. langId is also
// wider, so it can hold ids above 65535 that would not fit in tableId.
struct TableLang : Table<TableLang> {
    int32_t langId = 0;  // the text id
    // An empty optional and an empty string are different states here, so a visitor needs a case
    // for std::optional. Test a member before dereferencing it, or use value_or with the text to
    // show instead.
    std::optional<std::string> simplified, traditional, english;  // absent in a row without them
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("langId", langId), v("simplified", simplified), v("traditional", traditional);
        v("english", english);
    }
};

// --- rows of the tables the start-up does not fill ---------------------------------------

struct Table_Archive : Table<Table_Archive> {
    int32_t mapId = 0;
    std::string title;
    int32_t fishCount = 0;
    int32_t index = 0;
    int32_t fishId1 = 0, fishId2 = 0, fishId3 = 0;
    // Seven numbered pairs, rewardIdN with rewardCountN, where Table_Map uses a RewardList. A loop
    // over them needs its own mapping from N to the members, and an eighth pair would have to be
    // added to VisitFields as well.
    int32_t rewardId1 = 0, rewardCount1 = 0, rewardId2 = 0, rewardCount2 = 0, rewardId3 = 0, rewardCount3 = 0;
    int32_t rewardId4 = 0, rewardCount4 = 0, rewardId5 = 0, rewardCount5 = 0, rewardId6 = 0, rewardCount6 = 0;
    int32_t rewardId7 = 0, rewardCount7 = 0;
    int32_t rewardLevelCount = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("mapId", mapId), v("title", title), v("fishCount", fishCount), v("index", index);
        v("fishId1", fishId1), v("fishId2", fishId2), v("fishId3", fishId3);
        v("rewardId1", rewardId1), v("rewardCount1", rewardCount1), v("rewardId2", rewardId2);
        v("rewardCount2", rewardCount2), v("rewardId3", rewardId3), v("rewardCount3", rewardCount3);
        v("rewardId4", rewardId4), v("rewardCount4", rewardCount4), v("rewardId5", rewardId5);
        v("rewardCount5", rewardCount5), v("rewardId6", rewardId6), v("rewardCount6", rewardCount6);
        v("rewardId7", rewardId7), v("rewardCount7", rewardCount7), v("rewardLevelCount", rewardLevelCount);
    }
};

struct Table_Affix : Table<Table_Affix> {
    std::string affixName;
    uint16_t releEquip = 0;  // the tackle the affix belongs to
    int32_t unlock = 0;
    uint16_t maxLevel = 0;
    // The visitor receives the enumeration itself, so it has to convert whatever number or text
    // the data holds; the matching IsMember overload tells whether a number is valid.
    AffixConfig::AffixType affixType = AffixConfig::AffixType::Crit;
    double originalData = 0, minData = 0, maxData = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("affixName", affixName), v("releEquip", releEquip), v("unlock", unlock);
        v("maxLevel", maxLevel), v("affixType", affixType), v("originalData", originalData), v("minData", minData);
        v("maxData", maxData);
    }
};

struct Table_Evolution : Table<Table_Evolution> {
    int32_t productType = 0;
    int32_t beforeEvoId = 0, afterEvoId = 0;
    std::string beforeEvoIconPath, afterEvoIconPath;
    double rate = 0;
    int32_t costCoin = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("productType", productType), v("beforeEvoId", beforeEvoId);
        v("afterEvoId", afterEvoId), v("beforeEvoIconPath", beforeEvoIconPath);
        v("afterEvoIconPath", afterEvoIconPath), v("rate", rate), v("costCoin", costCoin);
    }
};

struct Table_Upgrade : Table<Table_Upgrade> {
    int32_t intenLevel = 0;
    // costCoin is a double here but an int32_t in Table_Evolution and AffixCostRow, so code that
    // charges whole coins from this row has to decide how to round.
    double growDamage = 0, costCoin = 0, intenRate = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("intenLevel", intenLevel), v("growDamage", growDamage), v("costCoin", costCoin);
        v("intenRate", intenRate);
    }
};

struct Table_Shop : Table<Table_Shop> {
    std::string name, description;
    ShopConfig::Product_Type productType = ShopConfig::Product_Type::Rod;
    int32_t productCount = 0;
    int32_t cost = 0;
    // An unfilled row reads as a rod priced in RMB, because those are the initialisers; neither
    // value shows that the data named them.
    ShopConfig::Cost_Type costType = ShopConfig::Cost_Type::RMB;
    int32_t costCount = 0;
    std::string tips;
    int32_t ItemId = 0;
    std::string iconPath;
    uint16_t maxLevel = 0;
    int32_t color = 0, series = 0, unlockLevel = 0, sellValue = 0;
    std::string introduce;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("name", name), v("description", description), v("productType", productType);
        v("productCount", productCount), v("cost", cost), v("costType", costType), v("costCount", costCount);
        v("tips", tips), v("ItemId", ItemId), v("iconPath", iconPath), v("maxLevel", maxLevel), v("color", color);
        v("series", series), v("unlockLevel", unlockLevel), v("sellValue", sellValue), v("introduce", introduce);
    }
};

struct Table_PromoteApp : Table<Table_PromoteApp> {
    std::string wxAppId, iosAppId, name, cardIcon;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("wxAppId", wxAppId), v("iosAppId", iosAppId), v("name", name);
        v("cardIcon", cardIcon);
    }
};

struct Table_PromoteReward : Table<Table_PromoteReward> {
    int32_t itemId = 0, param = 0;
    std::string desc1, appID;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("itemId", itemId), v("param", param), v("desc1", desc1), v("appID", appID);
    }
};

struct Table_MapFish : Table<Table_MapFish> {
    double FleeDistConst = 0;
    int32_t MapID = 0;
    double FishMinSize = 0, FishMaxSize = 0, FleeDistConstNight = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("FleeDistConst", FleeDistConst), v("MapID", MapID), v("FishMinSize", FishMinSize);
        v("FishMaxSize", FishMaxSize), v("FleeDistConstNight", FleeDistConstNight);
    }
};

// --- declared shapes that nothing in the game fills or reads yet ---------------------------

struct Table_Aqua : Table<Table_Aqua> {
    std::string name;
    uint32_t buyCoinCount = 0, grothTime = 0, feedTime = 0, feedCoolTime = 0;
    double grothCompleteCoinMultiple = 0, feedPlusCoin = 0;
    uint32_t extensionCost = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("name", name), v("buyCoinCount", buyCoinCount), v("grothTime", grothTime);
        v("feedTime", feedTime), v("feedCoolTime", feedCoolTime), v("grothCompleteCoinMultiple", grothCompleteCoinMultiple);
        v("feedPlusCoin", feedPlusCoin), v("extensionCost", extensionCost);
    }
};

// The four affix cost tables share one shape.
template <class T>
struct AffixCostRow : Table<T> {
    double affixData = 0;
    int32_t costCoin = 0, costShell = 0;
    uint16_t releEquip = 0;
    template <class V>
    void VisitFields(V& v) {
        // The base class depends on T, so a plain tableId would not be looked up in it and would
        // fail to compile; this-> delays the lookup until T is known.
        v("tableId", this->tableId), v("affixData", affixData), v("costCoin", costCoin), v("costShell", costShell);
        v("releEquip", releEquip);
    }
};
// Each row passes its own name as T. That gives the four tables distinct types and distinct bases,
// so templates chosen by row type keep them apart, while all of them inherit the one VisitFields.
struct Table_Crit : AffixCostRow<Table_Crit> {};
struct Table_Damage : AffixCostRow<Table_Damage> {};
struct Table_PhysicalCost : AffixCostRow<Table_PhysicalCost> {};
struct Table_PhysicalUpper : AffixCostRow<Table_PhysicalUpper> {};

struct Table_PlayerGuide : Table<Table_PlayerGuide> {
    // The two isNeed members are numbers and not flags, so a value other than 0 or 1 passes
    // through unchanged.
    int32_t dec = 0, guideId = 0, npcId = 0, isNeedArrow = 0, isNeedHand = 0;
    std::string npcPath;
    int32_t rewardType = 0, rewardCount = 0, format = 0, mapId = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("dec", dec), v("guideId", guideId), v("npcId", npcId), v("isNeedArrow", isNeedArrow);
        v("isNeedHand", isNeedHand), v("npcPath", npcPath), v("rewardType", rewardType);
        v("rewardCount", rewardCount), v("format", format), v("mapId", mapId);
    }
};

struct Table_RodOption : Table<Table_RodOption> {
    std::string Key;
    double Base = 0, Add = 0;
    int32_t Ratio = 0, Order = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("Key", Key), v("Base", Base), v("Add", Add), v("Ratio", Ratio), v("Order", Order);
    }
};

struct Table_VideoReward : Table<Table_VideoReward> {
    // desc1 and desc2 are numbers here, while desc1 of Table_PromoteReward is text: a visitor gets
    // a different type under the same name.
    int32_t itemId = 0, param = 0, desc1 = 0, desc2 = 0;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("itemId", itemId), v("param", param), v("desc1", desc1), v("desc2", desc2);
    }
};

struct TableFishProb : Table<TableFishProb> {
    std::string name;
    // Its length comes from the data and may be zero, so check the size before indexing or drawing
    // from it.
    std::vector<int32_t> prob;
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId), v("name", name), v("prob", prob);
    }
};

// Holds nothing but the id from its base, so a visitor asks for no other member of the stored row.
struct Table_Item : Table<Table_Item> {
    template <class V>
    void VisitFields(V& v) {
        v("tableId", tableId);
    }
};

// Not derived from Table, so a template that relies on tableId does not compile for this type;
// such rows need a key of another kind.
struct TableProficiency {  // no row id of its own
    int32_t level = 0, lvup = 0;
    // Three independent lists: the type does not force equal lengths, so an index that is valid in
    // one has to be checked against the others as well.
    std::vector<double> length, atk, price;
    template <class V>
    void VisitFields(V& v) {
        v("level", level), v("lvup", lvup), v("length", length), v("atk", atk), v("price", price);
    }
};

// Whether a number read for an enumeration field names one of its members.
bool IsMember(渔场地图区域 value);
// A cast from a number to an enumeration with a fixed underlying type succeeds for any int32_t, so
// the cast cannot reveal an unknown kind. Test with these overloads before using such a value in a
// switch or as an index: the tackle categories run from 0 to 5, so 6 names none.
bool IsMember(渔具类别 value);
bool IsMember(货币类型 value);
bool IsMember(AffixConfig::AffixType value);
bool IsMember(ShopConfig::Product_Type value);
bool IsMember(ShopConfig::Cost_Type value);
