/*
 * Derives a ground's world and location index from fixed positions in its file name. Setm_strMapID
 * looks up the row and passes it to Init, which fills the stored indexes; the other lookups take
 * an id or use currentMap. The row pointers belong to Resources and are not freed here.
 */
#include "data/MapInfo.h"

#include <algorithm>
#include <charconv>

#include "data/Resources.h"
#include "engine/base/Log.h"

using namespace engine;

const Table_Map* MapInfo::currentMap() {
    if (!m_dataMap) m_dataMap = Resources::Instance().GetMapTableFromId(1);
    return m_dataMap;
}

void MapInfo::Setm_strMapID(int32_t id) {
    // Stored before Init, because IsGuildArea there tests the current ground.
    m_dataMap = Resources::Instance().GetMapTableFromId(id);
    Init(m_dataMap);
}

void MapInfo::Init(const Table_Map* row) {
    if (!row) return;
    if (IsGuildArea()) {
        // Guild grounds get no world, so IsMap1 to IsMap10 are false for them.
        m_eWorldIdx = WorldMapIdxType::Unknown;
        m_eLocIdx = MapLocIdxType::Unknown;
    } else {
        m_eWorldIdx = static_cast<WorldMapIdxType>(GetMapIdx(row->tableId));
        m_eLocIdx = static_cast<MapLocIdxType>(GetLocIdx(row->tableId));
    }
}

int32_t MapInfo::FileNameNumber(int32_t id, size_t at, size_t count, const char* what) const {
    const Table_Map* row = Resources::Instance().GetMapTableFromId(id);
    if (!row) return 0;
    const std::string& name = row->FileName;
    // For "M_0003_02" the world takes 4 characters from 2, "0003", giving 3, and the location 2
    // from 7, "02", giving 2; the name must hold at least 6 or 9 characters.
    if (name.size() < at + count) {
        Log::Warning(Str("MapInfo: ground ", id, "'s file name '", name, "' is too short for a ", what, "; using 0"));
        return 0;
    }
    int32_t value = 0;
    const char* begin = name.data() + at;
    auto [end, ec] = std::from_chars(begin, begin + count, value);
    // All the characters must be used: "00x3" stops at the x and gives 0, not a partial number.
    return ec == std::errc() && end == begin + count ? value : 0;
}

int32_t MapInfo::GetMapIdx(int32_t id) const { return FileNameNumber(id, 2, 4, "world index"); }

int32_t MapInfo::GetLocIdx(int32_t id) const { return FileNameNumber(id, 7, 2, "location index"); }

int32_t MapInfo::GetCurrentMapIdx() {
    const Table_Map* row = currentMap();
    return row ? GetMapIdx(row->tableId) : 0;
}

int32_t MapInfo::GetCurrentLocIdx() {
    const Table_Map* row = currentMap();
    return row ? GetLocIdx(row->tableId) : 0;
}

bool MapInfo::IsGuildArea1() {
    const Table_Map* row = currentMap();
    return row && row->tableId == 1;
}

bool MapInfo::IsGuildArea2() {
    const Table_Map* row = currentMap();
    return row && row->tableId == 2;
}

const std::vector<const Table_Map*>& MapInfo::ListGeneralMap() {
    m_listGeneralMap.clear();
    for (const Table_Map& row : Resources::Instance().table_Maps())
        if (GetLocIdx(row.tableId) <= 3) m_listGeneralMap.push_back(&row);
    std::sort(m_listGeneralMap.begin(), m_listGeneralMap.end(),
              [](const Table_Map* a, const Table_Map* b) { return a->tableId < b->tableId; });
    // The next call clears and refills this list, so a caller must not iterate it across another
    // call.
    return m_listGeneralMap;
}
