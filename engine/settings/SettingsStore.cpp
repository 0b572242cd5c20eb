#include "engine/settings/SettingsStore.h"

#include <signal.h>
#include <sqlite3.h>

#include <cctype>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Bumped only with a migration; any other version in the file is treated as unreadable.
constexpr int kSchemaVersion = 1;

// Stored next to each value: SQLite's own column type cannot tell a float NaN (stored as NULL)
// from a missing value, and an explicit kind keeps the file readable by hand.
enum Kind : int { kInt = 1, kFloat = 2, kText = 3 };

// Codes that mean the bytes of the file are bad, as opposed to the file system refusing us
// (permissions, full disk, lock held): only the former justifies moving the file aside.
bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

// Over a file-size limit the kernel would kill the process with SIGXFSZ; ignored, the write
// fails with EFBIG, which SQLite reports like any write error. A handler someone installed
// is left alone.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) != 0) return;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    });
}

// Files beside the store that SQLite opens along with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// A path as the path part of an SQLite file: URI.
std::string UriPath(const fs::path& path) { return PercentEncode(path.string(), "/"); }
}  // namespace

void SettingsStore::CloseDb::operator()(sqlite3* db) const {
    // v2 defers the close until every statement is finalized, whatever the destruction order.
    sqlite3_close_v2(db);
}

void SettingsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsStore::SettingsStore(fs::path file) : path_(std::move(file)) {
    if (path_.empty()) return;
    IgnoreFileSizeSignal();
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    OpenFailure failure;
    if (ec) {
        failure.reason = Str("cannot create its folder: ", ec.message());
    } else if (std::string problem = SpecialFileProblem(); !problem.empty()) {
        // SQLite would wait on a FIFO for ever; nothing there is ours to move aside either.
        failure.reason = problem;
    } else {
        failure = Open();
        if (failure.reason.empty()) return;
        Close();
        if (failure.unreadable) {
            fs::path target;
            std::string moveError = MoveAside(target);
            if (moveError.empty()) {
                Log::Error(Str("Settings store ", Name(), " is unreadable (", failure.reason,
                               "); moved it to ", target.string(), " and started an empty store"));
                failure = Open();
                if (failure.reason.empty()) return;
                Close();
            } else {
                failure.reason += Str("; could not move it aside: ", moveError);
            }
        } else if (fs::exists(path_, ec)) {
            // The player's values are there: reading them beats starting a new player.
            OpenFailure reading = OpenReadOnly();
            if (reading.reason.empty()) {
                readOnly_ = true;
                Log::Warning(Str("Settings store ", Name(), " cannot be written (", failure.reason, "); loaded ",
                                 values_.size(), " values read-only, nothing will be saved this session"));
                return;
            }
            Close();
            failure.reason += Str("; reading it failed too: ", reading.reason);
        }
    }
    Log::Error(Str("Settings store ", Name(), " cannot be used (", failure.reason,
                   "); settings will not be saved this session"));
}

SettingsStore::~SettingsStore() {
    if (db_ && HasUnsaved()) Save();
}

SettingsStore::SettingsStore(SettingsStore&& other) noexcept = default;

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
    if (this == &other) return *this;
    if (db_ && HasUnsaved()) Save();
    Close();
    path_ = std::move(other.path_);
    db_ = std::move(other.db_);
    upsert_ = std::move(other.upsert_);
    erase_ = std::move(other.erase_);
    eraseAll_ = std::move(other.eraseAll_);
    values_ = std::move(other.values_);
    unsaved_ = std::move(other.unsaved_);
    unsavedWipe_ = other.unsavedWipe_;
    readOnly_ = other.readOnly_;
    failing_ = other.failing_;
    other.values_.clear();
    other.unsaved_.clear();
    other.unsavedWipe_ = false;
    return *this;
}

// --- values -----------------------------------------------------------------

void SettingsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : fallback;
}

void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

// --- keys -------------------------------------------------------------------

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A key missing from memory can still be on disk if its delete failed earlier.
    if (it == values_.end() && !unsaved_.contains(key)) return;
    std::string name(key);
    if (it != values_.end()) values_.erase(it);
    Persist(name, nullptr);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    unsaved_.clear();
    if (!db_) return;
    if (readOnly_ || batchDepth_ > 0) {
        unsavedWipe_ = true;
        return;
    }
    std::string error;
    unsavedWipe_ = !Step(eraseAll_.get(), error);
    if (!unsavedWipe_) {
        NoteRecovered();
        return;
    }
    if (failing_) return;
    failing_ = true;
    Log::Error(Str("Settings store ", Name(), ": could not delete all keys (", error,
                   "); the change is kept in memory and retried at the next write and at Save"));
}

// --- persistence ------------------------------------------------------------

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) { ++store_.batchDepth_; }

SettingsStore::Batch::~Batch() {
    if (--store_.batchDepth_ > 0) return;
    SettingsStore& s = store_;
    if (!s.db_ || s.readOnly_ || !s.HasUnsaved()) return;
    std::string error;
    if (s.Flush(error))
        s.NoteRecovered();
    else
        s.NoteFailure(Str("commit ", s.unsaved_.size(), " changes together"), error);
}

bool SettingsStore::Save() {
    if (!db_) return path_.empty();
    if (!HasUnsaved()) return true;
    if (readOnly_) return false;  // said once, at open
    const std::string what = unsavedWipe_ ? std::string("a delete of all keys") : Str(unsaved_.size(), " changes");
    std::string error;
    if (!Flush(error)) {
        failing_ = true;
        Log::Error(Str("Settings store ", Name(), ": could not save ", what, " (", error, ")"));
        return false;
    }
    NoteRecovered();
    return true;
}

bool SettingsStore::Flush(std::string& error) {
    // One transaction, so a retry that fails half way leaves the file as it was.
    bool ok = Exec("BEGIN IMMEDIATE", error) == SQLITE_OK;
    if (ok && unsavedWipe_) {
        ok = Step(eraseAll_.get(), error);
        for (auto it = values_.begin(); ok && it != values_.end(); ++it)
            ok = WriteRow(it->first, &it->second, error);
    } else {
        for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
            auto value = values_.find(*it);
            ok = WriteRow(*it, value == values_.end() ? nullptr : &value->second, error);
        }
    }
    if (ok) ok = Exec("COMMIT", error) == SQLITE_OK;
    if (!ok) {
        std::string ignored;  // the failed statement may already have rolled back
        Exec("ROLLBACK", ignored);
        return false;
    }
    unsaved_.clear();
    unsavedWipe_ = false;
    return true;
}

void SettingsStore::NoteRecovered() {
    if (failing_) Log::Info(Str("Settings store ", Name(), ": writes work again; every change is saved"));
    failing_ = false;
}

// --- private ----------------------------------------------------------------

SettingsStore::OpenFailure SettingsStore::Open(const char* readOnlyQuery) {
    const bool readOnly = readOnlyQuery != nullptr;
    sqlite3* raw = nullptr;
    int rc = readOnly ? sqlite3_open_v2(Str("file:", UriPath(path_), "?", readOnlyQuery).c_str(), &raw,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                      : sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a handle comes back even on failure and must be closed
    if (rc != SQLITE_OK) return {IsDamage(rc), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_extended_result_codes(raw, 1);
    // SQLite quietly opens a write-protected file read-only; every write would then fail.
    if (!readOnly && sqlite3_db_readonly(raw, "main") == 1) return {false, "the file is write-protected"};
    // Until the file is judged readable, closing must neither checkpoint the log into it nor
    // delete the log: both go aside as they are.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    int version = 0;
    int objects = 0;
    {
        Statement query;
        if (OpenFailure f = Prepare(query, "SELECT (SELECT user_version FROM pragma_user_version),"
                                           " (SELECT count(*) FROM sqlite_master)");
            !f.reason.empty())
            return f;
        rc = sqlite3_step(query.get());
        if (rc != SQLITE_ROW) return {IsDamage(rc), sqlite3_errmsg(raw)};
        version = sqlite3_column_int(query.get(), 0);
        objects = sqlite3_column_int(query.get(), 1);
    }
    const bool fresh = version == 0 && objects == 0;
    if (!fresh && version != kSchemaVersion) return {true, Str("not a settings store: schema version ", version)};
    // Checked before anything is written, so a file judged unreadable is moved aside untouched.
    if (!fresh) {
        if (OpenFailure f = CheckStructure(); !f.reason.empty()) return f;
        if (OpenFailure f = PrepareStatements(); !f.reason.empty()) return f;
    }
    if (readOnly) return fresh ? OpenFailure{} : Load();

    // WAL with synchronous=NORMAL: a commit is written into the log before the setter returns,
    // and the log is synced before each checkpoint (at close, or once it has grown), the file
    // after it. A killed process keeps every write that returned, since the kernel holds what
    // was written; a power cut may take back the writes since the last checkpoint, and
    // recovery drops a torn tail of the log, so the file only ever holds whole writes. A sync
    // per write (FULL) cost a start most of its time.
    // Where the file system cannot do WAL, SQLite keeps its rollback journal, which is as safe
    // against a kill, so the mode that comes back is not checked.
    // A fresh file holds nothing yet, so it is set up without syncs: a crash leaves it empty,
    // or unreadable and moved aside, and no value is lost either way.
    // No busy timeout: the game is the file's only user, and a write refused by a lock is
    // logged and retried by Save() rather than stalling a frame.
    std::string error;
    if (fresh && (rc = Exec("PRAGMA synchronous=OFF", error)) != SQLITE_OK) return {IsDamage(rc), error};
    if ((rc = Exec("PRAGMA journal_mode=WAL", error)) != SQLITE_OK) return {IsDamage(rc), error};
    if (fresh) {
        if (OpenFailure f = CreateSchema(); !f.reason.empty()) return f;
        if (OpenFailure f = PrepareStatements(); !f.reason.empty()) return f;
    }
    if ((rc = Exec("PRAGMA synchronous=NORMAL", error)) != SQLITE_OK) return {IsDamage(rc), error};
    if (OpenFailure f = Load(); !f.reason.empty()) return f;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

SettingsStore::OpenFailure SettingsStore::OpenReadOnly() {
    // Reading a store in WAL mode needs its shared-memory file, which a read-only folder may
    // not let SQLite create. The file can then still be read as immutable, but only when no
    // log beside it holds writes that have not reached the file yet.
    OpenFailure failure = Open("mode=ro");
    if (failure.reason.empty() || failure.unreadable) return failure;
    Close();
    std::error_code ec;
    const fs::path log = fs::path(path_) += "-wal";
    if (fs::exists(log, ec) && fs::file_size(log, ec) != 0)
        return {false, Str(failure.reason, "; its log ", log.string(), " cannot be read along")};
    return Open("immutable=1");
}

SettingsStore::OpenFailure SettingsStore::PrepareStatements() {
    // These fail on a table of another shape, which is how a wrong schema is found.
    if (OpenFailure f = Prepare(upsert_,
                                "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"
                                " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        !f.reason.empty())
        return f;
    if (OpenFailure f = Prepare(erase_, "DELETE FROM settings WHERE key = ?1"); !f.reason.empty()) return f;
    return Prepare(eraseAll_, "DELETE FROM settings");
}

SettingsStore::OpenFailure SettingsStore::Prepare(Statement& out, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (rc == SQLITE_OK) return {};
    // Plain SQLITE_ERROR here is a missing table or column: someone else's file, or a broken one.
    return {IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR, sqlite3_errmsg(db_.get())};
}

SettingsStore::OpenFailure SettingsStore::CreateSchema() {
    // The value column has no declared type, so SQLite keeps each value exactly as bound.
    std::string error;
    int rc = Exec(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "PRAGMA user_version = 1;"
        "COMMIT;",
        error);
    static_assert(kSchemaVersion == 1, "update the schema text above");
    if (rc == SQLITE_OK) return {};
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return {IsDamage(rc), error};
}

SettingsStore::OpenFailure SettingsStore::CheckStructure() {
    // Reads every page once; a settings file is small, and finding damage now beats a write
    // failing on it later in the session.
    Statement check;
    if (OpenFailure f = Prepare(check, "PRAGMA quick_check(1)"); !f.reason.empty()) return f;
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return {IsDamage(rc), sqlite3_errmsg(db_.get())};
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = verdict ? verdict : "";
    if (text != "ok") return {true, Str("damaged: ", text)};
    return {};
}

SettingsStore::OpenFailure SettingsStore::Load() {
    Statement select;
    if (OpenFailure f = Prepare(select, "SELECT key, kind, value FROM settings"); !f.reason.empty()) return f;
    sqlite3_stmt* s = select.get();
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        int kind = sqlite3_column_int(s, 1);
        int type = sqlite3_column_type(s, 2);
        if (kind == kInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                ++skipped;
                continue;
            }
            values_.insert_or_assign(std::move(key), static_cast<int32_t>(v));
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(s, 2)));
        } else if (kind == kFloat && type == SQLITE_NULL) {
            values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (kind == kText && type == SQLITE_TEXT) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            values_.insert_or_assign(std::move(key),
                                     std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2))));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) return {IsDamage(rc), sqlite3_errmsg(db_.get())};
    if (skipped > 0)
        Log::Warning(Str("Settings store ", Name(), ": ignored ", skipped, " entries of unknown type"));
    return {};
}

void SettingsStore::Close() {
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    db_.reset();
    values_.clear();
}

std::string SettingsStore::MoveAside(fs::path& target) {
    // Side files go along under the matching name: a stale log left next to a fresh file would
    // be replayed into it, and kept together they let the damaged store be inspected later.
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path candidate = path_;
        candidate += Str(".corrupt-", n);
        bool taken = fs::exists(candidate, ec);
        for (const char* side : kSideFiles) taken = taken || fs::exists(fs::path(candidate) += side, ec);
        if (taken) continue;
        fs::rename(path_, candidate, ec);
        if (ec) return ec.message();
        for (const char* side : kSideFiles) {
            fs::path from = fs::path(path_) += side;
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, fs::path(candidate) += side, ec);
            if (ec && !fs::remove(from, ec)) return Str("cannot move or remove ", from.string());
        }
        target = candidate;
        return {};
    }
    return "no free name to move it to";
}

std::string SettingsStore::SpecialFileProblem() const {
    if (std::string problem = NotARegularFile(path_); !problem.empty()) return Str("the file ", problem);
    for (const char* side : kSideFiles) {
        const fs::path file = fs::path(path_) += side;
        if (std::string problem = NotARegularFile(file); !problem.empty()) return Str(file.string(), " ", problem);
    }
    return {};
}

void SettingsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value && !unsaved_.contains(key)) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    Persist(it->first, &it->second);
}

void SettingsStore::Persist(const std::string& key, const Value* value) {
    if (!db_) return;
    if (readOnly_ || batchDepth_ > 0) {
        unsaved_.insert(key);
        return;
    }
    // This write goes first on its own, so it lands even when an older one still cannot.
    std::string error;
    if (WriteRow(key, value, error)) {
        unsaved_.erase(key);
        std::string ignored;  // a retry that fails again stays as it was, and quiet
        if (!HasUnsaved() || Flush(ignored)) NoteRecovered();
        return;
    }
    unsaved_.insert(key);
    NoteFailure(Str(value ? "write" : "delete", " key \"", key, "\""), error);
}

void SettingsStore::NoteFailure(const std::string& what, const std::string& error) {
    // One line per spell of failures: a full disk would otherwise log every write of every frame.
    if (failing_) return;
    failing_ = true;
    Log::Error(Str("Settings store ", Name(), ": could not ", what, " (", error,
                   "); this and later failed changes are kept in memory and retried at the next write and at Save"));
}

bool SettingsStore::WriteRow(const std::string& key, const Value* value, std::string& error) {
    sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
    // SQLITE_STATIC: the strings outlive the step, and bindings are cleared right after it.
    int rc = sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value && rc == SQLITE_OK) {
        if (const int32_t* i = std::get_if<int32_t>(value)) {
            rc = sqlite3_bind_int(s, 2, kInt);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            rc = sqlite3_bind_int(s, 2, kFloat);
            if (rc == SQLITE_OK) rc = sqlite3_bind_double(s, 3, *f);
        } else {
            const std::string& text = std::get<std::string>(*value);
            rc = sqlite3_bind_int(s, 2, kText);
            if (rc == SQLITE_OK) rc = sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    if (rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        sqlite3_clear_bindings(s);
        return false;
    }
    bool ok = Step(s, error);
    sqlite3_clear_bindings(s);
    return ok;
}

bool SettingsStore::Step(sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

int SettingsStore::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc;
}

std::string SettingsStore::Name() const { return path_.empty() ? std::string("(in memory)") : path_.string(); }

}  // namespace engine
