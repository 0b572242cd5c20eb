#pragma once
// The records the player's progress keeps as JSON: the best catch of a fish species, a fish
// kept in the aquarium, and the pages of the fish archive. Member names and their order are
// the stored format. Reading is lenient about number kinds (a count stored as text still
// reads) and answers nothing for a value that is not such a record at all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/base/Json.h"

// Grade of a kept fish.
enum class 钓鱼评级 : int32_t { D = 0, C = 1, Cplus = 2, B = 3, Bplus = 4, A = 5, Aplus = 6, S = 7, SSS = 8 };

// A float as JSON in its shortest decimal form (12.5, 0.1), which reads back to the same float.
engine::Json FloatJson(float value);

// The best-scoring catch of one fish species and how often it was caught.
struct 已钓的鱼信息类 {
    int32_t Id = 0;
    float 重量记录 = 0;
    float 长度记录 = 0;
    int32_t 重量评分记录 = 0;
    int32_t 长度评分记录 = 0;
    int32_t 力量评分记录 = 0;
    int32_t 最高分数 = 0;
    int32_t 钓鱼次数 = 0;

    // The number of the fish entity's grade thresholds not above the best score, minus 1:
    // 0 for 0 to 599, 9 from 3000, -1 below 0.
    int32_t 评分等级() const;

    // 评分等级 is written too; reading ignores it.
    engine::OrderedJson ToJson() const;
    static std::optional<已钓的鱼信息类> FromJson(const engine::Json& value);
    bool operator==(const 已钓的鱼信息类&) const = default;
};

// A fish kept in an aquarium hall.
struct 水族馆鱼信息类 {
    渔场地图区域 所在馆 = 渔场地图区域::东亚;
    int32_t 鱼Id = 0;
    钓鱼评级 评分等级 = 钓鱼评级::D;
    float 长度 = 0;
    float 重量 = 0;
    int32_t 售卖金币 = 0;
    int32_t 售卖钻石 = 0;

    engine::OrderedJson ToJson() const;
    static std::optional<水族馆鱼信息类> FromJson(const engine::Json& value);
    bool operator==(const 水族馆鱼信息类&) const = default;
};

// One fish of an archive page.
struct ArchiveFishBookInfo {
    int32_t fishId = 0;
    std::string recordTime = "0";  // local time of the longest catch, decimal ticks
    bool bGet = false;             // caught
    int32_t count = 0;             // catches recorded on this page
    double maxLength = 0;          // longest catch
    int32_t fishGrade = 1;         // 1 before, 2 after a longest catch was recorded

    bool operator==(const ArchiveFishBookInfo&) const = default;
};

// The progress of one archive page. It keeps its own copy of the archive row, so a changed
// shipped row does not change a page already stored.
struct FishBookInfo {
    Table_Archive table;
    std::vector<int32_t> fishIds;  // the row's fish ids that are not -1, in order
    bool isReceiveReward = false;  // every reward level claimed
    bool isUnLockReward = false;   // the reward of nextRewardLevel can be claimed
    int32_t nextRewardLevel = 1;   // 1 to 7
    std::vector<ArchiveFishBookInfo> archives;  // one per entry of fishIds

    engine::OrderedJson ToJson() const;
    static std::optional<FishBookInfo> FromJson(const engine::Json& value);
};

// The per-fish archive record of an earlier version; only read, to move it onto pages.
struct ArchiveFishInfo {
    int32_t fishId = 0;
    int64_t recordTime = 0;
    int32_t nowNumber = 0;
    int32_t getNumber = 0;
    double maxLength = 0;
    int32_t fishGrade = 0;

    engine::OrderedJson ToJson() const;
    static std::optional<ArchiveFishInfo> FromJson(const engine::Json& value);
};
