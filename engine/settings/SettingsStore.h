#pragma once
// Device key-value settings (the game's player prefs), kept in one SQLite file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Every setter commits its own transaction before it returns, so a process killed at any
// moment leaves each write either fully done or not done at all, and keeps every write that
// returned. The file is synced at checkpoints, not per write: a power cut may take back the
// writes since the last one (never half of one). Reads never touch the file: the whole store
// is cached in memory at open.
//
// Fail-soft: a file that is not a readable store of ours is moved aside to
// "<name>.corrupt-<n>" and an empty store starts in its place. A write that fails (a full
// disk, a file-size limit, a lock) stays in memory as unsaved and is retried at the next
// write and at each Save(). A store that can be read but not written (a read-only folder, a
// disk too full to open it for writing) still loads its values and runs read-only: changes
// live in memory for the session and Save() reports false. Not thread-safe (the engine has
// no threads).
//
// A file, or a log or journal beside it, that is not a regular file (a FIFO, a directory, a
// device) is never opened: the store runs in memory, as when the file cannot be used at all.
//
// Opening a store makes the process ignore SIGXFSZ (unless it already handles it), so going
// over a file-size limit fails the write instead of killing the game.
class SettingsStore {
public:
    // An empty path keeps everything in memory (tests); otherwise the file and its parent
    // folders are created as needed.
    explicit SettingsStore(std::filesystem::path file);
    static SettingsStore InMemory() { return SettingsStore(std::filesystem::path()); }
    ~SettingsStore();  // makes a last attempt at writes that failed
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;

    // Values. A getter returns the fallback when the key is missing or holds another type:
    // no conversion between ints, floats and text.
    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // Keys
    bool HasKey(std::string_view key) const;  // of any type
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes made while a Batch lives reach the file together when the outermost one ends: in
    // one transaction, so a kill leaves all of them or none, and with one sync. Until then they
    // live in memory only; a commit that fails leaves them unsaved, retried as any failed write.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store_;
    };

    // Persistence
    // Writes are already durable one by one; this only retries those that failed. True when
    // the file now matches memory (always true in memory mode, false if the file never opened,
    // false in read-only mode once anything changed).
    bool Save();
    const std::filesystem::path& Path() const { return path_; }  // empty in memory mode
    bool ReadOnly() const { return readOnly_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    struct OpenFailure {
        bool unreadable = false;  // the file itself is bad (vs. the file system refusing us)
        std::string reason;
    };

    // Reason empty on success. Null query: read-write; otherwise read-only, with this URI
    // query ("mode=ro", "immutable=1").
    OpenFailure Open(const char* readOnlyQuery = nullptr);
    OpenFailure OpenReadOnly();  // the ways of reading a file we may not write
    OpenFailure Prepare(Statement& out, const char* sql);
    OpenFailure CheckStructure();
    OpenFailure PrepareStatements();
    OpenFailure CreateSchema();
    OpenFailure Load();
    void Close();
    bool HasUnsaved() const { return unsavedWipe_ || !unsaved_.empty(); }
    std::string MoveAside(std::filesystem::path& target);  // error text, empty on success
    // Why the file or one beside it is no regular file (a FIFO, a directory); empty when none is.
    std::string SpecialFileProblem() const;

    void Put(std::string_view key, Value value);
    void Persist(const std::string& key, const Value* value);  // null value: delete
    bool Flush(std::string& error);  // writes every unsaved change in one transaction
    void NoteRecovered();           // after a flush that emptied the unsaved set
    void NoteFailure(const std::string& what, const std::string& error);  // once per spell
    bool WriteRow(const std::string& key, const Value* value, std::string& error);
    bool Step(sqlite3_stmt* statement, std::string& error);  // runs and resets it
    int Exec(const char* sql, std::string& error);           // returns the SQLite code
    std::string Name() const;

    std::filesystem::path path_;
    Db db_;  // null in memory mode or when the file could not be opened
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    std::map<std::string, Value, std::less<>> values_;  // the truth; the file mirrors it
    std::set<std::string, std::less<>> unsaved_;        // keys whose last write failed
    bool unsavedWipe_ = false;                          // a DeleteAll that failed
    bool readOnly_ = false;                             // loaded, but nothing is written
    bool failing_ = false;                              // writes fail; logged once per spell
    int batchDepth_ = 0;                                // open Batch scopes: writes wait for the last
};

}  // namespace engine
