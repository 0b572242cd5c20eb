// UserData: fishing grounds, caught-fish records and the aquarium halls.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/DocValue.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;

namespace {
// Fetched anew on each call because Engine::Current() can change when engines nest; a cached
// reference could outlive its engine.
SettingsStore& Store() { return Engine::Current()->GetSettings(); }

constexpr const char* kCaughtIds = "已钓过的鱼ids";
constexpr std::string_view kCaughtPrefix = "已钓过的鱼_";

// Fish 12 is stored under "已钓过的鱼_12". The restore scans for this prefix when it has to rebuild the
// list, so key and prefix must change together.
std::string CaughtKey(int32_t id) { return Str(kCaughtPrefix, id); }
std::string HallKey(int32_t hall) { return Str("水族箱鱼_", hall); }

// Indexed by hall number: hall 0 holds 56 fish, halls 5 to 8 hold 66. A new hall needs an entry
// here and in kHallLevels, or it reads as 0.
constexpr int32_t kHallSlots[渔场地图区域Count] = {56, 58, 60, 62, 64, 66, 66, 66, 66};
constexpr int32_t kHallLevels[渔场地图区域Count] = {1, 5, 10, 15, 20, 25, 30, 35, 40};

// Guards the two table lookups by throwing for a hall outside the tables. KeepAquariumFish makes
// the same range check itself, because it logs and returns instead.
int32_t HallIndex(渔场地图区域 馆) {
    const auto hall = static_cast<int32_t>(馆);
    if (hall < 0 || hall >= 渔场地图区域Count) throw std::out_of_range(Str("馆: no hall ", hall, " (0 to 8)"));
    return hall;
}

// A JSON array of fish ids; nothing when the text is not one.
std::optional<std::vector<int32_t>> ParseIds(const std::string& text) {
    // Empty text counts as an empty list, not as an unreadable one, so it does not set off a
    // rebuild.
    if (text.empty()) return std::vector<int32_t>{};
    Json list = ReadJson(text);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<int32_t> ids;
    for (const Json& item : list) {
        int32_t id = 0;
        // An entry that is no int32 is skipped and the rest of the list still counts: [3, "x", 7]
        // gives 3 and 7 as long as "x" does not convert.
        if (DocValue::TryInt32(item, id)) ids.push_back(id);
    }
    return ids;
}

// Goes through text because the ordered and the plain JSON are different types.
Json DocJson(const OrderedJson& ordered) { return ReadJson(ordered.dump()); }
}  // namespace

// --- grounds ----------------------------------------------------------------------------------

int32_t UserData::GetNextMap() {
    // The grounds are not visited in number order: 1, 2, 9, 3, 4, 5, 6, 7, 8, 10. Ground 9 comes
    // between 2 and 3, and 10 leads to itself, so the walk ends there.
    const int32_t current = MapId();
    switch (current) {
        case 1: return 2;
        case 2: return 9;
        case 9: return 3;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: return current + 1;
        default: return 10;  // 8, 10 and anything unknown
    }
}

渔场地图区域 UserData::当前区域() {
    const int32_t id = MapId();
    if (const Table_Map* row = Resources::Instance().GetMapTableFromId(id)) return row->区域;
    Log::Warning(Str("当前区域: ground ", id, " has no row; using hall 0"));
    return 渔场地图区域::东亚;
}

// --- caught fish ------------------------------------------------------------------------------

bool UserData::添加钓过的鱼信息(const 已钓的鱼信息类& info) {
    // False tells the caller that the fish already had a record; map and document are then left as
    // they were.
    if (!钓过的鱼dic.emplace(info.Id, info).second) {
        Log::Error(Str("添加钓过的鱼信息: fish ", info.Id, " already has a record; it is updated instead"));
        return false;
    }
    // The whole id list is rewritten from the map, which already holds the new fish at this point.
    Json ids = Json::array();
    for (const auto& [id, record] : 钓过的鱼dic) ids.push_back(id);
    SetDocText(kCaughtIds, ids.dump());
    // Stored here as a JSON object, while an update stores the same record as text. The restore
    // therefore meets both forms and hands either to FromJson.
    SetDocValue(CaughtKey(info.Id), DocJson(info.ToJson()));
    return true;
}

void UserData::更新钓过的鱼信息(const 已钓的鱼信息类& info) {
    if (!钓过的鱼dic.count(info.Id)) {
        // An update of a fish never added would store a record the list does not name.
        Log::Warning(Str("更新钓过的鱼信息: fish ", info.Id, " had no record; added"));
        // Puts the id into the stored list; the lines below then run as for a known fish and write
        // the record once more.
        添加钓过的鱼信息(info);
    }
    钓过的鱼dic[info.Id] = info;
    SetDocText(CaughtKey(info.Id), info.ToJson().dump());
}

// Fills the map from one of two sources. A list in the settings store wins and is moved into the
// document with its records; otherwise the document's own list is read, or rebuilt from the record
// keys when it is unreadable.
void UserData::恢复钓过的鱼信息() {
    钓过的鱼dic.clear();
    SettingsStore& store = Store();
    auto keep = [&](int32_t id, const Json& value) {
        if (std::optional<已钓的鱼信息类> record = 已钓的鱼信息类::FromJson(value))
            钓过的鱼dic[id] = *record;
        else
            Log::Warning(Str("玩家数据: the record of fish ", id, " is unreadable; it stays stored as it is"));
    };

    if (store.HasKey(kCaughtIds)) {
        // An earlier version kept the list and the records in the settings store.
        const std::string text = store.GetString(kCaughtIds, "");
        MovedToDocument(kCaughtIds);
        std::optional<std::vector<int32_t>> ids = ParseIds(text);
        if (!ids) Log::Warning("玩家数据: the old list of caught fish is unreadable");
        for (int32_t id : ids.value_or(std::vector<int32_t>{})) {
            const std::string key = CaughtKey(id);
            // A listed fish without a record in the store is passed over; its id stays in the list
            // text written below.
            if (!store.HasKey(key)) continue;
            const std::string record = store.GetString(key, "");
            MovedToDocument(key);
            // The record is written to the document before it is parsed, so one that cannot be
            // read is still carried over.
            SetDocText(key, record);
            keep(id, Json(record));
        }
        SetDocText(kCaughtIds, text);
        return;
    }

    // A document without a list reads as "[]", which is a new player with no fish and not a
    // damaged list.
    std::optional<std::vector<int32_t>> ids = ParseIds(GetDocText(kCaughtIds, "[]"));
    if (!ids) {
        // The records are still there under their own keys: list them again.
        Log::Warning("玩家数据: the list of caught fish is unreadable; rebuilt from the records");
        ids.emplace();
        for (auto& [key, value] : doc_.items()) {
            int32_t id = 0;
            // rfind at position 0 tests for the prefix. "已钓过的鱼_12" yields 12, while the list's own
            // key has no underscore after the shared part and does not match.
            if (key.rfind(kCaughtPrefix, 0) == 0 && DocValue::TryInt32(Json(key.substr(kCaughtPrefix.size())), id))
                ids->push_back(id);
        }
        // Written after the loop, so the document does not change while its items are being
        // walked.
        SetDocText(kCaughtIds, Json(*ids).dump());
    }
    for (int32_t id : *ids) {
        auto it = doc_.find(CaughtKey(id));
        if (it != doc_.end()) keep(id, *it);
    }
}

// --- aquarium halls -----------------------------------------------------------------------------

int32_t UserData::水族箱最大鱼上限(渔场地图区域 馆) { return kHallSlots[HallIndex(馆)]; }

int32_t UserData::水族箱解锁等级(渔场地图区域 馆) { return kHallLevels[HallIndex(馆)]; }

// The table is keyed by the current size less 4, so a hall of 10 slots looks up entry 6. Without
// an entry the price is the largest int32, so that a gap in the table does not make the expansion
// free.
int32_t UserData::扩展水族箱花费金币(int32_t 当前最大数) {
    const auto& costs = Resources::Instance().水族馆升级次数花费dic();
    auto it = costs.find(当前最大数 - 4);
    if (it != costs.end()) return it->second;
    Log::Error(Str("扩展水族箱花费金币: no expansion cost for a hall of ", 当前最大数, " slots"));
    return std::numeric_limits<int32_t>::max();
}

// Stores a fish if the hall has room and reports two separate facts: whether this fish was kept,
// and whether another would still fit.
UserData::存入结果 UserData::KeepAquariumFish(渔场地图区域 馆, AquariumFish aquariumFishInfo) {
    const auto hall = static_cast<int32_t>(馆);
    if (!aquariumFishInfo || hall < 0 || hall >= 渔场地图区域Count) {
        Log::Error(Str("AddAquariumFishInfos: ", aquariumFishInfo ? "no hall " : "no fish for hall ", hall));
        return {};
    }
    const int32_t capacity = 获取水族箱最大鱼数(馆);
    std::vector<AquariumFish>& list = 水族馆鱼Dic[馆];
    存入结果 result;
    if (static_cast<int32_t>(list.size()) < capacity) {
        list.push_back(std::move(aquariumFishInfo));
        StoreHall(馆);
        result.kept = true;
    }
    // Measured again after the insert. With a capacity of 8 and 7 fish inside, the fish is kept
    // and hasRoom is false.
    result.hasRoom = static_cast<int32_t>(list.size()) < capacity;
    return result;
}

// The result is about the next fish: false can also follow a fish that was stored in the last free
// slot. Callers that need to know about this fish use KeepAquariumFish.
bool UserData::AddAquariumFishInfos(渔场地图区域 馆, AquariumFish aquariumFishInfo) {
    return KeepAquariumFish(馆, std::move(aquariumFishInfo)).hasRoom;
}

// Returns a sorted copy of the list, so the stored order stays as it is, but the entries point to
// the same fish. The stable sort keeps fish of equal id in the order they were added.
std::vector<UserData::AquariumFish> UserData::GetAquariumFishInfos(渔场地图区域 馆) {
    std::vector<AquariumFish> list;
    if (auto it = 水族馆鱼Dic.find(馆); it != 水族馆鱼Dic.end()) list = it->second;
    std::stable_sort(list.begin(), list.end(),
                     [](const AquariumFish& a, const AquariumFish& b) { return a->鱼Id < b->鱼Id; });
    return list;
}

// Finds the fish by pointer, not by content, so the caller must pass an entry obtained from the
// hall; an equal copy is not found. The hall searched is the one the fish itself names.
bool UserData::RemoveAquariumFishInfos(const AquariumFish& aquariumFishInfo) {
    if (!aquariumFishInfo) return false;
    auto hall = 水族馆鱼Dic.find(aquariumFishInfo->所在馆);
    if (hall == 水族馆鱼Dic.end()) return false;
    auto it = std::find(hall->second.begin(), hall->second.end(), aquariumFishInfo);
    if (it == hall->second.end()) return false;
    hall->second.erase(it);
    StoreHall(hall->first);
    return true;
}

// Rewrites the hall's whole list, so it must run after each change to 水族馆鱼Dic that is meant to
// last.
void UserData::StoreHall(渔场地图区域 馆) {
    OrderedJson list = OrderedJson::array();
    for (const AquariumFish& fish : 水族馆鱼Dic[馆]) list.push_back(fish->ToJson());
    SetDocText(HallKey(static_cast<int32_t>(馆)), list.dump());
}

void UserData::恢复水族馆鱼信息() {
    水族馆鱼Dic.clear();
    SettingsStore& store = Store();
    for (int32_t hall = 0; hall < 渔场地图区域Count; ++hall) {
        const std::string key = HallKey(hall);
        std::string text;
        if (store.HasKey(key)) {
            text = store.GetString(key, "");
            MovedToDocument(key);
            SetDocText(key, text);
        } else {
            text = GetDocText(key, "");
        }
        // Creates the hall's entry even when nothing is stored for it.
        std::vector<AquariumFish>& fish = 水族馆鱼Dic[static_cast<渔场地图区域>(hall)];
        if (text.empty()) continue;
        Json list = ReadJson(text);
        // One unreadable fish marks the hall as not whole, but the readable ones around it are
        // still loaded.
        bool whole = !list.is_discarded() && list.is_array();
        if (whole) {
            for (const Json& item : list) {
                if (std::optional<水族馆鱼信息类> record = 水族馆鱼信息类::FromJson(item))
                    fish.push_back(std::make_shared<水族馆鱼信息类>(*record));
                else
                    whole = false;
            }
        }
        if (!whole) {
            // Kept beside the hall, so the next change of the hall does not wipe what was there.
            const std::string aside = key + ".unreadable";
            // The first copy set aside is kept; a later damaged load does not overwrite it.
            if (!doc_.contains(aside)) SetDocText(aside, text);
            Log::Warning(Str("玩家数据: hall ", hall, " holds unreadable fish; kept aside under '", aside, "'"));
        }
    }
}
