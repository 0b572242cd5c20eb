/*
 * Loads the game's tables at start and answers lookups on them. RunLoadConfig first reads tackle,
 * fish and archive rows from the database, then a series of JSON text assets; bad data throws
 * DataLoadError, which ends the loading at that point. The fish, map, localization and level
 * indexes hold pointers into the row containers, so those containers must not be refilled or
 * reordered while the indexes are in use. Archive, affix and shop rows are stored as copies
 * instead. The lookups only read, and answer an unknown key with null, an empty list or a fallback
 * value.
 */
#include "data/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/DataTableDb.h"
#include "data/JsonRows.h"
#include "data/LocalizationManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/assets/AA.h"

using namespace engine;

namespace {
// One piece of a skill text, read whole: "2.5", "3".
bool ParseSkillFloat(std::string_view text, float& out) {
    // from_chars stops at the first character it cannot use, so end is checked too: "2.5x" yields
    // 2.5 and is still refused. It also accepts "inf" and "nan", which isfinite turns away.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}
bool ParseSkillInt(std::string_view text, int32_t& out) {
    // "2.5" stops at the dot and is refused, as is a number beyond 32 bits.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one element. The views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool IsRareId(int32_t id) { return (id >= 1000 && id <= 1999) || (id >= 3000 && id <= 3999); }
}  // namespace

// --- loading ---------------------------------------------------------------------------

std::filesystem::path Resources::DatabasePath() const {
    // A path set in databasePath_ wins, then an existing shipped file, then FISHING_TABLE_DB where
    // the build defines it. Without that definition the shipped path is returned even when no file
    // is there.
    if (!databasePath_.empty()) return databasePath_;
    std::filesystem::path shipped = AA::Loader().Root() / DatabaseFile;
    std::error_code ec;
    if (std::filesystem::exists(shipped, ec)) return shipped;
#ifdef FISHING_TABLE_DB
    return FISHING_TABLE_DB;
#else
    return shipped;
#endif
}

Task<> Resources::RunLoadConfig(std::function<void(float)> 进度callback) {
    // The callback gets the same 0.03 on each of its seven calls, not a growing total; together
    // they come to 0.21. The reference stays valid across suspensions because the by-value
    // parameter lives in the coroutine frame.
    auto report = [&进度callback] {
        if (进度callback) 进度callback(0.03f);
    };
    {
        // The block ends the life of db before the first co_await.
        DataTableDb db(DatabasePath());
        LoadTackle(db);
        解析鱼库(db);
        LoadArchive(db);
    }
    report();
    Parse水族馆扩展花费(co_await LoadTextAsync("水族馆扩展花费"));
    report();
    ParseMap(co_await LoadTextAsync("map"));
    report();
    ParseLocalization(co_await LoadTextAsync("localization"));
    report();
    Parse引导对话(co_await LoadTextAsync("引导对话"));
    report();
    ParseLevel(co_await LoadTextAsync("level"));
    report();
    ParseLang(co_await LoadTextAsync("lang"));
    report();
    LocalizationManager::Instance().Init();
    Log::Info("RunLoadConfig done");
}

// address is taken by value so the coroutine owns it across the wait; the error message still
// needs it after resuming.
Task<std::string> Resources::LoadTextAsync(std::string address) {
    auto handle = AA::LoadAssetAsync<TextAsset>(address);
    co_await handle->GetTask();
    if (!handle->Succeeded() || !handle->Result())
        throw DataLoadError("data asset '" + address + "' cannot be loaded: " + handle->Error());
    co_return handle->Result()->text;
}

void Resources::LoadTackle(const DataTableDb& db) {
    for (const DataRow& row : db.ReadTable(TackleTable)) {
        Table_渔具 t;
        t.ID = row.Int("ID");
        t.套装名 = row.Text("套装名");
        t.名称 = row.Text("名称");
        t.描述 = row.Text("描述");
        // The cast accepts any number, so IsMember has to check the result before the row is
        // stored.
        t.类别 = static_cast<渔具类别>(row.Int("类别"));
        if (!IsMember(t.类别)) throw DataLoadError(row.Where() + ": field '类别' names no tackle category");
        t.等级 = row.Int("等级");
        t.解锁等级 = row.Int("解锁等级");
        t.花费类型 = static_cast<货币类型>(row.Int("花费类型"));
        if (!IsMember(t.花费类型)) throw DataLoadError(row.Where() + ": field '花费类型' names no currency");
        t.花费 = row.Int("花费");
        t.效果值 = row.Float("效果值");
        渔具s_.push_back(std::move(t));
    }
}

void Resources::解析鱼库(const DataTableDb& db) {
    for (const char* table : FishTables) {
        for (const DataRow& row : db.ReadTable(table)) {
            fish_.push_back(ReadFish(row));
            // Both indexes keep this pointer, so fish_ must leave its elements in place while it
            // grows.
            const Table_鱼* fish = &fish_.back();
            渔场_鱼库dic_[fish->渔场].push_back(fish);
            // IDs must be unique across all the fish tables, not just within one, since they share
            // this index.
            if (!Id_鱼库dic_.emplace(fish->ID, fish).second)
                throw DataLoadError(row.Where() + ": fish ID " + std::to_string(fish->ID) + " is used twice");
        }
    }
}

Table_鱼 Resources::ReadFish(const DataRow& row) {
    Table_鱼 f;
    f.ID = row.Int("ID");
    f.等级 = 0;
    f.名称 = row.Text("名称");
    f.渔场 = row.Int("渔场");
    f.图标 = row.Text("图标") + ".png";
    f.模型 = row.Text("模型") + ".prefab";
    f.模型比例 = row.Float("模型比例");
    f.最小长度 = row.Float("最小长度");
    f.最大长度 = row.Float("最大长度");
    // Written as a negation so that a NaN is refused too. The span above zero is what lets
    // GetGradeByLength divide by it.
    if (!(f.最大长度 > f.最小长度))
        throw DataLoadError(row.Where() + " (ID " + std::to_string(f.ID) + "): '最大长度' is not above '最小长度'");
    f.最小重量 = row.Float("最小重量");
    f.最大重量 = row.Float("最大重量");

    // Rare fish pay and teach more, and every fish fights at 85 % of its table strength.
    const bool rare = IsRareId(f.ID);
    // A rare fish's table price of 100 becomes 120, and its strength of 100 becomes 100 * 1.1 *
    // 0.85 = 93.5, against 85 for other fish. Escape distance takes the 1.1 but not the 0.85;
    // lengths, weights and the jump chance stay as in the table.
    const float s = rare ? 1.2f : 1.f;
    const float t = rare ? 1.1f : 1.f;
    f.最小经验 = row.Float("最小经验") * s;
    f.最大经验 = row.Float("最大经验") * s;
    f.最低售价 = row.Float("最低售价") * s;
    f.最高售价 = row.Float("最高售价") * s;
    f.最低钻价 = row.Float("最低钻价") * s;
    f.最高钻价 = row.Float("最高钻价") * s;
    f.最小力量 = (row.Float("最小力量") * t) * 0.85f;
    f.最大力量 = (row.Float("最大力量") * t) * 0.85f;
    f.敏捷 = (row.Float("敏捷") * t) * 0.85f;
    f.逃逸速度 = (row.Float("逃逸速度") * t) * 0.85f;
    f.耐力 = (row.Float("耐力") * t) * 0.85f;
    f.逃逸距离 = row.Float("逃逸距离") * t;
    f.跳跃概率 = row.Float("跳跃");

    // "Tag[-value[-count]]" pieces from the five skill fields.
    static constexpr const char* kSkillFields[] = {"技能1", "技能2", "技能3", "技能4", "技能5"};
    // Joining first lets one field hold several comma-separated pieces; empty fields leave empty
    // pieces, skipped below. The pieces are views into joined, so it must not change while they
    // are in use.
    std::string joined;
    for (size_t i = 0; i < std::size(kSkillFields); ++i) {
        if (i > 0) joined += ',';
        joined += row.OptionalText(kSkillFields[i]);
    }
    auto fail = [&](std::string_view piece, const char* why) {
        return DataLoadError(row.Where() + " (ID " + std::to_string(f.ID) + "): skill '" + std::string(piece) + "' " + why);
    };
    for (std::string_view piece : Split(joined, ',')) {
        if (piece.empty()) continue;
        std::vector<std::string_view> parts = Split(piece, '-');
        std::optional<鱼标签> tag = Parse鱼标签(parts[0]);
        if (!tag) throw fail(piece, "names no fish tag");
        // "Tag" alone gets 100 and 1, while "Tag-2.5-3" gets 2.5 and 3. As '-' is the separator, a
        // negative value cannot be written: "Tag--5" has an empty second part and is refused.
        // Parts after the third are ignored.
        鱼技能 skill{100.f, 1};
        if (parts.size() >= 2 && !ParseSkillFloat(parts[1], skill.value)) throw fail(piece, "has a malformed value");
        if (parts.size() >= 3 && !ParseSkillInt(parts[2], skill.count)) throw fail(piece, "has a malformed count");
        // A tag named twice keeps its later piece.
        f.技能dic[*tag] = skill;
    }
    return f;
}

void Resources::LoadArchive(const DataTableDb& db) {
    if (!db.HasTable(ArchiveTable)) {
        Log::Warning(Str("RunLoadConfig: the database has no table '", ArchiveTable, "'; the fish archive is empty"));
        return;
    }
    static constexpr const char* kRewards[7][2] = {{"rewardId1", "rewardCount1"}, {"rewardId2", "rewardCount2"},
                                                   {"rewardId3", "rewardCount3"}, {"rewardId4", "rewardCount4"},
                                                   {"rewardId5", "rewardCount5"}, {"rewardId6", "rewardCount6"},
                                                   {"rewardId7", "rewardCount7"}};
    for (const DataRow& row : db.ReadTable(ArchiveTable)) {
        Table_Archive a;
        const int32_t id = row.Int("tableId");
        // Checked before narrowing: 65536 would become 0 as a uint16_t and pass for another id.
        if (id < 0 || id > 65535) throw DataLoadError(row.Where() + ": 'tableId' is not from 0 to 65535");
        // Checked here because AddArchive would replace the earlier row under that id without
        // reporting it.
        if (table_ArchivesOfId_.count(static_cast<uint16_t>(id)))
            throw DataLoadError(row.Where() + ": tableId " + std::to_string(id) + " is used twice");
        a.tableId = static_cast<uint16_t>(id);
        a.mapId = row.Int("mapId");
        a.title = row.OptionalText("title");
        a.fishCount = row.Int("fishCount");
        a.index = row.Int("index");
        a.fishId1 = row.Int("fishId1");
        a.fishId2 = row.Int("fishId2");
        a.fishId3 = row.Int("fishId3");
        // Points into this row's a, in the same order as kRewards; the two arrays must stay in
        // step, or rewards land in the wrong fields.
        int32_t* rewards[7][2] = {{&a.rewardId1, &a.rewardCount1}, {&a.rewardId2, &a.rewardCount2},
                                  {&a.rewardId3, &a.rewardCount3}, {&a.rewardId4, &a.rewardCount4},
                                  {&a.rewardId5, &a.rewardCount5}, {&a.rewardId6, &a.rewardCount6},
                                  {&a.rewardId7, &a.rewardCount7}};
        for (int level = 0; level < 7; ++level) {
            *rewards[level][0] = row.Int(kRewards[level][0]);
            *rewards[level][1] = row.Int(kRewards[level][1]);
        }
        a.rewardLevelCount = row.Int("rewardLevelCount");
        AddArchive(a);
    }
}

void Resources::Parse水族馆扩展花费(const std::string& text) {
    Json j = ReadJson(text);
    if (j.is_discarded() || !j.is_object()) throw DataLoadError("水族馆扩展花费: not a JSON object");
    for (auto& [key, value] : j.items()) {
        // JSON keys are text: "3": 500 becomes entry 3 with cost 500, while the key "3a" is
        // refused because the number must fill it.
        int32_t count = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), count);
        if (ec != std::errc() || end != key.data() + key.size() || key.empty())
            throw DataLoadError("水族馆扩展花费: key '" + key + "' is not a whole number");
        // Compared as 64-bit, so that 3000000000 is caught before the value is narrowed to 32
        // bits.
        if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
            throw DataLoadError("水族馆扩展花费: the cost of '" + key + "' is not a 32-bit whole number");
        水族馆升级次数花费dic_[count] = value.get<int32_t>();
    }
}

void Resources::ParseMap(const std::string& text) {
    table_Maps_ = ReadJsonRows<Table_Map>(text, "map");
    for (const Table_Map& row : table_Maps_) {
        // Rows with an id above 12 stay out of this index and can be found by level only.
        if (row.tableId <= 12) table_MapsOfId_.emplace(row.tableId, &row);
        table_MapsOfLevel_.emplace(row.level, &row);
    }
}

void Resources::ParseLocalization(const std::string& text) {
    list_locallization_ = ReadJsonRows<Table_Localization>(text, "localization");
    for (const Table_Localization& row : list_locallization_) table_localizationOfId_.emplace(row.tableId, &row);
}

void Resources::Parse引导对话(const std::string& text) {
    Json j = ReadJson(text);
    if (j.is_discarded() || !j.is_object()) throw DataLoadError("引导对话: not a JSON object");
    // Collected in a local, so a bad entry throws before 引导对话dic_ is touched.
    std::map<std::string, std::string> texts;
    for (auto& [key, value] : j.items()) {
        if (!value.is_string()) throw DataLoadError("引导对话: '" + key + "' is not a text");
        texts[key] = value.get<std::string>();
    }
    引导对话dic_ = std::move(texts);
}

void Resources::ParseLevel(const std::string& text) {
    // Row order matters beyond the index: GetNowLevelFromExp and GetNowLevelRealExp add up the
    // needs in this order.
    table_Levels_ = ReadJsonRows<Table_Level>(text, "level");
    for (size_t i = 0; i < table_Levels_.size(); ++i) {
        const Table_Level& row = table_Levels_[i];
        if (!table_LevelsOfLevel_.emplace(row.tableId, &row).second)
            throw DataLoadError("level row " + std::to_string(i + 1) + ": tableId " + std::to_string(row.tableId) +
                                " is used twice");
    }
}

void Resources::ParseLang(const std::string& text) {
    std::vector<TableLang> rows = ReadJsonRows<TableLang>(text, "lang");
    for (size_t i = 0; i < rows.size(); ++i) {
        // Copied out first, because the row is moved from in the next statement and the error
        // message still needs the id.
        int32_t id = rows[i].langId;
        if (!tableLangDic_.emplace(id, std::move(rows[i])).second)
            throw DataLoadError("lang row " + std::to_string(i + 1) + ": langId " + std::to_string(id) + " is used twice");
    }
}

// --- tables without a start-up source ---------------------------------------------------

void Resources::AddArchive(const Table_Archive& row) {
    // A map id enters archiveMapOrder_ only when first seen: rows for maps 3, 1, 3 give the order
    // 3, 1. The list per map appends, while the index by tableId replaces.
    auto key = static_cast<uint16_t>(row.mapId);
    auto [it, added] = table_ArchivesOfMap_.try_emplace(key);
    if (added) archiveMapOrder_.push_back(key);
    it->second.push_back(row);
    table_ArchivesOfId_.insert_or_assign(row.tableId, row);
}

void Resources::AddAffix(const Table_Affix& row) {
    table_AffixOfId_.insert_or_assign(row.tableId, row);
    table_AffixOfEquip_[row.releEquip].push_back(row);
}

void Resources::AddShopProduct(const Table_Shop& row, bool outsideGuide) {
    auto& table = outsideGuide ? table_ShopProductsOfTypeNoGuide_ : table_ShopProductsOfType_;
    table[row.productType].push_back(row);
}

// --- lookups ----------------------------------------------------------------------------

const Table_Map* Resources::GetMapTableFromId(int32_t mapId) const {
    // Also null for the rows above id 12 that ParseMap leaves out.
    auto it = table_MapsOfId_.find(static_cast<uint16_t>(mapId));
    return it == table_MapsOfId_.end() ? nullptr : it->second;
}

const Table_鱼* Resources::GetFishTableFromFishId(int32_t fishId) const {
    auto it = Id_鱼库dic_.find(fishId);
    return it == Id_鱼库dic_.end() ? nullptr : it->second;
}

const std::vector<const Table_鱼*>& Resources::OnLoadFishTemplateFromMapId(uint16_t mapId) const {
    auto it = 渔场_鱼库dic_.find(mapId);
    // An unknown map gives the shared empty list, so callers can iterate without a check.
    return it == 渔场_鱼库dic_.end() ? noFish_ : it->second;
}

const std::vector<Table_Affix>& Resources::OnLoadAffixFromEquipId(uint16_t typeId) const {
    auto it = table_AffixOfEquip_.find(typeId);
    return it == table_AffixOfEquip_.end() ? noAffix_ : it->second;
}

const Table_Archive* Resources::GetArchiveTableFromTableId(uint16_t fishId) const {
    // The argument is matched against tableId, not against the fish ids in the row.
    auto it = table_ArchivesOfId_.find(fishId);
    return it == table_ArchivesOfId_.end() ? nullptr : &it->second;
}

const std::vector<Table_Archive>* Resources::GetArchiveTableFromMapId(uint16_t mapId) const {
    auto it = table_ArchivesOfMap_.find(mapId);
    return it == table_ArchivesOfMap_.end() ? nullptr : &it->second;
}

std::vector<uint16_t> Resources::GetArchiveKeyMapsId() const { return archiveMapOrder_; }

const std::vector<Table_Shop>* Resources::GetShopProductsTableFromProductType(ShopConfig::Product_Type type) const {
    auto it = table_ShopProductsOfType_.find(type);
    return it == table_ShopProductsOfType_.end() ? nullptr : &it->second;
}

const std::vector<Table_Shop>* Resources::GetShopProductsTableFromProductTypeNoGuide(
    ShopConfig::Product_Type type) const {
    auto it = table_ShopProductsOfTypeNoGuide_.find(type);
    return it == table_ShopProductsOfTypeNoGuide_.end() ? nullptr : &it->second;
}

const Table_Level* Resources::GetTableLevel(uint16_t level) const {
    auto it = table_LevelsOfLevel_.find(level);
    return it == table_LevelsOfLevel_.end() ? nullptr : it->second;
}

const Table_Level* Resources::GetNowLevelFromExp(int32_t totalExp) const {
    if (table_Levels_.empty()) return nullptr;
    // The sum is 64-bit so that adding up many needs cannot overflow an int32_t. With needs of 100
    // and 200, a total of 99 gives the first row and 100 the second; from 300 on, the last row is
    // returned.
    int64_t sum = 0;
    for (const Table_Level& row : table_Levels_) {
        sum += row.aNeedExpToNextLevel;
        if (totalExp < sum) return &row;
    }
    return &table_Levels_.back();
}

int32_t Resources::GetNowLevelRealExp(int32_t totalExp) const {
    if (table_Levels_.empty()) return 0;
    // Yields the experience gained since the last threshold passed. With needs of 0, 100 and 200,
    // a total of 150 passes the sums 0 and 100, stops at 300 and gives 150 - 300 + 200 = 50.
    int64_t sum = 0;
    for (size_t i = 0; i < table_Levels_.size(); ++i) {
        sum += table_Levels_[i].NeedExpToThisLevel;
        if (totalExp < sum)
            return i == 0 ? totalExp : static_cast<int32_t>(totalExp - sum + table_Levels_[i].NeedExpToThisLevel);
    }
    return static_cast<int32_t>(totalExp - sum + table_Levels_.back().NeedExpToThisLevel);
}

float Resources::GetLengthByGrade(int32_t grade, int32_t fishId) const {
    const Table_鱼* fish = GetFishTableFromFishId(static_cast<uint16_t>(fishId));
    if (!fish) {
        Log::Warning(Str("GetLengthByGrade: no fish ", fishId));
        return 0;
    }
    auto it = additionByGradeDic_.find(grade);
    // The share says how far the length lies between the fish's minimum and maximum: 0.4 between
    // 0.5 and 1.5 gives 0.9. An unknown grade has share 0 and so gives the minimum.
    float f = it == additionByGradeDic_.end() ? 0.f : it->second;
    return fish->最小长度 + f * (fish->最大长度 - fish->最小长度);
}

int32_t Resources::GetGradeByLength(float length, int32_t fishId) const {
    const Table_鱼* fish = GetFishTableFromFishId(static_cast<uint16_t>(fishId));
    if (!fish) {
        Log::Warning(Str("GetGradeByLength: no fish ", fishId));
        return 0;
    }
    // length comes in hundredths of the table's unit, unlike the result of GetLengthByGrade: 100
    // for a fish of 0.5 to 1.5 gives (1 - 0.5) / 1 = 0.5.
    float r = (length / 100.f - fish->最小长度) / (fish->最大长度 - fish->最小长度);
    if (!(r > 0)) return 0;  // also not a number
    int32_t c = 0;
    // Takes the highest grade whose threshold lies strictly below r, whatever the order of the
    // entries. The result is one above it, at most 5; a fish just over its minimum length, with no
    // threshold passed, gets 1.
    for (const auto& [grade, threshold] : additionByGradeDic_)
        if (grade > 0 && threshold < r) c = std::max(c, grade);
    return std::min(c + 1, 5);
}
