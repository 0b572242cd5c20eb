/*
 * Keeps the player's progress as one JSON document in memory and moves it between local storage
 * and a remote save service. Loading picks one of the two copies, applies the resets and then sets
 * loaded_, without which both save methods refuse to run. Typed accessors read and write the
 * document by key; the migrated ones first pull an old entry out of the settings store, and that
 * entry is deleted with the save that carries its value. A mark in the store records that the
 * remote copy lags, and it feeds the choice of copy at the next load.
 */
#include "data/UserData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "data/DocValue.h"
#include "data/SaveCopy.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"
#include "framework/RunFlags.h"
#include "framework/util/Helper.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
// Needs a current engine; ServiceAddress is the method here that also answers without one.
SettingsStore& Store() { return Engine::Current()->GetSettings(); }
WallClock& Clock() { return Engine::Current()->GetWallClock(); }

// A failed save is logged and not passed on to the caller; what only completes the message.
void Flush(const char* what) {
    if (!Store().Save()) Log::Error(Str("玩家数据: ", what, " is kept in memory; the settings store did not save"));
}

// Why a request gave no answer, without its address: the query carries the open id.
std::string Reason(const WebRequest& request) {
    if (request.Status() != 0) return Str("HTTP ", request.Status());
    std::string error = request.Error();
    size_t at = error.find(request.Url());
    // Cuts from the address to the end of the text, and the loop below then trims what led up to
    // it: "refused: " plus the address becomes "refused". A text that began with the address ends
    // up empty and is reported as "no answer".
    if (at != std::string::npos) error.erase(at);
    while (!error.empty() && (error.back() == ' ' || error.back() == ':')) error.pop_back();
    return error.empty() ? std::string("no answer") : error;
}

std::filesystem::path DevFile() { return Engine::Current()->GetDevice().DataDir() / UserData::DevFileName; }
}  // namespace

// --- load ------------------------------------------------------------------------------

Task<> UserData::加载玩家数据() {
    SettingsStore& store = Store();
    RunFlags& flags = RunFlags::Instance();
    // A missing key reads as 0 and means a first run. The mark is written at once and not at the
    // end of loading, so a run that stops halfway has already recorded it.
    if (store.GetInt(FirstRunKey, 0) != 0) {
        flags.isNewPlay = false;
    } else {
        flags.isNewPlay = true;
        store.SetInt(FirstRunKey, 1);
        Flush("the first-run mark");
    }

    auto runFlag = [&](const char* key, bool& field) {
        // A missing key leaves the member as it was instead of forcing it to false; a stored 0 or
        // negative number clears it.
        if (store.HasKey(key)) field = store.GetInt(key, 0) > 0;
    };
    runFlag("AntiAddiction", antiAddiction_);
    runFlag("Is18Plus", is18Plus_);
    runFlag("Rated", rated_);
    runFlag("rateReceived", rateReceived_);

    // The channel login stores the open id; a build without one must not wait for ever.
    const double deadline = Time::RealtimeSinceStartup() + OpenIdWaitSeconds;
    while (OpenId().empty() && Time::RealtimeSinceStartup() < deadline) co_await NextFrame();
    // Read once after the wait and used for the rest of the load, so both copies are judged
    // against the same id even if the login stores another one meanwhile.
    const std::string openId = OpenId();
    if (openId.empty()) Log::Warning("玩家数据: no open id from the login; going on with the local copy only");

    bool resend = false;
    // Until a usable answer sets this again, PostLoop has to fetch the remote copy before it may
    // send anything.
    remoteKnown_ = false;
    if (PlatformUtility::IsEditor()) {
        ReplaceDocument(ReadDevFile().doc);
    } else {
        SaveCopy local = ReadLocalCopy(openId);
        SaveCopy remote = co_await FetchRemote(openId);
        resend = ChooseCopy(std::move(local), std::move(remote));
    }
    Log::Info("数据加载完成！");

    DateTime now = Clock().Now();
    // These steps come after the copy is chosen, because ReplaceDocument would drop anything
    // written to the document earlier.
    新的一天检查(now);
    定时重置数据(now.Hour());

    // Touches only tackle whose state is 0, so progress on these items is kept. It runs at every
    // load, so an id added to StarterTackle also reaches existing players.
    for (int32_t id : StarterTackle)
        if (渔具状态(id) == 0) 设置渔具状态(id, true);

    恢复钓过的鱼信息();
    恢复水族馆鱼信息();

    // Stamped only now because the copies had to be judged by the owner they arrived with. Without
    // an open id the document keeps the owner it had.
    if (!openId.empty()) SetDocValue(OwnerMember, openId);
    // Has to precede the saves below, which return early while it is false.
    loaded_ = true;
    // Values migrated out of the settings store reach the disk here, and their entries go with it.
    if (resend)
        保存玩家远程数据();
    else
        保存玩家本地数据();
}

SaveCopy UserData::ReadLocalCopy(const std::string& openId) {
    const std::string text = Store().GetString(DocumentKey, "");
    SaveCopy copy = SaveCopy::FromLocalText(text, openId);
    if (copy.state == SaveCopy::State::Unreadable) {
        KeepAside(text, copy.why);
    } else if (copy.state == SaveCopy::State::OtherAccount) {
        // Another account played on this device: its copy neither wins nor goes out under this key.
        Store().SetString(OtherAccountKey, text);
        // The copy goes under one fixed key, so a later copy from another account replaces it,
        // unlike KeepAside, which looks for a free name.
        Flush("the other account's copy");
        Log::Warning(Str("玩家数据: the local copy belongs to another account; kept aside under '", OtherAccountKey, "'"));
    }
    return copy;
}

void UserData::KeepAside(const std::string& text, const std::string& why) {
    // Never over an earlier bad copy: each one gets the next free name.
    std::string aside = std::string(DocumentKey) + ".corrupt";
    // Tries ".corrupt", then ".corrupt-2" up to ".corrupt-999". The loop also ends when the last
    // of these is taken, so the test after it is needed to tell a free name from an exhausted
    // search.
    for (int n = 2; Store().HasKey(aside) && n < 1000; ++n) aside = Str(DocumentKey, ".corrupt-", n);
    if (Store().HasKey(aside)) {
        Log::Error("玩家数据 unreadable and no free name to keep it aside; starting a new document");
        return;
    }
    Store().SetString(aside, text);
    // Saved right away, because the next local save writes the new document over the original text
    // under DocumentKey.
    Flush("the unreadable copy");
    Log::Error(Str("玩家数据 unreadable (", text.size(), " bytes): kept aside under '", aside,
                   "', going on as if there were no local copy (it ", why, ")"));
}

// Fetches the copy stored under openId, which is taken by value so that the coroutine still owns
// it after a suspension. No service, no id or a failed request gives NoAnswer. Only a usable
// answer sets remoteKnown_, which is what later allows PostLoop to overwrite the remote copy.
Task<SaveCopy> UserData::FetchRemote(std::string openId) {
    SaveCopy none;
    none.state = SaveCopy::State::NoAnswer;
    if (!ServiceUsable()) co_return none;
    if (openId.empty()) co_return none;
    std::shared_ptr<WebRequest> request =
        Engine::Current()->GetWeb().Get(Url("get", openId), {}, remoteTimeLimit_, SaveCopy::MaxAnswerBytes);
    // The lambda holds its own shared pointer, so the request stays alive for as long as it is
    // being polled.
    auto done = [request] { return request->IsDone(); };  // named: see the note in Task.h
    co_await WaitUntil(done);

    // A time-out leaves a partial body: only a whole 2xx answer counts.
    if (!request->Succeeded()) {
        Log::Warning(Str("加载玩家数据: no usable answer (", Reason(*request),
                         "); the remote copy is unknown, going on with the local copy"));
        co_return none;
    }
    SaveCopy copy = SaveCopy::FromAnswer(request->Body(), openId);
    if (copy.state == SaveCopy::State::OtherAccount) {
        // Neither adopted nor overwritten: the copy under this key is not this player's to replace.
        Log::Warning(Str("加载玩家数据: the ", copy.why, "; it is not used, and nothing is sent under this key"));
    } else if (!copy.Usable()) {
        Log::Warning(Str("加载玩家数据: ", copy.why, "; the remote copy is unknown, going on with the local copy"));
    } else {
        Log::Info(Str("加载玩家数据: answer of ", request->Body().size(), " bytes, parsed"));
        remoteKnown_ = true;
    }
    co_return copy;
}

// Installs the winning copy as the live document and returns whether it should be sent out again.
// When the remote copy wins the answer is false, since the service already holds that document.
bool UserData::ChooseCopy(SaveCopy local, SaveCopy remote) {
    const SaveCopy::Choice choice = SaveCopy::Choose(local, remote, RemoteBehind());
    if (!choice.remote) {
        if (remote.Usable() && !local.doc.contains("Exp")) local.doc["Exp"] = 0;
        ReplaceDocument(std::move(local.doc));
        return choice.resend;
    }
    if (!remote.doc.contains("Exp")) remote.doc["Exp"] = 0;
    ReplaceDocument(std::move(remote.doc));
    // The remote document is now the live one too, so a mark left by an earlier run no longer
    // holds.
    if (RemoteBehind()) {
        Store().SetInt(RemoteBehindKey, 0);
        Flush("the remote-copy mark");
    }
    return false;
}

// --- editor copy -----------------------------------------------------------------------

SaveCopy UserData::ReadDevFile() {
    std::filesystem::path file = DevFile();
    FileText read = ReadFileText(file, SaveCopy::MaxLocalBytes);
    // A missing file is the normal first start: an empty copy, with nothing logged or moved.
    if (read.status == FileText::Status::Absent) return {};
    if (read.status == FileText::Status::Refused) {
        // Not ours to move or replace: the run goes on with a new document kept in memory.
        saidDevFileRefused_ = true;
        Log::Error(Str("玩家数据.json ", read.error, ": neither read nor written; this run starts a new document"));
        return {};
    }
    std::string why = read.error;
    // A file that was read but does not parse goes on to the move below, as does one that could
    // not be read; why carries the reason from whichever step failed.
    if (read.status == FileText::Status::Read) {
        SaveCopy copy = SaveCopy::FromDevFile(read.text);
        if (copy.Usable()) return copy;
        why = copy.why;
    }
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1; n < 1000; ++n) {
        aside = file;
        aside += Str(".corrupt-", n);
        // With an error code, exists returns false on a failure instead of throwing, so an error
        // ends the search as well and the rename below reports the outcome.
        if (!std::filesystem::exists(aside, ec)) break;
    }
    // Moving the file away frees its name; otherwise the next WriteDevFile would rename the new
    // document over the unreadable one.
    std::filesystem::rename(file, aside, ec);
    Log::Error(Str("玩家数据.json unreadable (it ", why, "): ",
                   ec ? Str("could not move it aside (", ec.message(), ")") : Str("moved to ", aside.filename().string()),
                   "; starting a new document"));
    SaveCopy copy;
    copy.state = SaveCopy::State::Unreadable;
    return copy;
}

bool UserData::WriteDevFile() {
    // A whole new file, synced, then renamed over the old one: a crash leaves one or the other.
    std::filesystem::path file = DevFile();
    // An empty answer means the path may be written. The check is repeated at each save, but a
    // refusal is logged only once.
    if (std::string problem = NotARegularFile(file); !problem.empty()) {
        if (!saidDevFileRefused_) Log::Error(Str("玩家数据.json ", problem, "; not written over"));
        saidDevFileRefused_ = true;
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    // Invalid UTF-8 is replaced instead of making dump throw, so one bad byte in a text does not
    // stop the whole save.
    std::string text = doc_.dump(2, ' ', false, Json::error_handler_t::replace);
    // Whatever a crash left under the temporary name goes; a new file is made, never opened
    // through a link or onto a FIFO.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write may accept fewer bytes than offered, so the loop goes on from the count reached: of
    // 10000 bytes with 4096 accepted, the next call offers 5904. An interrupted call is repeated,
    // and any other error, or a count of 0, ends the attempt.
    for (size_t written = 0; ok && written < text.size();) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) written += static_cast<size_t>(n);
    }
    // The contents have to reach the disk before the rename; otherwise a crash could leave the
    // final name on a file whose data was never written.
    if (ok) ok = ::fsync(fd) == 0;
    int error = errno;
    if (fd >= 0) ::close(fd);
    if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        Log::Error(Str("玩家数据.json could not be written (", std::strerror(error), ")"));
        ::unlink(temp.c_str());
    }
    return ok;
}

// --- save ------------------------------------------------------------------------------

std::string UserData::Serialize() const { return doc_.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Writes the document locally and drops the old entries whose values it now holds. When a save
// fails, legacyMoved_ keeps their names, so the next one deletes them.
bool UserData::保存玩家本地数据() {
    if (!loaded_) {
        Log::Warning("玩家数据 not loaded yet: local save skipped");
        return false;
    }
    SettingsStore& store = Store();
    if (PlatformUtility::IsEditor()) {
        if (!WriteDevFile()) return false;
        // The editor's copy is a file of its own: the old entries can only follow it.
        SettingsStore::Batch together(store);
        for (const std::string& key : legacyMoved_) store.DeleteKey(key);
        legacyMoved_.clear();
        return true;
    }
    {
        // The old entries go in the same commit as the document that holds their values.
        SettingsStore::Batch together(store);
        store.SetString(DocumentKey, Serialize());
        for (const std::string& key : legacyMoved_) store.DeleteKey(key);
    }
    // The batch's block has ended by now, so its destructor has run before the store is saved.
    if (!store.Save()) {
        Log::Error("玩家数据: the local save did not reach the disk; it is retried at the next save");
        return false;
    }
    // Cleared only after success. Until then the names also stop TakeLegacy from reading the old
    // entries a second time.
    legacyMoved_.clear();
    return true;
}

// Saves locally, then asks for a post and returns without waiting for it. The local result is not
// checked, so the post goes ahead even if the disk write failed. Requests made during a running
// post fold into one further post, because postPending_ is a flag and not a count.
void UserData::保存玩家远程数据() {
    if (!loaded_) {
        Log::Warning("玩家数据 not loaded yet: remote save skipped");
        return;
    }
    保存玩家本地数据();
    if (PlatformUtility::IsEditor()) {
        Log::Info("保存玩家数据成功!");
        return;
    }
    if (!ServiceUsable()) return;
    const std::string openId = OpenId();
    if (openId.empty()) {
        Log::Warning("玩家数据: player unknown; the remote copy is not saved");
        return;
    }
    if (!OwnedBy(openId)) {
        Log::Warning("玩家数据: the document belongs to another account; not sent under this player's key");
        return;
    }
    // Marked before the post: a run that ends while it is under way still resends.
    if (!RemoteBehind()) {
        Store().SetInt(RemoteBehindKey, 1);
        Flush("the remote-copy mark");
    }
    // Set before posting_ is tested: a loop that is already running finds the flag and goes round
    // again, so no second loop is started.
    postPending_ = true;
    if (!posting_) tasks_.Run([this] { return PostLoop(); }).Forget();
}

Task<> UserData::PostLoop() {
    // Keeps a second loop from starting. The break and both continue statements below still lead
    // to the reset at the end.
    posting_ = true;
    while (postPending_) {
        // Cleared before the waits, so a save requested during them sets it again and the next
        // round sends the newer document.
        postPending_ = false;
        const std::string openId = OpenId();
        if (openId.empty() || !OwnedBy(openId)) break;  // the player changed while a post ran
        if (!remoteKnown_) {
            // Never overwrite a remote copy this run has not seen.
            SaveCopy remote = co_await FetchRemote(openId);
            if (!remote.Usable()) {
                Log::Warning("保存玩家数据失败: the remote copy is unknown; kept locally and sent at the next save");
                // Goes back to the loop condition, which ends the loop unless another save was
                // requested meanwhile, so an unreachable service is not asked over and over. The
                // mark in the store stays set for the next save or run.
                continue;
            }
            // A remote 500 against a local 400 stops the post; equal experience lets it through.
            if (SaveCopy::ExpOf(remote.doc) > Exp()) {
                // The fetch above has just set this. Clearing it makes the next save fetch and
                // compare again instead of posting straight away.
                remoteKnown_ = false;
                Log::Warning("保存玩家数据失败: the remote copy has more experience; it is not overwritten");
                continue;
            }
        }
        // Serialized after the fetch, so the text includes changes made while it was waiting.
        WebClient::Fields fields{{"value", Serialize()}};
        std::shared_ptr<WebRequest> request = Engine::Current()->GetWeb().PostForm(
            Url("set", openId), fields, {"Content-Type: application/x-www-form-urlencoded;charset=utf-8"},
            remoteTimeLimit_, SaveCopy::MaxSaveAnswerBytes);
        auto done = [request] { return request->IsDone(); };  // named: see the note in Task.h
        co_await WaitUntil(done);
        if (request->Succeeded()) {
            remoteKnown_ = true;
            Log::Info("保存玩家数据成功!");
            // With a newer save waiting, what was just sent is already out of date; the mark then
            // stays until the round that sends the last version succeeds.
            if (!postPending_ && RemoteBehind()) {
                Store().SetInt(RemoteBehindKey, 0);
                Flush("the remote-copy mark");
            }
        } else {
            Log::Error(Str("保存玩家数据失败: ", Reason(*request), "; kept locally and sent again at the next save"));
        }
    }
    posting_ = false;
}

// Every result except Other counts as owned.
bool UserData::OwnedBy(const std::string& openId) const {
    return SaveCopy::OwnerOf(doc_, openId) != SaveCopy::Owner::Other;
}

bool UserData::RemoteBehind() const { return Store().GetInt(RemoteBehindKey, 0) == 1; }

// Without an engine the address is empty, the same answer as when none has been set.
std::string UserData::ServiceAddress() {
    Engine* e = Engine::Current();
    return e ? e->GetSettings().GetString(ServiceAddressKey, "") : std::string();
}

void UserData::SetServiceAddress(const std::string& address) { Store().SetString(ServiceAddressKey, address); }

// Trailing slashes are dropped so that the joined path has exactly one. The id is percent-encoded
// because a raw "&" in it would end the key parameter early.
std::string UserData::Url(const char* action, const std::string& openId) const {
    std::string base = ServiceAddress();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return Str(base, "/game/fish?action=", action, "&key=", Helper::PercentEncode(openId));
}

// Reads the address anew at each call, so one set later takes effect; saidNoService_ limits only
// the messages, to one in all.
bool UserData::ServiceUsable() {
    // The document goes out under the player's open id: only over https, or to a loopback test host.
    const std::string address = ServiceAddress();
    const std::string problem = address.empty() ? std::string() : WebClient::PrivateAddressProblem(address);
    if (!address.empty() && problem.empty()) return true;
    if (saidNoService_) return false;
    saidNoService_ = true;
    if (address.empty())
        Log::Info("玩家数据: no save service address is set; the game keeps the local copy only");
    else
        Log::Error(Str("玩家数据: the save service address ", problem, "; the game keeps the local copy only"));
    return false;
}

// --- accessor patterns -----------------------------------------------------------------

Json& UserData::Slot(std::string_view key, Json fallback) {
    // Looked up before anything is made: reads come every frame, and most keys are too long
    // for a string without a heap block.
    if (doc_.is_object())
        if (auto found = doc_.find(key); found != doc_.end()) return *found;
    // Reading an absent key stores its fallback, so a read can change the document, and the
    // default goes out with the next save. The revision moves only for such an insertion: a change
    // made through the returned reference does not touch it. ReplaceDocument ends the life of that
    // reference.
    auto [it, added] = doc_.emplace(std::string(key), std::move(fallback));
    if (added) docRevision_ = NextDocRevision();
    return *it;
}

// The fallback serves only an absent key. A stored value of the wrong kind gives a warning and
// whatever the conversion left in v, which starts at 0.
int32_t UserData::GetDocInt(std::string_view key, int32_t fallback) {
    int32_t v = 0;
    if (!DocValue::TryInt32(Slot(key, fallback), v)) Log::Warning(Str("玩家数据: '", key, "' is not a 32-bit number"));
    return v;
}

int64_t UserData::GetDocLong(std::string_view key, int64_t fallback) {
    int64_t v = 0;
    if (!DocValue::TryInt64(Slot(key, fallback), v)) Log::Warning(Str("玩家数据: '", key, "' is not a number"));
    return v;
}

bool UserData::GetDocBool(std::string_view key, bool fallback) {
    bool v = false;
    if (!DocValue::TryBool(Slot(key, fallback), v)) Log::Warning(Str("玩家数据: '", key, "' is not a flag"));
    return v;
}

std::string UserData::GetDocText(std::string_view key, const std::string& fallback) {
    return DocValue::ToText(Slot(key, fallback));
}

void UserData::ReplaceDocument(Json doc) {
    doc_ = std::move(doc);
    docRevision_ = NextDocRevision();
    // What moved into the old document is not in this one: the entries move again when read.
    legacyMoved_.clear();
}

// The typed setters all end here, so each write takes a new revision, even one that stores an
// equal value.
void UserData::SetDocValue(std::string_view key, Json value) {
    doc_[std::string(key)] = std::move(value);
    docRevision_ = NextDocRevision();
}
void UserData::SetDocInt(std::string_view key, int32_t value) { SetDocValue(key, value); }
void UserData::SetDocLong(std::string_view key, int64_t value) { SetDocValue(key, value); }
void UserData::SetDocBool(std::string_view key, bool value) { SetDocValue(key, value); }
void UserData::SetDocText(std::string_view key, const std::string& value) { SetDocValue(key, value); }

// The rule decides what a missing time becomes. ZeroReadsNow stores 0 and answers the current time
// at each read until a real time is set; the other rule stores the current time at the first read,
// so later reads return that same moment.
DateTime UserData::GetDocTime(std::string_view key, TimeDefault rule) {
    DateTime now = Clock().UtcNow();
    int64_t seconds = GetDocLong(key, rule == TimeDefault::ZeroReadsNow ? 0 : now.ToUnixSeconds());
    if (rule == TimeDefault::ZeroReadsNow && seconds == 0) return now;
    return DateTime::FromUnixSeconds(seconds, DateTimeKind::Utc);
}

void UserData::SetDocTime(std::string_view key, DateTime time) {
    // The document holds UTC seconds, so a time of any other kind is converted first.
    DateTime utc = time.Kind() == DateTimeKind::Utc ? time : Clock().ToUtc(time);
    SetDocLong(key, utc.ToUnixSeconds());
}

std::optional<int64_t> UserData::GetSettingNumber(std::string_view key) {
    SettingsStore& store = Store();
    if (!store.HasKey(key)) return std::nullopt;
    // The store answers the fallback for another type: two fallbacks tell an integer apart.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) return store.GetInt(key, 0);
    // Reached when the two calls above disagreed, as 0 and 1 do for an entry that is not an
    // integer. A number stored as text can still be taken; empty text counts as no number.
    std::string text = store.GetString(key, "");
    int64_t parsed = 0;
    if (DocValue::TryInt64(Json(text), parsed) && !text.empty()) return parsed;
    return std::nullopt;
}

// Hands out an old entry once. The entry stays in the store until a save succeeds, so the name in
// legacyMoved_ is what stops a later read from putting the old value over a newer one in the
// document.
std::optional<int64_t> UserData::TakeLegacy(std::string_view key) {
    if (legacyMoved_.contains(key) || !Store().HasKey(key)) return std::nullopt;
    std::optional<int64_t> value = GetSettingNumber(key);
    if (!value) {
        Log::Warning(Str("玩家数据: the old entry '", key, "' is not a number; left in the settings store"));
        return std::nullopt;
    }
    MovedToDocument(key);
    return value;
}

void UserData::MovedToDocument(std::string_view key) { legacyMoved_.emplace(key); }

int32_t UserData::GetMigratedInt(std::string_view key, int32_t fallback) {
    // On that first read the old entry replaces any value the document already has under the key.
    if (std::optional<int64_t> legacy = TakeLegacy(key)) SetDocInt(key, DocValue::ToInt32(Json(*legacy)));
    return GetDocInt(key, fallback);
}

int64_t UserData::GetMigratedLong(std::string_view key, int64_t fallback) {
    if (std::optional<int64_t> legacy = TakeLegacy(key)) SetDocLong(key, *legacy);
    return GetDocLong(key, fallback);
}

DateTime UserData::GetMigratedTime(std::string_view key) {
    if (std::optional<int64_t> legacy = TakeLegacy(key)) SetDocLong(key, *legacy);
    return GetDocTime(key, TimeDefault::NowStoredAtFirstRead);
}

void UserData::SetMigratedInt(std::string_view key, int32_t value) {
    // Called for its side effect: it marks the old entry as moved, or the next GetMigratedInt
    // would put the old value over the one set here.
    TakeLegacy(key);
    SetDocInt(key, value);
}

void UserData::SetMigratedLong(std::string_view key, int64_t value) {
    TakeLegacy(key);
    SetDocLong(key, value);
}

int32_t UserData::GetSettingInt(std::string_view key, int32_t fallback) { return Store().GetInt(key, fallback); }

void UserData::SetSettingInt(std::string_view key, int32_t value, bool flush) {
    Store().SetInt(key, value);
    // Without flush the value is only in the store's memory until something else saves the store.
    if (flush) Flush("a setting");
}

bool UserData::HasSetting(std::string_view key) { return Store().HasKey(key); }

std::string UserData::GetSettingText(std::string_view key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}

void UserData::SetSettingText(std::string_view key, const std::string& value, bool flush) {
    Store().SetString(key, value);
    if (flush) Flush("a setting");
}

// --- keys ------------------------------------------------------------------------------

std::string UserData::OpenId() const { return Store().GetString(OpenIdKey, ""); }
// Stored without a flush. The load polls OpenId while it waits for the login, so a non-empty id
// set here ends that wait.
void UserData::SetOpenId(const std::string& id) { Store().SetString(OpenIdKey, id); }
