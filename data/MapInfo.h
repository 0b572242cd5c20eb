#pragma once
// The current fishing ground: its row, its world and location index (from the row's
// FileName, "M_wwww_ll"), the kind of water and the guild grounds, and the general grounds
// sorted by id. One per run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton/Singleton.h"

struct Table_Map;

class MapInfo : public Common::Singleton::Singleton<MapInfo> {
public:
    enum class WorldMapIdxType : int32_t { Unknown = 0, Idx1, Idx2, Idx3, Idx4, Idx5, Idx6, Idx7, Idx8, Idx9, Idx10 };
    enum class MapLocIdxType : int32_t { Unknown = 0, Idx1, Idx2, Idx3, Idx4, Idx5 };

    struct MapFishRecord {
        bool m_bNeedReqTicket = false;
        std::string m_strMapID;
        std::map<std::string, float> m_dicRecord;
    };

    static constexpr int32_t TotalLocationCnt = 8;
    static constexpr int32_t Condition_MapOpenByFishBook = 4;  // grounds opened through the archive

    // The current ground; ground 1 while none was set.
    const Table_Map* currentMap();
    // Makes that ground current; an id without a row leaves none.
    void Setm_strMapID(int32_t id);

    // World index (characters 2 to 5 of FileName) and location index (characters 7 and 8);
    // 0 for a ground without a row, for characters that are no number, and (with a warning)
    // for a FileName too short to hold them.
    int32_t GetMapIdx(int32_t id) const;
    int32_t GetLocIdx(int32_t id) const;
    int32_t GetCurrentMapIdx();
    int32_t GetCurrentLocIdx();

    bool IsMap1() const { return IsMap(1); }
    bool IsMap2() const { return IsMap(2); }
    bool IsMap3() const { return IsMap(3); }
    bool IsMap4() const { return IsMap(4); }
    bool IsMap5() const { return IsMap(5); }
    bool IsMap6() const { return IsMap(6); }
    bool IsMap7() const { return IsMap(7); }
    bool IsMap8() const { return IsMap(8); }
    bool IsMap9() const { return IsMap(9); }
    bool IsMap10() const { return IsMap(10); }
    bool IsGuildArea1();
    bool IsGuildArea2();
    bool IsGuildArea() { return IsGuildArea1() || IsGuildArea2(); }
    bool IsContest() const { return m_eLocIdx == MapLocIdxType::Idx4; }
    bool IsSeaWater() const { return IsMap1() || IsMap3() || IsMap5() || (IsMap7() && !IsContest()); }
    bool IsFreshWater() const { return IsMap2() || IsMap4() || IsMap6() || IsMap8() || (IsMap7() && IsContest()); }

    static bool CheckMap1(int32_t id) { return id == 1; }
    static bool CheckMap2(int32_t id) { return id == 2; }
    static bool CheckMap3(int32_t id) { return id == 3; }
    static bool CheckMap4(int32_t id) { return id == 4; }
    static bool CheckMap5(int32_t id) { return id == 5; }
    static bool CheckMap6(int32_t id) { return id == 6; }
    static bool CheckMap7(int32_t id) { return id == 7; }
    static bool CheckMap8(int32_t id) { return id == 8; }
    static bool CheckMap9(int32_t id) { return id == 9; }
    static bool CheckMap10(int32_t id) { return id == 10; }
    static bool CheckGuildMap1(int32_t id) { return id == 1; }
    static bool CheckGuildMap2(int32_t id) { return id == 2; }
    // Grounds 1 and 2 pass both tests.
    static bool CheckSeaWater(int32_t id) { return id == 1 || id == 3 || id == 5 || id == 7 || CheckGuildMap2(id); }
    static bool CheckFreshWater(int32_t id) { return id == 2 || id == 4 || id == 6 || id == 8 || CheckGuildMap1(id); }

    // The grounds of location 3 or below, sorted by id; the same list object each time.
    const std::vector<const Table_Map*>& ListGeneralMap();

    std::string m_strLastLeaveMapID;  // the ground last left
    WorldMapIdxType m_eWorldIdx = WorldMapIdxType::Unknown;
    MapLocIdxType m_eLocIdx = MapLocIdxType::Unknown;
    const std::vector<char> m_separator{'_'};

private:
    friend class Common::Singleton::Singleton<MapInfo>;
    MapInfo() = default;

    bool IsMap(int32_t world) const { return static_cast<int32_t>(m_eWorldIdx) == world; }
    void Init(const Table_Map* row);
    // The number in `count` characters of the ground's FileName from `at`.
    int32_t FileNameNumber(int32_t id, size_t at, size_t count, const char* what) const;

    const Table_Map* m_dataMap = nullptr;  // a row of Resources
    std::vector<const Table_Map*> m_listGeneralMap;
};
