// UserData: the fish archive's pages, their rewards and the "new reward" marks. Pages live in
// the settings store on the device only, one JSON record per page.
#include <algorithm>
#include <limits>

#include "data/LandedFish.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;

namespace {
// The highest reward level. nextRewardLevel runs from 1 to this value and picks one of the seven
// reward columns, so the two reward lists below must keep exactly this many elements.
constexpr int32_t kRewardLevels = 7;
constexpr const char* kLocked = "图鉴奖励没解锁";

// The result may be null, so callers test it before they read any row.
const std::vector<Table_Archive>* RowsOf(int32_t map) {
    return Resources::Instance().GetArchiveTableFromMapId(static_cast<uint16_t>(map));
}

// The setting behind a page's mark, keyed by the row's tableId. MarkClaimable writes 0 when a mark
// is lit, and SetCancelArchiveFishComHint writes 1 when it is put out.
std::string HintKey(int32_t id) { return Str("ArchiveHint_", id); }

// An unused slot of a row holds -1, so asking for fish -1 would match any row with a free slot.
bool HasFish(const Table_Archive& row, int32_t fishId) {
    return row.fishId1 == fishId || row.fishId2 == fishId || row.fishId3 == fishId;
}

// The last row of the ground holding the fish, or nothing.
std::optional<int32_t> RowOfFish(const std::vector<Table_Archive>& rows, int32_t fishId) {
    std::optional<int32_t> found;
    for (size_t i = 0; i < rows.size(); ++i)
        if (HasFish(rows[i], fishId)) found = static_cast<int32_t>(i);
    return found;
}

// The last position of the fish on the page, or nothing.
std::optional<size_t> EntryOfFish(const FishBookInfo& page, int32_t fishId) {
    std::optional<size_t> found;
    for (size_t i = 0; i < page.fishIds.size(); ++i)
        if (page.fishIds[i] == fishId) found = i;
    return found;
}
}  // namespace

// GetFishBookInfoByMap builds this key from its arguments, ChangeFishBookInfo from the mapId and
// index in the page's own row. Both must name the same page, or a change is saved where the next
// read does not look.
std::string UserData::PageKey(int32_t map, int32_t index) { return Str("Archive_Map_", map, "_index_", index); }

// fishIds and archives grow together, so one position means the same fish in both. PageOf relies
// on this when it looks a fish up in one and edits the other.
UserData::FishBook UserData::NewPage(const Table_Archive& row) const {
    auto page = std::make_shared<FishBookInfo>();
    page->table = row;
    for (int32_t id : {row.fishId1, row.fishId2, row.fishId3}) {
        // Unused slots leave no gap: ids 101, -1, 103 give two entries, with 103 at position 1.
        // Positions on a page are therefore not slot numbers of the row.
        if (id == -1) continue;
        page->fishIds.push_back(id);
        ArchiveFishBookInfo entry;
        entry.fishId = id;
        page->archives.push_back(entry);
    }
    return page;
}

// --- pages ----------------------------------------------------------------------------------------

UserData::FishBook UserData::GetFishBookInfoByMap(int32_t map, int32_t index) {
    const std::vector<Table_Archive>* rows = RowsOf(map);
    if (!rows || index < 0 || index >= static_cast<int32_t>(rows->size())) {
        Log::Warning(Str("图鉴: ground ", map, " has no page ", index));
        return nullptr;
    }
    // Keyed by ground and row: book numbers of different grounds may meet.
    const auto cacheKey = std::make_pair(map, index);
    const std::string key = PageKey(map, index);
    // Serves both a ground's first visit and a record that cannot be read. It overwrites whatever
    // is stored under the key.
    auto fresh = [&] {
        FishBook page = NewPage((*rows)[static_cast<size_t>(index)]);
        SetSettingText(key, page->ToJson().dump(), true);
        fishBookFromId_[cacheKey] = page;  // every reader of the run holds this one page
        return page;
    };
    // The store is asked before the cache, so once a setting has been deleted the cached page is
    // no longer handed out and a new one takes its place.
    if (!HasSetting(key)) return fresh();
    if (auto it = fishBookFromId_.find(cacheKey); it != fishBookFromId_.end()) return it->second;
    const std::string text = GetSettingText(key, "");
    std::optional<FishBookInfo> stored = FishBookInfo::FromJson(Json(text));
    if (!stored) {
        const std::string aside = key + ".unreadable";
        // The copy has to be made before fresh() overwrites the key. An earlier copy is kept, so a
        // second unreadable record does not replace the first one set aside.
        if (!HasSetting(aside)) SetSettingText(aside, text, true);
        Log::Warning(Str("图鉴: page '", key, "' is unreadable; kept aside under '", aside, "', starting it again"));
        return fresh();
    }
    FishBook page = std::make_shared<FishBookInfo>(std::move(*stored));
    fishBookFromId_[cacheKey] = page;
    return page;
}

// Reading a page that was never stored creates and saves it, so this call can write to the
// settings store once for each new page.
std::vector<UserData::FishBook> UserData::GetFishBookTotalInfosByMap(int32_t map) {
    std::vector<FishBook> pages;
    for (int32_t i = 0; i < GetFishBookCountOfMap(map); ++i) pages.push_back(GetFishBookInfoByMap(map, i));
    return pages;
}

int32_t UserData::GetFishBookCountOfMap(int32_t mId) const {
    const std::vector<Table_Archive>* rows = RowsOf(mId);
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

// Turns a ground and row into one running number over all grounds. Ground 9 is numbered between 2
// and 3, so the order is 1, 2, 9, 3 to 8, then 10 and up. If grounds 1, 2 and 9 had 2, 3 and 1
// pages, page 0 of ground 3 would get 0 + 2 + 3 + 1 = 6.
int32_t UserData::GetFishBookIdByMap(int32_t mId, int32_t index) const {
    auto pages = [&](int32_t from, int32_t to) {  // pages of grounds from..to
        int32_t n = 0;
        for (int32_t g = from; g <= to; ++g) n += GetFishBookCountOfMap(g);
        return n;
    };
    if (mId <= 1) return index;
    if (mId == 2) return index + pages(1, 1);
    if (mId == 9) return index + pages(1, 2);
    if (mId <= 8) return index + pages(1, mId - 1) + pages(9, 9);
    // Ground 10 and above follow every ground before them, so 11 and 12 do not reuse the
    // numbers of 10.
    int32_t n = index + pages(1, 9);
    for (uint16_t g : Resources::Instance().GetArchiveKeyMapsId())
        if (g >= 10 && g < mId) n += GetFishBookCountOfMap(g);
    return n;
}

// An unknown fish gives ground 0 and a warning, not an error the caller has to handle.
int32_t UserData::GetFishBookMapByFishId(int32_t fishId) const {
    if (const Table_鱼* fish = Resources::Instance().GetFishTableFromFishId(fishId)) return fish->渔场;
    Log::Warning(Str("图鉴: no fish ", fishId));
    return 0;
}

// Falls back to 0, which looks the same as a real first row. Code that must know whether the fish
// is on a page uses PageOf instead.
int32_t UserData::GetFishBookIndexByFishId(int32_t fishId) const {
    const std::vector<Table_Archive>* rows = RowsOf(GetFishBookMapByFishId(fishId));
    return rows ? RowOfFish(*rows, fishId).value_or(0) : 0;
}

UserData::FishBook UserData::GetFishBookInfoByFishId(int32_t fishId) {
    return GetFishBookInfoByMap(GetFishBookMapByFishId(fishId), GetFishBookIndexByFishId(fishId));
}

// Position 0 likewise stands both for the first fish and for a fish or page that was not found.
int32_t UserData::GetFishIndexInBook(int32_t fishId) {
    FishBook page = GetFishBookInfoByFishId(fishId);
    return page ? static_cast<int32_t>(EntryOfFish(*page, fishId).value_or(0)) : 0;
}

// Strict lookup for writers: it returns null where the index getters would fall back to 0. *entry
// is set only on success and points into the returned page, so it holds only while that page is
// kept alive and its archives are not resized or replaced.
UserData::FishBook UserData::PageOf(int32_t fishId, ArchiveFishBookInfo** entry) {
    const int32_t map = GetFishBookMapByFishId(fishId);
    const std::vector<Table_Archive>* rows = RowsOf(map);
    std::optional<int32_t> row = rows ? RowOfFish(*rows, fishId) : std::nullopt;
    if (!row) return nullptr;
    FishBook page = GetFishBookInfoByMap(map, *row);
    std::optional<size_t> at = page ? EntryOfFish(*page, fishId) : std::nullopt;
    // A page read from the store may have lists of different lengths, so the position found in
    // fishIds is checked against archives before use.
    if (!at || *at >= page->archives.size()) return nullptr;
    *entry = &page->archives[*at];
    return page;
}

// --- rewards ------------------------------------------------------------------------------------

std::vector<int32_t> UserData::GetFishBookRewardIdList(const FishBookInfo& info) const {
    const Table_Archive& t = info.table;
    return {t.rewardId1, t.rewardId2, t.rewardId3, t.rewardId4, t.rewardId5, t.rewardId6, t.rewardId7};
}

std::vector<int32_t> UserData::GetFishBookRewardCountList(const FishBookInfo& info) const {
    const Table_Archive& t = info.table;
    return {t.rewardCount1, t.rewardCount2, t.rewardCount3, t.rewardCount4, t.rewardCount5, t.rewardCount6, t.rewardCount7};
}

int32_t UserData::GetFishBookRewardId(const FishBookInfo& info) const {
    // Levels count from 1 and the list from 0: level 3 reads element 2, which is rewardId3. A
    // level outside 1 to 7 gives -1, an id that ReceiveAward pays nothing for.
    const int32_t level = info.nextRewardLevel;
    return level >= 1 && level <= kRewardLevels ? GetFishBookRewardIdList(info)[static_cast<size_t>(level - 1)] : -1;
}

int32_t UserData::GetFishBookRewardCount(const FishBookInfo& info) const {
    const int32_t level = info.nextRewardLevel;
    return level >= 1 && level <= kRewardLevels ? GetFishBookRewardCountList(info)[static_cast<size_t>(level - 1)] : 0;
}

// Pays the current level but leaves the page as it is. It has to run before GetFishBookReward,
// which moves nextRewardLevel on, or the next level's reward would be looked up.
void UserData::ReceiveAward(const FishBookInfo& info) {
    if (info.isReceiveReward || !info.isUnLockReward) {
        Log::Info(kLocked);
        return;
    }
    const int32_t id = GetFishBookRewardId(info);
    switch (id) {
        case 10000:
        case 10001:
        case 11001:
        case 11002:
        case 11003: ReceiveAwardByRewardId(id, GetFishBookRewardCount(info)); break;
        default: break;  // energy and experience are no archive rewards
    }
}

// Moves a claimable page to its next level and saves it, without paying anything. The page handed
// in is changed in place, and a null or locked page comes back untouched.
UserData::FishBook UserData::GetFishBookReward(const FishBook& info) {
    if (!info) return info;
    if (info->isReceiveReward || !info->isUnLockReward) {
        Log::Info(kLocked);
        return info;
    }
    const int32_t level = info->nextRewardLevel;
    if (level < kRewardLevels) {
        info->nextRewardLevel = level + 1;
        // The next level may already be earned. With a lowest grade of 2, claiming level 1 leaves
        // level 2 unlocked (2 >= 2), while claiming level 2 leaves level 3 locked (2 < 3).
        info->isUnLockReward = GetFishBookMinGrade(*info) >= level + 1;
        info->isReceiveReward = false;
    } else {
        // Past the last level the level stays at 7 and isReceiveReward becomes the end mark, which
        // makes later claims stop at the test above.
        info->isUnLockReward = true;
        info->isReceiveReward = true;
    }
    const int32_t id = info->table.tableId;
    // The old mark is cleared before ChangeFishBookInfo runs. If the next level is already
    // unlocked, that call lights the mark anew, which it could not do while the id was still
    // listed.
    archiveIdCompleted_.erase(std::remove(archiveIdCompleted_.begin(), archiveIdCompleted_.end(), id),
                              archiveIdCompleted_.end());
    archiveIdComHint_.erase(id);
    if (HasSetting(HintKey(id))) Engine::Current()->GetSettings().DeleteKey(HintKey(id));
    ChangeFishBookInfo(*info);
    return info;
}

void UserData::ChangeFishBookInfo(const FishBookInfo& info) {
    const std::string key = PageKey(info.table.mapId, info.table.index);
    if (info.isUnLockReward && !info.isReceiveReward) MarkClaimable(info.table);
    // A copy handed in replaces the page every reader holds.
    auto cached = fishBookFromId_.find({info.table.mapId, info.table.index});
    // The contents are assigned into the shared object, not the pointer, so everyone holding the
    // page sees the change. When the cached page itself is passed in there is nothing to copy.
    if (cached != fishBookFromId_.end() && cached->second.get() != &info) *cached->second = info;
    SetSettingText(key, info.ToJson().dump(), true);
}

void UserData::MarkClaimable(const Table_Archive& row) {
    const int32_t id = row.tableId;
    if (std::find(archiveIdCompleted_.begin(), archiveIdCompleted_.end(), id) == archiveIdCompleted_.end())
        archiveIdCompleted_.push_back(id);
    // An id whose mark was put out stays in the map as false, so saving the page again does not
    // relight it. Only the erase in GetFishBookReward lets it light up again.
    if (!archiveIdComHint_.count(id)) {
        archiveIdComHint_[id] = true;
        SetSettingInt(HintKey(id), 0, true);
    }
}

// --- catches and claim tests -----------------------------------------------------------------------

void UserData::RecordFishAchieve(const LandedFish& fish) {
    if (!fish.table_Fish) {
        Log::Warning("RecordFishAchieve: the fish has no fish row; nothing recorded");
        return;
    }
    const int32_t id = fish.table_Fish->ID;
    ArchiveFishBookInfo* entry = nullptr;
    FishBook page = PageOf(id, &entry);
    if (!page) {
        // Recording it anyway would credit another fish of its ground.
        Log::Warning(Str("RecordFishAchieve: fish ", id, " is on no archive page; nothing recorded"));
        return;
    }
    entry->count += 1;
    entry->bGet = true;
    // Only a strictly longer fish sets a record; one of equal length raises the count but keeps
    // the old time.
    if (entry->maxLength < fish.长度) {
        entry->recordTime = std::to_string(Engine::Current()->GetWallClock().Now().Ticks());
        entry->fishGrade = 2;
        entry->maxLength = fish.长度;
    }
    ChangeFishBookInfo(*page);
    // The test fetches the page through the book again and gets this same cached object, so the
    // entry has to be updated first for the new catch to count.
    page->isUnLockReward = IsCanReceiveAward(fish);
    ChangeFishBookInfo(*page);
}

// Claimable means that the worst grade on the page reaches the next level, the counted fish are
// all caught and the last level has not been claimed. One low grade holds back the whole page.
bool UserData::IsCanReceiveAward(const LandedFish& fish) {
    if (!fish.table_Fish) return false;
    FishBook page = GetFishBookInfoByFishId(fish.table_Fish->ID);
    return page && GetFishBookMinGrade(*page) >= page->nextRewardLevel && IsFishAllUnLock(*page) &&
           !page->isReceiveReward;
}

int32_t UserData::GetFishBookMinGrade(const FishBookInfo& info) const {
    // Starting from the largest value means a page without entries returns that value and passes
    // any grade test.
    int32_t grade = std::numeric_limits<int32_t>::max();
    for (const ArchiveFishBookInfo& entry : info.archives) grade = std::min(grade, entry.fishGrade);
    return grade;
}

bool UserData::IsFishAllUnLock(const FishBookInfo& info) const {
    const int32_t count = info.table.fishCount;
    // Guards the loop below, which indexes archives by the row's fishCount. A count of 0 passes
    // and gives true.
    if (count > static_cast<int32_t>(info.archives.size())) {
        Log::Warning(Str("图鉴: archive row ", info.table.tableId, " counts ", count, " fish but its page has ",
                         info.archives.size()));
        return false;
    }
    for (int32_t i = 0; i < count; ++i)
        if (!info.archives[static_cast<size_t>(i)].bGet) return false;
    return true;
}

// --- older records ------------------------------------------------------------------------------------

void UserData::ChangeNewFishBookByArchive(const std::vector<int32_t>& fishIds) {
    // The first fish chooses the page, so the ids must all belong to it and stand in page order:
    // id i is written to entry i without comparing fish ids. Ids beyond the page's entries are
    // ignored.
    if (fishIds.empty()) return;
    FishBook page = GetFishBookInfoByFishId(fishIds.front());
    if (!page) return;
    for (size_t i = 0; i < fishIds.size() && i < page->archives.size(); ++i) {
        const ArchiveFishInfo old = GetArchiveFishInfoFromId(fishIds[i]);
        const bool caught = old.nowNumber != 0 || old.getNumber != 0;
        const Table_鱼* row = Resources::Instance().GetFishTableFromFishId(fishIds[i]);
        ArchiveFishBookInfo& entry = page->archives[i];
        entry.bGet = caught;
        // The length comes from the fish table, not from the old record, and any number of old
        // catches becomes a count of 1.
        entry.maxLength = caught && row ? row->最大长度 : 0;
        entry.count = caught ? 1 : 0;
    }
    page->isUnLockReward = IsFishAllUnLock(*page);
    if (page->isUnLockReward) MarkClaimable(page->table);
    ChangeFishBookInfo(*page);
}

// Returns a blank record carrying just the fish id when nothing readable is stored. Blank results
// are not cached, so the store is asked again next time.
ArchiveFishInfo UserData::GetArchiveFishInfoFromId(int32_t tableId) {
    if (auto it = archiveFromFishId_.find(tableId); it != archiveFromFishId_.end()) return it->second;
    ArchiveFishInfo info;
    info.fishId = tableId;
    const std::string key = Str("Archive", tableId);
    if (!HasSetting(key)) return info;
    std::optional<ArchiveFishInfo> stored = ArchiveFishInfo::FromJson(Json(GetSettingText(key, "")));
    if (!stored) {
        Log::Warning(Str("图鉴: the old record of fish ", tableId, " is unreadable; counted as not caught"));
        return info;
    }
    archiveFromFishId_[tableId] = *stored;
    Log::Info(Str("archive", stored->ToJson().dump()));
    return *stored;
}

// --- marks ----------------------------------------------------------------------------------------

bool UserData::GetArchiveFishComHint() const {
    bool any = false;
    for (const auto& [id, shown] : archiveIdComHint_) {
        Log::Info(Str("图鉴key2_:", id, "图鉴value2_:", shown ? "True" : "False"));
        // There is no early exit, so each mark reaches the log even after a lit one is found.
        any |= shown;
    }
    return any;
}

// Puts the marks out but keeps their ids in the map, and saves the store once after the loop
// rather than per mark.
void UserData::SetCancelArchiveFishComHint() {
    for (auto& [id, shown] : archiveIdComHint_) {
        shown = false;
        SetSettingInt(HintKey(id), 1);
    }
    if (!archiveIdComHint_.empty() && !Engine::Current()->GetSettings().Save())
        Log::Error("图鉴: the cleared marks are kept in memory; the settings store did not save");
}
