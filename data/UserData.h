#pragma once
// The player's save data: one document of values under string keys, kept on the device as
// JSON under the settings entry "玩家数据" and mirrored to the remote save service under the
// player's open id. A smaller set of values lives in the settings store only and never leaves
// the device. Every key of the game follows one of the accessor patterns below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "framework/singleton/Singleton.h"

namespace engine {
class WebRequest;
}

class UserData : public Common::Singleton::Singleton<UserData> {
public:
    // Settings-store entries and files of the save.
    static constexpr const char* DocumentKey = "玩家数据";
    static constexpr const char* OpenIdKey = "OpenId";
    static constexpr const char* FirstRunKey = "Isfirst";
    // Base address of the remote save service ("http://host:port"); none: local copy only.
    static constexpr const char* ServiceAddressKey = "SaveServiceHost";
    // 1 while the remote copy may lack progress the local copy has (a remote save that did not
    // reach the service); the next save or start sends the document again.
    static constexpr const char* RemoteBehindKey = "玩家数据远程待同步";
    // A local copy of another account, kept aside when this account starts.
    static constexpr const char* OtherAccountKey = "玩家数据.其他账号";
    static constexpr const char* DevFileName = "玩家数据.json";  // the editor's copy, in the data folder
    // Document member naming the account the document belongs to.
    static constexpr const char* OwnerMember = "OpenId";
    static constexpr int32_t StarterTackle[6] = {1001, 2001, 3001, 4001, 5001, 6001};
    static constexpr double OpenIdWaitSeconds = 3;        // of the run's clock
    static constexpr double RemoteTimeLimitSeconds = 10;  // of real time, per request
    static constexpr size_t MaxAnswerBytes = 4 << 20;

    // --- load and save ---------------------------------------------------------------------

    // Once, after the channel login: first-run mark, run-time flags, the open id (waited for a
    // few seconds at most), the local and the remote copy and the choice between them, the new
    // day, the starter tackle; then a local save, so values migrated out of the settings store
    // are on the disk at once. Without a usable remote answer the local copy is used.
    engine::Task<> 加载玩家数据();
    bool IsLoaded() const { return loaded_; }
    const engine::Json& Document() const { return doc_; }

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
    // name moves into the document at its first read (the entry is deleted); otherwise the
    // default is stored as in pattern 1. The legacy entry may be an integer or a decimal text.
    int32_t GetMigratedInt(std::string_view key, int32_t fallback = 0);
    int64_t GetMigratedLong(std::string_view key, int64_t fallback = 0);
    // A legacy decimal text of Unix seconds; the current time is stored at the first read.
    engine::DateTime GetMigratedTime(std::string_view key);

    // 5. Settings value: straight to the settings store; `flush` writes it out at once.
    static int32_t GetSettingInt(std::string_view key, int32_t fallback = 0);
    static void SetSettingInt(std::string_view key, int32_t value, bool flush = false);
    static std::string GetSettingText(std::string_view key, const std::string& fallback = "");
    static void SetSettingText(std::string_view key, const std::string& value, bool flush = false);

    // 6. Run-time values: fields of this object, loaded by the load from the settings entries
    // "AntiAddiction", "Is18Plus", "Rated" and "rateReceived" when they exist.
    bool AntiAddiction() const { return antiAddiction_; }
    bool Is18Plus() const { return is18Plus_; }
    bool Rated() const { return rated_; }
    bool RateReceived() const { return rateReceived_; }

    // --- keys the load uses ----------------------------------------------------------------

    std::string OpenId() const;
    void SetOpenId(const std::string& id);
    std::string UserId() const { return OpenId(); }
    bool Mute() const;
    void SetMute(bool mute);

    int32_t Exp() { return GetMigratedInt("Exp", 0); }
    void SetExp(int32_t value) { SetDocInt("Exp", value); }

    // Tackle state: 0 not owned, 1 owned, 2 equipped.
    int32_t 渔具状态(int32_t id);
    void 设置渔具状态(int32_t id, bool 装备);

    // The daily and timed resets that the load runs; the counters they reset come with the
    // daily-reward keys.
    void 新的一天重置数据() {}
    void 定时重置数据(int hour) { (void)hour; }

    // The one-second energy tick; raises Hook_UpdateEvent.
    void UpdateHook();
    engine::Event<> Hook_UpdateEvent;

private:
    friend class Common::Singleton::Singleton<UserData>;
    UserData() = default;

    struct Copy {
        engine::Json doc = engine::Json::object();
        bool usable = false;  // parsed and of this account (local), or answered and read (remote)
    };

    engine::Json& Slot(std::string_view key, engine::Json fallback);
    std::optional<int64_t> TakeLegacy(std::string_view key);
    Copy ReadLocalCopy(const std::string& openId);
    Copy ReadDevFile();
    bool WriteDevFile();
    void KeepAside(const std::string& text);
    engine::Task<Copy> FetchRemote(std::string openId);
    bool ChooseCopy(Copy local, Copy remote);  // true when the remote copy should get the document again
    engine::Task<> PostLoop();
    bool OwnedBy(const std::string& openId) const;  // a document without an owner is anyone's
    std::string Serialize() const;
    std::string Url(const char* action, const std::string& openId) const;
    void SayNoService();

    engine::Json doc_ = engine::Json::object();
    bool loaded_ = false;
    bool antiAddiction_ = false;
    bool is18Plus_ = false;
    bool rated_ = false;
    bool rateReceived_ = false;
    bool remoteKnown_ = false;    // the remote copy was read, or written, in this run
    bool posting_ = false;        // the post loop runs
    bool postPending_ = false;    // a save came in; the loop sends the newest document
    bool saidNoService_ = false;  // "local copy only" is said once a run
    double remoteTimeLimit_ = RemoteTimeLimitSeconds;
    engine::TaskScope tasks_;  // the remote saves; they end with this object
};
