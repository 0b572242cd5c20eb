#pragma once
// The player's save data: one document of values under string keys, kept on the device as
// JSON under the settings entry "玩家数据" and mirrored to the remote save service under the
// player's open id. A smaller set of values lives in the settings store only and never leaves
// the device. Every key of the game follows one of the accessor patterns below.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/PlayerRecords.h"
#include "data/SaveCopy.h"
#include "data/TableRows.h"
#include "engine/base/Json.h"
#include "engine/base/Str.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "framework/singleton/Singleton.h"

namespace engine {
class WebRequest;
}
struct LandedFish;

class UserData : public Common::Singleton::Singleton<UserData> {
public:
    // Settings-store entries and files of the save.
    static constexpr const char* DocumentKey = "玩家数据";
    static constexpr const char* OpenIdKey = "OpenId";
    static constexpr const char* FirstRunKey = "Isfirst";
    // Base address of the remote save service ("https://host[:port]"; plain http only to a
    // loopback host); none, or one that is neither: local copy only.
    static constexpr const char* ServiceAddressKey = "SaveServiceHost";
    // 1 while the remote copy may lack progress the local copy has (a remote save that did not
    // reach the service); the next save or start sends the document again.
    static constexpr const char* RemoteBehindKey = "玩家数据远程待同步";
    // A local copy of another account, kept aside when this account starts.
    static constexpr const char* OtherAccountKey = "玩家数据.其他账号";
    static constexpr const char* DevFileName = "玩家数据.json";  // the editor's copy, in the data folder
    // Document member naming the account the document belongs to.
    static constexpr const char* OwnerMember = SaveCopy::OwnerMember;
    static constexpr int32_t StarterTackle[6] = {1001, 2001, 3001, 4001, 5001, 6001};
    static constexpr double OpenIdWaitSeconds = 3;        // of the run's clock
    static constexpr double RemoteTimeLimitSeconds = 10;  // of real time, per request

    // --- load and save ---------------------------------------------------------------------

    // Once, after the channel login: first-run mark, run-time flags, the open id (waited for a
    // few seconds at most), the local and the remote copy and the choice between them, the new
    // day, the starter tackle, the caught-fish records and the aquarium halls; then a local
    // save, so values migrated out of the settings store are on the disk at once. Without a
    // usable remote answer the local copy is used; a remote copy of another account is neither
    // used nor overwritten (SaveCopy reads and chooses).
    engine::Task<> 加载玩家数据();
    bool IsLoaded() const { return loaded_; }
    const engine::Json& Document() const { return doc_; }
    // Changes whenever the document is written or replaced; unique over the process, so a
    // value seen on one player's data never matches another's.
    uint64_t DocRevision() const { return docRevision_; }

    // Writes the document as compact JSON under "玩家数据" and flushes the store; false (with an
    // error line) when the disk did not take it. Nothing is saved before the load.
    bool 保存玩家本地数据();
    // Saves locally, then posts the document to the remote service with a time limit. One post
    // is in flight at a time; a save meanwhile sends the newest document when it ends.
    void 保存玩家远程数据();
    bool RemoteSaveInFlight() const { return posting_; }
    bool RemoteBehind() const;
    bool RemoteKnown() const { return remoteKnown_; }

    static std::string ServiceAddress();
    static void SetServiceAddress(const std::string& address);
    // The per-request time limit (tests shorten it).
    void SetRemoteTimeLimit(double seconds) { remoteTimeLimit_ = seconds; }

    // --- accessor patterns -----------------------------------------------------------------

    // 1. Document value with default: a read first stores the default when the key is absent,
    // then converts the value. A write replaces it. Nothing saves by itself.
    int32_t GetDocInt(std::string_view key, int32_t fallback = 0);
    int64_t GetDocLong(std::string_view key, int64_t fallback = 0);
    bool GetDocBool(std::string_view key, bool fallback = false);
    std::string GetDocText(std::string_view key, const std::string& fallback = "");
    void SetDocInt(std::string_view key, int32_t value);
    void SetDocLong(std::string_view key, int64_t value);
    void SetDocBool(std::string_view key, bool value);
    void SetDocText(std::string_view key, const std::string& value);
    void SetDocValue(std::string_view key, engine::Json value);

    // 2. Document flag: pattern 1 with false by default.
    bool 获取玩家Bool数据(std::string_view key) { return GetDocBool(key, false); }
    void 设置玩家Bool数据(std::string_view key, bool value) { SetDocBool(key, value); }

    // 3. Document time, stored as Unix seconds and read back as universal time.
    enum class TimeDefault {
        ZeroReadsNow,          // 0 is stored and reads as the current time
        NowStoredAtFirstRead,  // the current time is stored at the first read
    };
    engine::DateTime GetDocTime(std::string_view key, TimeDefault rule);
    void SetDocTime(std::string_view key, engine::DateTime time);

    // 4. Migrated value: a key an earlier version kept in the settings store under the same
    // name moves into the document at its first read; otherwise the default is stored as in
    // pattern 1. The legacy entry may be an integer or a decimal text. The entry is deleted by
    // the first local save after the read, in the same commit as the document that holds the
    // value, so a run killed at any moment finds the value in one place or the other.
    int32_t GetMigratedInt(std::string_view key, int32_t fallback = 0);
    int64_t GetMigratedLong(std::string_view key, int64_t fallback = 0);
    // A legacy decimal text of Unix seconds; the current time is stored at the first read.
    engine::DateTime GetMigratedTime(std::string_view key);
    // A write wins over a legacy entry that was never read: the entry goes.
    void SetMigratedInt(std::string_view key, int32_t value);
    void SetMigratedLong(std::string_view key, int64_t value);

    // 5. Settings value: straight to the settings store; `flush` writes it out at once.
    static int32_t GetSettingInt(std::string_view key, int32_t fallback = 0);
    static void SetSettingInt(std::string_view key, int32_t value, bool flush = false);
    static std::string GetSettingText(std::string_view key, const std::string& fallback = "");
    static void SetSettingText(std::string_view key, const std::string& value, bool flush = false);
    static bool HasSetting(std::string_view key);
    // An entry that holds an integer or a decimal text; nothing for an absent entry or one that
    // is not a number.
    static std::optional<int64_t> GetSettingNumber(std::string_view key);

    // 6. Run-time values: fields of this object, loaded by the load from the settings entries
    // "AntiAddiction", "Is18Plus", "Rated" and "rateReceived" when they exist.
    bool AntiAddiction() const { return antiAddiction_; }
    bool Is18Plus() const { return is18Plus_; }
    bool Rated() const { return rated_; }
    bool RateReceived() const { return rateReceived_; }

    // --- currencies, experience, level and energy --------------------------------------------

    static constexpr int32_t DefaultHook = 60;

    int64_t CoinCount() { return GetMigratedLong("CoinCount", 0); }
    void SetCoinCount(int64_t value);  // raises Coin_Subject, also when unchanged
    int64_t DiamondCount() { return GetMigratedLong("DiamondCount", 0); }
    void SetDiamondCount(int64_t value);  // raises Diamond_Subject
    int32_t Exp() { return GetMigratedInt("Exp", 0); }
    // Raises ExpChangeEvent(value, level rose) before the value is stored, so a subscriber
    // still reads the old experience.
    void SetExp(int32_t value);
    // The level of the current experience, from the level table; every read stores it in
    // "PlayerLevel". Level 1 while the table is not loaded.
    uint16_t Level();
    // Only in test builds (GlobalData's isTest): stores the level in "PlayerLevel" and flushes.
    // The level the game uses always follows Exp.
    void SetLevel(uint16_t level);
    int32_t playerLevel() const { return GetSettingInt("PlayerLevel", 0); }
    void SetplayerLevel(int32_t level) { SetSettingInt("PlayerLevel", level); }
    static void ReSetLevel() { SetSettingInt("PlayerLevel", 0); }

    // Energy. Writes are not clamped: rewards and purchases may go above the maximum.
    int32_t Hook() { return GetMigratedInt("Hook", DefaultHook); }
    void SetHook(int32_t value);  // an unchanged value raises nothing
    int32_t GetMaxHook() { return Level() + Config::MaxHook; }
    // One unit per HookCoolDown seconds since the last credit, up to the maximum; the stamp
    // moves to now when units are credited. Raises Hook_UpdateEvent in every case.
    void UpdateHook();
    // "mm:ss" to the next unit while below the maximum; empty otherwise.
    std::string HookTimeRemain();
    engine::DateTime 上次改变体力时间() { return GetMigratedTime("上次改变体力时间"); }
    void Set上次改变体力时间(engine::DateTime time);

    int64_t ShellCount();
    void SetShellCount(int64_t value);  // flushes; raises Shell_Action
    int32_t CoinPropCount() const { return GetSettingInt("CoinPropCount", 0); }
    void SetCoinPropCount(int32_t value);
    int32_t EXPPropCount() const { return GetSettingInt("EXPPropCount", 0); }
    void SetEXPPropCount(int32_t value);
    int32_t BigFishPropCount() const { return GetSettingInt("TimePropCount", 0); }
    void SetBigFishPropCount(int32_t value);

    // Running totals of currency bought in the shop: 0 coins, 1 diamonds, 2 energy.
    int64_t getCurrencyGodInShop(int32_t currencyType) const;
    void SetCurrencyGodInShop(int32_t currencyType, int64_t num);  // adds num

    // Adds `count` to the value of a reward id through its writer: 10000 coins, 10001
    // diamonds, 10002 energy, 10003 experience, 11001 coin props, 11002 experience props,
    // 11003 big-fish props. Other ids are ignored.
    void ReceiveAwardByRewardId(int32_t id, int32_t count);

    // Fixed values the fight reads.
    static constexpr float PhysicsPower = 0;
    static constexpr float PowerReduce = 0;
    static constexpr bool IsOnPhysics = false;
    float BigFishRate() const { return m_affixItemData[4]; }
    std::array<float, 8> m_affixItemData{};  // nothing fills them yet

    engine::Event<> Coin_Subject;
    engine::Event<> Diamond_Subject;
    engine::Event<> Shell_Action;
    engine::Event<> Hook_UpdateEvent;
    engine::Event<int32_t, bool> ExpChangeEvent;  // new experience, level rose
    engine::Event<> CoinPropCount_Change_Action;
    engine::Event<> EXPPropCount_Change_Action;
    engine::Event<> BigFishPropCount_Change_Action;

    // --- tackle ----------------------------------------------------------------------------

    // Tackle state: 0 not owned, 1 owned, 2 equipped. Nothing stores 0.
    int32_t 渔具状态(int32_t id);
    void 设置渔具状态(int32_t id, bool 装备);
    // On trial: the trial mark is set and trials of the advanced set are left.
    bool 体验渔具中(int32_t id);
    void 设置体验渔具状态(int32_t id, bool 体验中);
    int32_t 高级渔具套装剩余体验次数() { return GetDocInt("高级渔具套装体验次数", 0); }
    void Set高级渔具套装剩余体验次数(int32_t value) { SetDocInt("高级渔具套装体验次数", value); }
    // The tackle row in use per category. In level order (equal levels in table order), a
    // trial row always takes its category and the first equipped row takes it when no trial
    // came before; a category left empty gets its first level-1 coin row.
    std::map<渔具类别, const Table_渔具*> 装备的渔具();
    std::vector<Table_Affix> GetRodUnLockAffix(int32_t rodId);
    std::vector<Table_Affix> GetReelUnLockAffix(int32_t reelId);
    bool IsCanResetAffix(AffixConfig::AffixType affix_Type, int32_t itemId) const;

    // --- fishing grounds, statistics and caught fish -----------------------------------------

    int32_t MapId() { return GetMigratedInt("MapId", 1); }
    void SetMapId(int32_t id) { SetMigratedInt("MapId", id); }
    int32_t 钓鱼次数() { return GetMigratedInt("钓鱼次数", 0); }
    void Set钓鱼次数(int32_t n) { SetMigratedInt("钓鱼次数", n); }
    int32_t 完美甩杆次数() { return GetMigratedInt("完美甩杆次数", 0); }
    void Set完美甩杆次数(int32_t n) { SetMigratedInt("完美甩杆次数", n); }
    int32_t 钓鱼成功次数() { return GetMigratedInt("钓鱼成功次数", 0); }
    void Set钓鱼成功次数(int32_t n) { SetMigratedInt("钓鱼成功次数", n); }
    int32_t 抓获鱼王次数() { return GetMigratedInt("抓获鱼王次数", 0); }
    void Set抓获鱼王次数(int32_t n) { SetMigratedInt("抓获鱼王次数", n); }
    int32_t 抓获稀有鱼王次数() { return GetMigratedInt("抓获稀有鱼王次数", 0); }
    void Set抓获稀有鱼王次数(int32_t n) { SetMigratedInt("抓获稀有鱼王次数", n); }
    int32_t 下次钓鱼锁定的鱼ID() { return GetDocInt("下次钓鱼锁定的鱼ID", 0); }
    void Set下次钓鱼锁定的鱼ID(int32_t id) { SetDocInt("下次钓鱼锁定的鱼ID", id); }
    int32_t IsChangeMap() const { return GetSettingInt("IsChangeMap", 0); }
    void SetIsChangeMap(int32_t value) { SetSettingInt("IsChangeMap", value); }
    // Grounds follow each other 1, 2, 9, 3, 4, 5, 6, 7, 8, 10; anything else goes to 10.
    int32_t GetNextMap();
    // The region of the current ground; 东亚 (with a warning) when the ground has no row.
    渔场地图区域 当前区域();
    std::string LastFishingResoult() const { return GetSettingText("lastFishingRes", "true"); }
    void SetLastFishingResoult(bool res) { SetSettingText("lastFishingRes", res ? "true" : "false"); }
    // A fish caught for the first time: kept in 钓过的鱼dic, listed in "已钓过的鱼ids" and stored
    // as a nested object. False (with an error line) for a fish that already has a record.
    bool 添加钓过的鱼信息(const 已钓的鱼信息类& info);
    // A changed record: stored as its JSON text, and kept in 钓过的鱼dic.
    void 更新钓过的鱼信息(const 已钓的鱼信息类& info);
    std::map<int32_t, 已钓的鱼信息类> 钓过的鱼dic;  // fish id -> record; filled by the load

    // --- aquarium halls (one per region) --------------------------------------------------

    using AquariumFish = std::shared_ptr<水族馆鱼信息类>;
    // What keeping a fish did.
    struct 存入结果 {
        bool kept = false;     // the fish went in
        bool hasRoom = false;  // the hall has a free slot after the call
    };

    int32_t 获取水族箱最大鱼数(渔场地图区域 馆) { return GetMigratedInt(engine::Str("水族馆最大鱼数_", static_cast<int32_t>(馆)), 5); }
    void 设置水族箱最大鱼数(渔场地图区域 馆, int32_t 数) { SetMigratedInt(engine::Str("水族馆最大鱼数_", static_cast<int32_t>(馆)), 数); }
    // Fixed per hall; a hall outside 0 to 8 throws std::out_of_range naming "馆".
    static int32_t 水族箱最大鱼上限(渔场地图区域 馆);
    static int32_t 水族箱解锁等级(渔场地图区域 馆);
    // Coins for one more slot: expansion cost entry (当前最大数 - 4). A count without an entry
    // costs more than anyone has (with an error line), so nothing expands for free.
    int32_t 扩展水族箱花费金币(int32_t 当前最大数);
    // Keeps the fish when the hall has room and stores the hall's list. Answers whether the
    // hall still has room afterwards, as the screens expect; KeepAquariumFish also says
    // whether the fish went in.
    bool AddAquariumFishInfos(渔场地图区域 馆, AquariumFish aquariumFishInfo);
    存入结果 KeepAquariumFish(渔场地图区域 馆, AquariumFish aquariumFishInfo);
    // A new list ordered by 鱼Id; equal ids keep their kept order.
    std::vector<AquariumFish> GetAquariumFishInfos(渔场地图区域 馆);
    // Removes that very object (not an equal copy) from its hall.
    bool RemoveAquariumFishInfos(const AquariumFish& aquariumFishInfo);
    std::map<渔场地图区域, std::vector<AquariumFish>> 水族馆鱼Dic;  // filled by the load, every hall

    // --- fish archive ------------------------------------------------------------------------

    using FishBook = std::shared_ptr<FishBookInfo>;

    // The page of row `index` of ground `map`: created and stored at its first read, then the
    // same object for every reader of the run. nullptr (with a warning) for a page the archive
    // table does not have.
    FishBook GetFishBookInfoByMap(int32_t map, int32_t index);
    std::vector<FishBook> GetFishBookTotalInfosByMap(int32_t map);
    int32_t GetFishBookCountOfMap(int32_t mId) const;
    // Pages are numbered through the grounds 1, 2, 9, 3 to 8, then 10 and above.
    int32_t GetFishBookIdByMap(int32_t mId, int32_t index) const;
    int32_t GetFishBookMapByFishId(int32_t fishId) const;
    FishBook GetFishBookInfoByFishId(int32_t fishId);
    int32_t GetFishBookIndexByFishId(int32_t fishId) const;  // 0 when no page has the fish
    int32_t GetFishIndexInBook(int32_t fishId);              // 0 when the page lacks it
    std::vector<int32_t> GetFishBookRewardIdList(const FishBookInfo& info) const;
    std::vector<int32_t> GetFishBookRewardCountList(const FishBookInfo& info) const;
    int32_t GetFishBookRewardId(const FishBookInfo& info) const;     // -1 outside levels 1 to 7
    int32_t GetFishBookRewardCount(const FishBookInfo& info) const;  // 0 outside levels 1 to 7
    // Grants the reward of nextRewardLevel (coins, diamonds and the three props).
    void ReceiveAward(const FishBookInfo& info);
    // Marks that level claimed and moves to the next; run by the screen after ReceiveAward.
    FishBook GetFishBookReward(const FishBook& info);
    void ChangeFishBookInfo(const FishBookInfo& info);
    // Records a landed fish on its page. A fish that is on no page records nothing.
    void RecordFishAchieve(const LandedFish& fish);
    bool IsCanReceiveAward(const LandedFish& fish);
    int32_t GetFishBookMinGrade(const FishBookInfo& info) const;
    bool IsFishAllUnLock(const FishBookInfo& info) const;
    void ChangeNewFishBookByArchive(const std::vector<int32_t>& fishIds);
    ArchiveFishInfo GetArchiveFishInfoFromId(int32_t tableId);
    bool ChangeArchive() const { return GetSettingInt("IsChangeArchive", 0) != 0; }
    void SetChangeArchive(bool value) { SetSettingInt("IsChangeArchive", value ? 1 : 0, true); }
    // The "new reward" marks.
    void ChangeArchiveHint(int32_t id, int32_t value) { SetSettingInt(engine::Str("ArchiveHint_", id), value, true); }
    bool GetArchiveFishComplete() const { return !archiveIdCompleted_.empty(); }
    bool GetArchiveFishComHint() const;
    void SetCancelArchiveFishComHint();

    // --- daily and timed resets -----------------------------------------------------------------

    // Writes the reset values of the daily counters, ending with today's first login = now.
    void 新的一天重置数据();
    // The timed supply refreshes once from 12:00 and once from 18:00 (local hour 0 to 23).
    void 定时重置数据(int hour);

    int32_t 上次重置的天数() { return GetDocInt("上次重置的天数", 0); }
    void Set上次重置的天数(int32_t day) { SetDocInt("上次重置的天数", day); }
    bool 每日福利_定时补给12点刷新() { return 获取玩家Bool数据("每日福利_定时补给12点刷新"); }
    bool 每日福利_定时补给18点刷新() { return 获取玩家Bool数据("每日福利_定时补给18点刷新"); }
    bool 每日福利_定时补给已领() { return 获取玩家Bool数据("每日福利_定时补给已领"); }
    void Set每日福利_定时补给已领(bool v) { 设置玩家Bool数据("每日福利_定时补给已领", v); }
    int32_t 每日福利_额外能量可领次数() { return GetDocInt("每日福利_额外能量可领次数", 3); }
    void Set每日福利_额外能量可领次数(int32_t v) { SetDocInt("每日福利_额外能量可领次数", v); }
    bool 每日福利_幸运红包已领() { return 获取玩家Bool数据("每日福利_幸运红包已领"); }
    void Set每日福利_幸运红包已领(bool v) { 设置玩家Bool数据("每日福利_幸运红包已领", v); }
    bool 每日福利_经验传授已领() { return 获取玩家Bool数据("每日福利_经验传授已领"); }
    void Set每日福利_经验传授已领(bool v) { 设置玩家Bool数据("每日福利_经验传授已领", v); }
    int32_t 每日福利_黄金渔获可领次数() { return GetDocInt("每日福利_黄金渔获可领次数", 2); }
    void Set每日福利_黄金渔获可领次数(int32_t v) { SetDocInt("每日福利_黄金渔获可领次数", v); }
    int32_t 快速收益可领次数() { return GetDocInt("快速收益可领次数", 2); }
    void Set快速收益可领次数(int32_t v) { SetDocInt("快速收益可领次数", v); }
    int32_t 潮汐秘宝剩余次数() { return GetDocInt("潮汐秘宝剩余次数", 5); }
    void Set潮汐秘宝剩余次数(int32_t v) { SetDocInt("潮汐秘宝剩余次数", v); }
    bool 潮汐秘宝领取过() { return 获取玩家Bool数据("潮汐秘宝领取过"); }
    void Set潮汐秘宝领取过(bool v) { 设置玩家Bool数据("潮汐秘宝领取过", v); }
    bool 水族馆今日已展览() { return 获取玩家Bool数据("水族馆今日已展览"); }
    void Set水族馆今日已展览(bool v) { 设置玩家Bool数据("水族馆今日已展览", v); }
    int32_t 黄金渔获次数() { return GetDocInt("黄金渔获次数", 0); }
    void Set黄金渔获次数(int32_t v) { SetDocInt("黄金渔获次数", v); }
    int32_t 黄金鱼饵次数() { return GetDocInt("黄金鱼饵次数", 0); }
    void Set黄金鱼饵次数(int32_t v) { SetDocInt("黄金鱼饵次数", v); }
    int32_t 高级渔具套装的可看广告次数() { return GetDocInt("高级渔具套装的可看广告次数", 3); }
    void Set高级渔具套装的可看广告次数(int32_t v) { SetDocInt("高级渔具套装的可看广告次数", v); }
    int32_t 看广告五倍出售次数() { return GetDocInt("看广告五倍出售次数", 3); }
    void Set看广告五倍出售次数(int32_t v) { SetDocInt("看广告五倍出售次数", v); }
    int32_t 看广告免费扩展水族馆格次数() { return GetDocInt("看广告免费扩展水族馆格次数", 5); }
    void Set看广告免费扩展水族馆格次数(int32_t v) { SetDocInt("看广告免费扩展水族馆格次数", v); }
    engine::DateTime 今日首次登录时间() { return GetDocTime("今日首次登录时间", TimeDefault::ZeroReadsNow); }
    void Set今日首次登录时间(engine::DateTime t) { SetDocTime("今日首次登录时间", t); }
    engine::DateTime 上次离线的时间() { return GetDocTime("上次离线的时间", TimeDefault::ZeroReadsNow); }
    void Set上次离线的时间(engine::DateTime t) { SetDocTime("上次离线的时间", t); }
    engine::DateTime 限时商店两倍结束时间() { return GetDocTime("限时商店两倍结束时间", TimeDefault::ZeroReadsNow); }
    void Set限时商店两倍结束时间(engine::DateTime t) { SetDocTime("限时商店两倍结束时间", t); }
    int32_t 首充福利广告次数() { return GetDocInt("首充福利广告次数", 0); }
    void Set首充福利广告次数(int32_t v) { SetDocInt("首充福利广告次数", v); }
    engine::DateTime 第一天首充福利可领时间() { return GetDocTime("第一天首充福利可领时间", TimeDefault::NowStoredAtFirstRead); }
    void Set第一天首充福利可领时间(engine::DateTime t) { SetDocTime("第一天首充福利可领时间", t); }
    engine::DateTime 第二天首充福利可领时间() { return GetDocTime("第二天首充福利可领时间", TimeDefault::NowStoredAtFirstRead); }
    void Set第二天首充福利可领时间(engine::DateTime t) { SetDocTime("第二天首充福利可领时间", t); }
    engine::DateTime 第三天首充福利可领时间() { return GetDocTime("第三天首充福利可领时间", TimeDefault::NowStoredAtFirstRead); }
    void Set第三天首充福利可领时间(engine::DateTime t) { SetDocTime("第三天首充福利可领时间", t); }
    bool 首充福利第一天领取过了() { return 获取玩家Bool数据("首充福利第一天领取过了"); }
    void Set首充福利第一天领取过了(bool v) { 设置玩家Bool数据("首充福利第一天领取过了", v); }
    bool 首充福利第二天领取过了() { return 获取玩家Bool数据("首充福利第二天领取过了"); }
    void Set首充福利第二天领取过了(bool v) { 设置玩家Bool数据("首充福利第二天领取过了", v); }
    bool 首充福利第三天领取过了() { return 获取玩家Bool数据("首充福利第三天领取过了"); }
    void Set首充福利第三天领取过了(bool v) { 设置玩家Bool数据("首充福利第三天领取过了", v); }

    // --- settings, guide, rating, promotion and account ----------------------------------------

    static constexpr int32_t toPromoteTotalCount = 5;
    static constexpr int32_t GuideStepCount = 24;    // "NewTouristInfo_" 0 to 23
    static constexpr int32_t GuideResultCount = 6;   // "NewTouristResultInfo_" 0 to 5
    // The default promotion page, on the promotion host.
    static constexpr const char* DefaultPromoteURL =
        "https://promote.example.com/fish/qc/520s/index.html?appid=qcfish&source=wmbt&sourcechannel=appstore";

    bool Mute() const { return GetSettingInt("Mute", 0) == 1; }
    void SetMute(bool mute) { SetSettingInt("Mute", mute ? 1 : 0); }
    // Consent to the terms (the login screen). A player who never answered has no entry and
    // has not agreed, so the consent form shows on the first start.
    bool IsAgree() const { return GetSettingInt("IsAgree", 0) == 1; }
    void SetIsAgree(bool agree) { SetSettingInt("IsAgree", agree ? 1 : 0, true); }
    bool Shake = false;  // vibration, for this run only

    bool 跳过新手引导() { return 获取玩家Bool数据("跳过新手引导"); }
    void Set跳过新手引导(bool v) { 设置玩家Bool数据("跳过新手引导", v); }
    bool 大厅引导完成() { return 获取玩家Bool数据("大厅引导完成"); }
    void Set大厅引导完成(bool v) { 设置玩家Bool数据("大厅引导完成", v); }
    bool 游戏引导完成() { return 获取玩家Bool数据("游戏引导完成"); }
    void Set游戏引导完成(bool v) { 设置玩家Bool数据("游戏引导完成", v); }
    bool 弹出过首次标签介绍() { return 获取玩家Bool数据("弹出过首次标签介绍"); }
    void Set弹出过首次标签介绍(bool v) { 设置玩家Bool数据("弹出过首次标签介绍", v); }
    int32_t Skip();
    void SetSkip(int32_t value);
    // Stores the step's mark, flushes and raises newGuideCompleteAction.
    void CompleteTouristInfoNew(int32_t touristId, bool comp);
    // Every step counts as complete.
    bool IsTouristInfoCompleteNew(int32_t touristId) const;
    // Clears the 24 step marks, the 6 result marks and "Skip".
    static void ResetPlayerGuid();
    engine::Event<int32_t> newGuideCompleteAction;  // the step id

    // The count is kept per local date.
    int32_t TodayRateCount();
    void SetTodayRateCount(int32_t count);  // flushes
    int64_t LastRateTime();                 // ticks; the current local time when never written
    void SetLastRateTime(int64_t ticks);
    void SetRated(bool value);
    void SetRateReceived(bool value);
    bool PropedRateThisFish = false;  // a rating request was made for the current catch
    bool isApplyCapsuleItemSTime() const { return isApplyCapsuleItemSTime_; }

    std::string ToPromoteURL() const { return toPromoteURL_.empty() ? DefaultPromoteURL : toPromoteURL_; }
    void SetToPromoteURL(std::string url) { toPromoteURL_ = std::move(url); }
    bool ToPromoteTotalCount() const { return _toPromoteCount() <= toPromoteTotalCount; }
    int32_t _toPromoteCount() const { return GetSettingInt("_toPromoteCount", 0); }
    void Set_toPromoteCount(int32_t count) { SetSettingInt("_toPromoteCount", count, true); }
    // Whether a promotion may show today; a new day starts the count again.
    bool CanToPromoteURL();
    void SetCanToPromoteURL(bool shown);  // true counts one promotion today
    void ClickPromoteCard(int32_t id) { SetSettingInt(engine::Str("ClickPromoteCard_", id), 1); }
    bool isClickedPromoteCard(int32_t id) const { return GetSettingInt(engine::Str("ClickPromoteCard_", id), 0) == 1; }

    // Account and verification. None of these values is ever written to the log.
    std::string OpenId() const;
    void SetOpenId(const std::string& id);
    std::string UserId() const { return GetSettingText("UserId", ""); }
    void SetUserId(const std::string& id) { SetSettingText("UserId", id, true); }
    std::string SessionKey();
    void SetSessionKey(const std::string& key);
    // "" in a document that has none; a read stores nothing.
    std::string 用户昵称() const;
    void Set用户昵称(const std::string& name) { SetDocText("用户昵称", name); }
    // Writing true over true does nothing; other writes store and flush.
    void SetAntiAddiction(bool value);
    void SetIs18Plus(bool value);
    std::string Anti_PI() const { return GetSettingText("Anti_PI_Key", ""); }
    void SetAnti_PI(const std::string& pi) { SetSettingText("Anti_PI_Key", pi); }
    int32_t CertificationAward() const { return GetSettingInt("CertificationAward", 0); }
    void SetCertificationAward(int32_t value) { SetSettingInt("CertificationAward", value); }

    // Level ("PlayerLevel"), coins and energy to a paired watch, as decimal texts, when the watch
    // bridge reports one. Nothing before the load: the values would be a new player's.
    void ShowInfoToWatch();

private:
    friend class Common::Singleton::Singleton<UserData>;
    UserData() = default;

    engine::Json& Slot(std::string_view key, engine::Json fallback);
    static std::string DateText(const engine::DateTime& t);  // "yyyy-MM-dd"
    // The steps of the load after the copy is chosen.
    void 新的一天检查(engine::DateTime now);
    void 恢复钓过的鱼信息();
    void 恢复水族馆鱼信息();
    void StoreHall(渔场地图区域 馆);
    void Set每日福利_定时补给12点刷新(bool v) { 设置玩家Bool数据("每日福利_定时补给12点刷新", v); }
    void Set每日福利_定时补给18点刷新(bool v) { 设置玩家Bool数据("每日福利_定时补给18点刷新", v); }
    // The archive's pages and marks.
    static std::string PageKey(int32_t map, int32_t index);
    FishBook NewPage(const Table_Archive& row) const;
    void MarkClaimable(const Table_Archive& row);
    // The page and the entry of a fish; nullptr when no page holds the fish.
    FishBook PageOf(int32_t fishId, ArchiveFishBookInfo** entry);
    // The value of a legacy settings entry not yet moved in this document, which from now on
    // holds it; nothing for an absent entry or one that is not a number.
    std::optional<int64_t> TakeLegacy(std::string_view key);
    void MovedToDocument(std::string_view key);  // the entry goes at the next local save
    SaveCopy ReadLocalCopy(const std::string& openId);
    SaveCopy ReadDevFile();
    bool WriteDevFile();
    void KeepAside(const std::string& text, const std::string& why);
    engine::Task<SaveCopy> FetchRemote(std::string openId);
    bool ChooseCopy(SaveCopy local, SaveCopy remote);  // true when the remote copy should get the document again
    engine::Task<> PostLoop();
    bool OwnedBy(const std::string& openId) const;  // a document without an owner is anyone's
    std::string Serialize() const;
    std::string Url(const char* action, const std::string& openId) const;
    // False (said once a run) without an address, or with one not fit for the player's data.
    bool ServiceUsable();

    // Every write of the document goes through these two or Slot, so the revision follows it.
    void ReplaceDocument(engine::Json doc);
    engine::Json doc_ = engine::Json::object();
    uint64_t docRevision_ = NextDocRevision();
    static uint64_t NextDocRevision() {
        static uint64_t last = 0;
        return ++last;
    }
    // Legacy settings entries whose values this document holds; deleted with its next local save.
    std::set<std::string, std::less<>> legacyMoved_;
    bool loaded_ = false;
    bool antiAddiction_ = false;
    bool is18Plus_ = false;
    bool rated_ = false;
    bool rateReceived_ = false;
    bool remoteKnown_ = false;    // the remote copy was read, or written, in this run
    bool posting_ = false;        // the post loop runs
    bool postPending_ = false;    // a save came in; the loop sends the newest document
    bool saidNoService_ = false;  // "local copy only" (and why) is said once a run
    bool saidNoLevels_ = false;   // the missing level table is said once a run
    bool saidDevFileRefused_ = false;  // the editor's file is no regular file: said once a run
    int64_t shellCount_ = 0;      // the last shell count read or written
    int32_t skip_ = 0;
    std::string sessionKey_;
    int32_t todayRateCount_ = 0;
    std::string todayRateDate_;   // the local date todayRateCount_ was read or written for
    int64_t lastRateTime_ = -1;   // -1: not read yet
    std::string toPromoteURL_;
    bool isApplyCapsuleItemSTime_ = false;  // nothing in the game sets it yet
    // The archive, for this run only: pages by (ground, row index), older records by fish id,
    // ids of pages with a claimable reward and their "new reward" marks.
    std::map<std::pair<int32_t, int32_t>, FishBook> fishBookFromId_;
    std::map<int32_t, ArchiveFishInfo> archiveFromFishId_;
    std::vector<int32_t> archiveIdCompleted_;
    std::map<int32_t, bool> archiveIdComHint_;
    double remoteTimeLimit_ = RemoteTimeLimitSeconds;
    engine::TaskScope tasks_;  // the remote saves; they end with this object
};
