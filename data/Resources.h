#pragma once
// The one holder of the game's static data. RunLoadConfig reads the tackle and fish rows from
// the data-table database and the JSON text assets at start-up; afterwards every subsystem only
// reads them, and may keep references to rows and lists for the rest of the run.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/tasks/Task.h"
#include "framework/singleton/Singleton.h"

class DataRow;
class DataTableDb;

class Resources : public Common::Singleton::Singleton<Resources> {
public:
    // Names of the shipped sources.
    static constexpr const char* DatabaseFile = "game_tables.sqlite";
    static constexpr const char* TackleTable = "渔具属性";
    static constexpr const char* FishTables[4] = {"普通鱼", "稀有鱼属性", "Boss属性", "稀有Boss属性"};
    // The fish archive's pages, in book order per ground; a database without it has no archive.
    static constexpr const char* ArchiveTable = "图鉴";

    // Loading
    // Loads everything in order, reporting 0.03 seven times to the callback (which may be
    // empty), and initializes the language at the end. A missing asset, unreadable JSON, a
    // repeated key, a skill tag that names no tag, a malformed number or a fish whose largest
    // length is not above its smallest ends the task with a DataLoadError naming the table and
    // the row; nothing after it runs.
    engine::Task<> RunLoadConfig(std::function<void(float)> 进度callback);
    // The database: the path given here, else DatabaseFile in the asset folder, else the one
    // the build made.
    void SetDatabasePath(std::filesystem::path path) { databasePath_ = std::move(path); }
    std::filesystem::path DatabasePath() const;

    // Tables
    const std::vector<Table_渔具>& 渔具s() const { return 渔具s_; }
    const std::map<int32_t, std::vector<const Table_鱼*>>& 渔场_鱼库dic() const { return 渔场_鱼库dic_; }
    const std::map<int32_t, const Table_鱼*>& Id_鱼库dic() const { return Id_鱼库dic_; }
    const std::map<int32_t, int32_t>& 水族馆升级次数花费dic() const { return 水族馆升级次数花费dic_; }

    const std::map<int32_t, const Table_Map*>& table_MapsOfLevel() const { return table_MapsOfLevel_; }
    const std::map<int32_t, const Table_Map*>& table_MapsOfId() const { return table_MapsOfId_; }
    const std::map<uint16_t, std::vector<Table_Archive>>& table_ArchivesOfMap() const { return table_ArchivesOfMap_; }
    const std::map<uint16_t, Table_Archive>& table_ArchivesOfId() const { return table_ArchivesOfId_; }
    const std::map<uint16_t, const Table_Localization*>& table_localizationOfId() const { return table_localizationOfId_; }
    const std::map<int32_t, TableLang>& tableLangDic() const { return tableLangDic_; }
    const std::map<uint16_t, Table_Affix>& table_AffixOfId() const { return table_AffixOfId_; }
    const std::map<uint16_t, std::vector<Table_Affix>>& table_AffixOfEquip() const { return table_AffixOfEquip_; }
    const std::map<uint16_t, Table_Evolution>& table_EvolutionOfId() const { return table_EvolutionOfId_; }
    const std::map<uint16_t, Table_Upgrade>& table_UpgradeOfId() const { return table_UpgradeOfId_; }
    const std::map<std::string, std::string>& 引导对话dic() const { return 引导对话dic_; }
    const std::map<uint16_t, const Table_Level*>& table_LevelsOfLevel() const { return table_LevelsOfLevel_; }
    const std::vector<Table_Level>& table_Levels() const { return table_Levels_; }
    const std::vector<Table_Map>& table_Maps() const { return table_Maps_; }
    const std::vector<Table_Localization>& list_locallization() const { return list_locallization_; }
    const std::vector<Table_PromoteReward>& table_PromoteRewards() const { return table_PromoteRewards_; }
    const std::vector<Table_PromoteApp>& table_PromoteApps() const { return table_PromoteApps_; }
    // Size-grade thresholds.
    const std::map<int32_t, float>& additionByGradeDic() const { return additionByGradeDic_; }

    // Lookups. "Or nothing" answers nullptr; lists answer an empty list on a miss.
    const Table_Map* GetMapTableFromId(int32_t mapId) const;  // id taken modulo 65536
    const Table_鱼* GetFishTableFromFishId(int32_t fishId) const;
    const std::vector<const Table_鱼*>& OnLoadFishTemplateFromMapId(uint16_t mapId) const;
    const std::vector<Table_Affix>& OnLoadAffixFromEquipId(uint16_t typeId) const;
    const Table_Archive* GetArchiveTableFromTableId(uint16_t fishId) const;
    const std::vector<Table_Archive>* GetArchiveTableFromMapId(uint16_t mapId) const;
    std::vector<uint16_t> GetArchiveKeyMapsId() const;  // in insertion order
    const std::vector<Table_Shop>* GetShopProductsTableFromProductType(ShopConfig::Product_Type type) const;
    const std::vector<Table_Shop>* GetShopProductsTableFromProductTypeNoGuide(ShopConfig::Product_Type type) const;
    const Table_Level* GetTableLevel(uint16_t level) const;
    // The level row of an experience total: the last row beyond the table; nullptr when empty.
    const Table_Level* GetNowLevelFromExp(int32_t totalExp) const;
    // Experience within the current level; 0 with an empty table.
    int32_t GetNowLevelRealExp(int32_t totalExp) const;
    // Length of a grade in the row's unit; a fish id without a row logs and answers 0.
    float GetLengthByGrade(int32_t grade, int32_t fishId) const;
    // Grade 0 to 5 of a length in hundredths of the row's unit; a fish id without a row logs
    // and answers 0.
    int32_t GetGradeByLength(float length, int32_t fishId) const;

    // The tables that no start-up step fills yet take their rows here; archive grounds keep the
    // order in which they first appear.
    void AddArchive(const Table_Archive& row);
    void AddAffix(const Table_Affix& row);
    void AddShopProduct(const Table_Shop& row, bool inGuide);
    void AddPromoteApp(const Table_PromoteApp& row) { table_PromoteApps_.push_back(row); }
    void AddPromoteReward(const Table_PromoteReward& row) { table_PromoteRewards_.push_back(row); }

private:
    friend class Common::Singleton::Singleton<Resources>;
    Resources() = default;

    void LoadTackle(const DataTableDb& db);
    void 解析鱼库(const DataTableDb& db);
    void LoadArchive(const DataTableDb& db);
    static Table_鱼 ReadFish(const DataRow& row);
    engine::Task<std::string> LoadTextAsync(std::string address);
    void Parse水族馆扩展花费(const std::string& text);
    void ParseMap(const std::string& text);
    void ParseLocalization(const std::string& text);
    void Parse引导对话(const std::string& text);
    void ParseLevel(const std::string& text);
    void ParseLang(const std::string& text);

    std::filesystem::path databasePath_;
    std::map<int32_t, const Table_Map*> table_MapsOfLevel_;
    std::map<int32_t, const Table_Map*> table_MapsOfId_;
    std::map<uint16_t, std::vector<Table_Archive>> table_ArchivesOfMap_;
    std::map<uint16_t, Table_Archive> table_ArchivesOfId_;
    std::map<uint16_t, const Table_Localization*> table_localizationOfId_;
    std::map<int32_t, TableLang> tableLangDic_;
    std::map<uint16_t, Table_Affix> table_AffixOfId_;
    std::map<uint16_t, std::vector<Table_Affix>> table_AffixOfEquip_;
    std::map<uint16_t, Table_Evolution> table_EvolutionOfId_;
    std::map<uint16_t, Table_Upgrade> table_UpgradeOfId_;
    std::map<std::string, std::string> 引导对话dic_;
    std::map<ShopConfig::Product_Type, std::vector<Table_Shop>> table_ShopProductsOfType_;
    std::map<ShopConfig::Product_Type, std::vector<Table_Shop>> table_ShopProductsOfTypeNoGuide_;
    std::map<uint16_t, const Table_Level*> table_LevelsOfLevel_;
    std::vector<Table_Level> table_Levels_;
    std::vector<Table_Map> table_Maps_;
    std::vector<Table_Localization> list_locallization_;
    std::vector<Table_PromoteReward> table_PromoteRewards_;
    std::vector<Table_PromoteApp> table_PromoteApps_;
    const std::map<int32_t, float> additionByGradeDic_{{0, 0.3f}, {1, 0.6f}, {2, 0.9f}, {3, 1.1f}, {4, 1.3f}, {5, 1.5f}};
    std::vector<Table_渔具> 渔具s_;
    std::deque<Table_鱼> fish_;  // owns the fish rows; a deque keeps them where they are
    std::map<int32_t, std::vector<const Table_鱼*>> 渔场_鱼库dic_;
    std::map<int32_t, const Table_鱼*> Id_鱼库dic_;
    std::map<int32_t, int32_t> 水族馆升级次数花费dic_;
    std::vector<uint16_t> archiveMapOrder_;  // keys of table_ArchivesOfMap as first added
    const std::vector<const Table_鱼*> noFish_{};
    const std::vector<Table_Affix> noAffix_{};
};
