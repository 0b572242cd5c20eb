/*
 * Exercises SettingsStore against real SQLite files under /tmp: round trips, deletes, batches,
 * damaged files, a locked database, a full disk, read-only folders and killed writers. The usual
 * pattern is to write through one store, let it close or kill its process, then open a second
 * store on the same path and compare what the file gives back. Log output is checked too, by a
 * LogCapture created before the step whose messages matter. Scenarios that need a crash, a
 * resource limit or another user run in a forked child, whose result comes back over a pipe or as
 * its wait status. SyncCount slips in beneath SQLite as its default file system to count disk
 * syncs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using engine::Str;

namespace {

// Gives every test its own folder, wiped before and after. Both paths are fixed before a test
// forks, so a child works on the same file as its parent although its own getpid() differs.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = Str(info->test_suite_name(), "_", info->name());
        // Names of parameterised gtest tests contain '/', which would turn the single folder name
        // into several levels.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test runs going on at the same time out of each other's files.
        dir_ = fs::path("/tmp") / Str("settings_test_", getpid(), "_", name);
        // A crashed run skips TearDown, and process ids get reused, so an old database could
        // otherwise be read as this test's own.
        fs::remove_all(dir_);
        // The "nested" folder is deliberately not created here; a store opened on this path has to
        // make it.
        file_ = dir_ / "nested" / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An ofstream creates a file but no folders, so those come first. The temporary stream closes
    // at the end of its statement, so the bytes are in the file when this returns.
    static void WriteAll(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
    fs::path file_;
};

// Writes edge values of each type, closes the store by leaving the block, and reads them through a
// second one, so the answers must come from the file and not from the first store's memory.
TEST_F(SettingsStoreTest, EachTypeRoundTripsAcrossReopen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    {
        SettingsStore store(file_);
        EXPECT_EQ(store.Path(), file_);
        store.SetInt("zero", 0);
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("fraction", 0.1f);
        store.SetFloat("whole", 2.f);  // must not come back as an int
        store.SetFloat("inf", -inf);
        store.SetFloat("nan", nan);
        store.SetString("empty", "");
        // The explicit length 3 matters: built from the bare literal, the string would stop at the
        // NUL and hold just "a".
        store.SetString("nul", std::string("a\0b", 3));
        store.SetString("", "empty key");
        // The same key is written with two types in turn; the later write must replace the earlier
        // one instead of leaving an int and a string side by side.
        store.SetInt("retyped", 5);
        store.SetString("retyped", "now text");
        EXPECT_TRUE(store.Save()) << "nothing should be left unsaved";
    }
    ASSERT_TRUE(fs::exists(file_)) << "parent folders are created";
    // Starts after the first store has closed, so the check for zero lines at the end covers the
    // reopen and the reads.
    LogCapture log;
    SettingsStore store(file_);
    // The fallback 9 differs from the stored 0, so a lost key cannot pass for a stored zero. The
    // other explicit fallbacks here are picked the same way.
    EXPECT_EQ(store.GetInt("zero", 9), 0);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    // Exact comparison is right here: every float widens to a double without loss and narrows back
    // to the same float.
    EXPECT_EQ(store.GetFloat("fraction"), 0.1f) << "floats come back bit-exact";
    EXPECT_EQ(store.GetFloat("whole"), 2.f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("inf"), -inf);
    // NaN compares unequal to itself, so isnan is needed; the fallback 1.f would show up if the
    // key were treated as missing.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.f))) << "NaN survives SQLite storing it as NULL";
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetString("retyped"), "now text");
    EXPECT_EQ(store.GetInt("retyped", -1), -1) << "the old type is gone";
    EXPECT_EQ(log.Lines().size(), 0u) << log.Dump();
}

// Reads are strict about type: a value is returned just to the getter of the type it was stored
// with, with no conversion even where one looks natural, such as int 7 read as a float. HasKey
// ignores the type.
TEST_F(SettingsStoreTest, OtherTypeOrMissingKeyGivesTheFallback) {
    SettingsStore store = SettingsStore::InMemory();
    EXPECT_TRUE(store.Path().empty());
    store.SetInt("int", 7);
    store.SetFloat("float", 1.5f);
    store.SetString("text", "12");
    EXPECT_EQ(store.GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("text", -1), -1) << "text is not parsed as a number";
    EXPECT_EQ(store.GetFloat("text", -1.f), -1.f);
    // With no fallback given, the getters return 0, 0.f and the empty string.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("float") && store.HasKey("text"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_TRUE(store.Save()) << "memory mode has nothing to flush";
}

// Deletes must reach the file as writes do, so each stage is checked by a newly opened store.
TEST_F(SettingsStoreTest, DeletesPersist) {
    {
        SettingsStore store(file_);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "3");
        store.DeleteKey("b");
        // Deleting a key that does not exist is allowed and must leave the others alone.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("b"));
    }
    {
        SettingsStore store(file_);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b")) << "a deleted key stays deleted after reopen";
        EXPECT_EQ(store.GetString("c"), "3");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a") || store.HasKey("c"));
        // Written after DeleteAll by the same store, so clearing must not also discard what
        // follows it.
        store.SetInt("after", 4);
    }
    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("a") || store.HasKey("b") || store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 4) << "a write after DeleteAll is kept";
}

TEST_F(SettingsStoreTest, ArbitraryUtf8KeysAndLargeValues) {
    // Sized like a saved player record: about 300 KB of JSON with Chinese text.
    std::string json = "{\"名字\":\"钓鱼高手\",\"鱼\":[";
    // The size counts UTF-8 bytes, not characters, and the loop stops at the first entry that
    // reaches 307200. Only the entry for i = 0 goes without a leading comma.
    for (int i = 0; json.size() < 300 * 1024; ++i) json += Str(i ? "," : "", "{\"id\":", i, ",\"名\":\"鲈鱼", i, "\"}");
    json += "]}";
    // Used below both as a key and as a value; pasted into a statement, its quote would end the
    // literal and the rest would run as SQL.
    const std::string sqlLike = "x'); DELETE FROM settings; --";
    {
        SettingsStore store(file_);
        store.SetString("玩家数据", json);
        store.SetInt(sqlLike, 1);
        store.SetString("emoji 🎣", sqlLike);
    }
    SettingsStore store(file_);
    // Sizes are compared on their own first, because the next check uses a plain == inside
    // EXPECT_TRUE, which keeps gtest from printing two 300 KB strings on failure.
    EXPECT_EQ(store.GetString("玩家数据").size(), json.size());
    EXPECT_TRUE(store.GetString("玩家数据") == json) << "large value differs after reopen";
    EXPECT_EQ(store.GetInt(sqlLike), 1) << "keys are bound, never pasted into SQL";
    EXPECT_EQ(store.GetString("emoji 🎣"), sqlLike);
}

// The child writes seq/0, seq/1, ... each followed by count = i + 1, and reports every finished
// pair on a pipe; the parent kills it at some point, maybe mid-write, several times over.
std::string SeqKey(int i) { return Str("seq/", i); }
// The text depends on i alone, so the parent can rebuild what a killed child should have written.
// For i = 3 the padding runs to 1000 + 23757 = 24757 bytes and the closing two make 24759; for i =
// 6 the product 47514 wraps to 7514, giving 8516.
std::string SeqValue(int i) {
    // Sizes from 1 KB to over 40 KB, so many writes span several pages and leave a torn log.
    size_t size = 1000 + static_cast<size_t>(i) * 7919 % 40000;
    std::string v = Str("{\"i\":", i, ",\"pad\":\"");
    while (v.size() < size) v += static_cast<char>('a' + (i + v.size()) % 26);
    return v + "\"}";
}

// Six rounds on one growing file. Each child continues at the first key the previous round left
// missing, so a later round also checks that recovery from earlier kills lost nothing.
TEST_F(SettingsStoreTest, KilledWriterLeavesOnlyWholeWrites) {
    int start = 0;
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each side closes the pipe end it does not use. In the parent this is essential:
            // while it held a write end itself, read could not report end of file if the child
            // died early, and the test would hang.
            close(fds[0]);
            engine::Log::SetConsoleEnabled(false);
            SettingsStore store(file_);
            // The bound is just a limit far above what a round reaches; the child is meant to die
            // by the parent's signal.
            for (int i = start; i < start + 100000; ++i) {
                store.SetString(SeqKey(i), SeqValue(i));
                store.SetInt("count", i + 1);
                // The byte goes out after both writes have returned, so the parent counts finished
                // pairs and nothing less.
                char done = 1;
                if (write(fds[1], &done, 1) != 1) break;
            }
            // Reaching this is a failure: a normal exit makes the parent's WIFSIGNALED check fail.
            // _exit also keeps the child from running on into the parent's part of the test.
            _exit(0);
        }
        close(fds[1]);
        // Rounds wait for 6, 9, 12, 15, 18 and 21 finished pairs, so the kill meets logs of
        // different lengths.
        const int target = 6 + 3 * round;
        int reported = 0;
        char byte;
        while (reported < target && read(fds[0], &byte, 1) == 1) ++reported;
        usleep(static_cast<useconds_t>(round * 400));  // vary where in a write the kill lands
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting also guarantees that the child is gone and its file locks are released before
        // the parent opens the same file.
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own in round " << round;
        ASSERT_EQ(reported, target);

        LogCapture log;
        SettingsStore store(file_);
        int n = 0;
        // Counts the unbroken run of keys from seq/0 and compares each value in full, so n ends as
        // the first missing index.
        while (store.HasKey(SeqKey(n))) {
            ASSERT_EQ(store.GetString(SeqKey(n)), SeqValue(n)) << "half-written value at " << n << " in round " << round;
            ++n;
        }
        // At least, not exactly: the child keeps writing between the last byte counted here and
        // the kill.
        EXPECT_GE(n, start + reported) << "a write reported done was lost in round " << round;
        // Writes are made in order, so a key beyond the first missing one would mean a later write
        // survived while an earlier one was lost. n itself is known to be missing, so the search
        // starts at n + 1.
        for (int gap = n + 1; gap < n + 2000; ++gap)
            ASSERT_FALSE(store.HasKey(SeqKey(gap))) << "key " << gap << " present after a gap at " << n;
        int count = store.GetInt("count");
        // A kill between the two writes of a pair leaves value n - 1 stored while count still says
        // n - 1; otherwise count equals n.
        EXPECT_TRUE(count == n || count == n - 1) << "count " << count << " for " << n << " values";
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
        start = n;
    }
}

// Every kind of unusable file must be renamed with its content intact, reported by one error
// naming both paths, and replaced by an empty store that works and persists. Nothing of the user's
// data may be thrown away.
TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideAndReplaced) {
    // A real store with enough data that cutting it in half loses table pages.
    auto makeStore = [&] {
        // The store closes when the lambda returns, which leaves the data in the main file, the
        // one file truncateTo reads and cuts. 60 values of 3000 bytes make 180000, above the
        // 100000 it asks for.
        SettingsStore store(file_);
        for (int i = 0; i < 60; ++i) store.SetString(Str("k", i), std::string(3000, static_cast<char>('a' + i % 26)));
    };
    // A perfectly valid SQLite file, but with a table that is not the store's; being readable by
    // SQLite is not enough to be accepted.
    auto makeForeign = [&] {
        sqlite3* db = nullptr;
        fs::create_directories(file_.parent_path());
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // Size 0 stands for half of the current length. An ASSERT in here leaves only the lambda, not
    // the test.
    auto truncateTo = [&](size_t size) {
        std::string bytes = ReadAll(file_);
        ASSERT_GT(bytes.size(), 100000u);
        WriteAll(file_, bytes.substr(0, size ? size : bytes.size() / 2));
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        bool sideLog = false;  // a -wal file lies next to it
    };
    const std::vector<Case> cases = {
        {"garbage bytes with a side log",
         [&] {
             std::string garbage;
             // The bytes repeat every 251 and begin 0, 37, 74, so the file does not start with
             // SQLite's header text.
             for (int i = 0; i < 5000; ++i) garbage += static_cast<char>(i * 37 % 251);
             WriteAll(file_, garbage);
             WriteAll(fs::path(file_) += "-wal", "not a log either");
         },
         true},
        {"truncated to half", [&] { makeStore(); truncateTo(0); }},
        {"truncated inside the header", [&] { makeStore(); truncateTo(50); }},
        {"another program's database", makeForeign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        c.make();
        // Taken before the store opens the file, since opening is what moves it.
        const std::string before = ReadAll(file_);
        // += appends to the file name without a separator, giving prefs.db.corrupt-1, and works on
        // a copy so that file_ stays unchanged. Wiping the folder for each case keeps the number
        // at 1.
        const fs::path aside = fs::path(file_) += ".corrupt-1";
        {
            LogCapture log;
            SettingsStore store(file_);
            ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
            EXPECT_TRUE(log.Contains(file_.string()) && log.Contains(aside.string())) << log.Dump();
            EXPECT_FALSE(store.HasKey("k0")) << "starts empty";
            store.SetInt("fresh", 42);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(ReadAll(aside), before) << "the bad file is kept, byte for byte";
        if (c.sideLog) {
            EXPECT_EQ(ReadAll(fs::path(aside) += "-wal"), "not a log either") << "its side file goes along untouched";
        }
        // A second open must be silent: the replacement is an ordinary store and must not be moved
        // aside in its turn.
        LogCapture log;
        SettingsStore store(file_);
        EXPECT_EQ(store.GetInt("fresh"), 42) << "the new store persists";
        EXPECT_EQ(log.Lines().size(), 0u) << log.Dump();
    }

    // A second bad file does not overwrite the first one moved aside.
    WriteAll(file_, "garbage again, longer than a header might be ......................................................");
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_TRUE(log.Contains(".corrupt-2")) << log.Dump();
    EXPECT_TRUE(fs::exists(fs::path(file_) += ".corrupt-1"));
}

// Follows a spell of failing writes from start to end: memory keeps the new state, the file keeps
// the old, the log stays short, and the first write that succeeds brings everything pending with
// it, deletes included.
TEST_F(SettingsStoreTest, FailedWriteStaysInMemoryAndIsRetried) {
    {
        SettingsStore store(file_);
        store.SetInt("coins", 1);
        store.SetInt("gone", 1);
    }
    SettingsStore store(file_);
    // Another connection holding the write lock makes every write of the store fail.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &blocker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything. Readers are not
    // shut out, which is why a second store can still look at the file below.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store.SetInt("coins", 2);
        store.DeleteKey("gone");
        store.SetInt("level", 3);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line for the spell, not one per write: " << log.Dump();
        // The single line names the key whose write failed first.
        EXPECT_TRUE(log.Contains("\"coins\"")) << log.Dump();
        EXPECT_EQ(store.GetInt("coins"), 2) << "the game keeps the new value";
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_FALSE(store.Save()) << "still locked";
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << "a failed Save always says so: " << log.Dump();
    }
    {
        // A separate store has none of the first one's memory, so it shows what the file really
        // holds.
        SettingsStore reader(file_);
        EXPECT_EQ(reader.GetInt("coins"), 1) << "the failed write did not reach the file";
    }
    // Releases the lock. From here the store gets no hint that writing is possible again; it finds
    // out at its next write.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    LogCapture log;
    store.SetInt("other", 4);  // the next write takes the failed ones along
    EXPECT_TRUE(log.Has(Str("Settings store ", file_.string(), ": writes work again; every change is saved")))
        << log.Dump();
    {
        SettingsStore reader(file_);
        EXPECT_EQ(reader.GetInt("coins"), 2) << "the next write retried the failed write";
        EXPECT_FALSE(reader.HasKey("gone")) << "and the failed delete";
        EXPECT_EQ(reader.GetInt("level"), 3);
        EXPECT_EQ(reader.GetInt("other"), 4);
    }
    EXPECT_TRUE(store.Save()) << "nothing is left";
}

// Runs `body` in a child process, which reports what went wrong as text on a pipe. Gives the
// report and the child's wait status.
struct ChildResult {
    std::string report;
    int status = 0;
};
// A forked child has its own copy of gtest's state, so failures recorded there would not be seen
// by the parent; text on a pipe replaces them. The body must not use EXPECT or ASSERT for its
// checks. The report is sent after the body returns, so a child killed inside it gives an empty
// report, and the caller has to look at the status.
ChildResult InChild(const std::function<void(std::string& failures)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {"pipe failed", 0};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::Log::SetConsoleEnabled(false);
        std::string failures;
        body(failures);
        (void)!write(fds[1], failures.data(), failures.size());
        _exit(0);  // no destructors: what was saved is what the file holds
    }
    // Without this the read loop below would never see end of file, because the parent would still
    // hold a write end.
    close(fds[1]);
    ChildResult result;
    char buffer[512];
    // The pipe is drained before waitpid: a report larger than the pipe's buffer would otherwise
    // block the child in write while the parent waited for it to exit.
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, &result.status, 0);
    return result;
}

// Needs a string named failures in scope. It records the failure and goes on, so one report can
// list several.
#define CHILD_CHECK(cond, what) \
    if (!(cond)) failures += Str("line ", __LINE__, ": ", what, "\n")

// Runs in a child because the limit applies to the whole process and would hit the test runner
// too. With 128 KB allowed, the 300 KB and 400 KB values cannot be written while a small int can.
TEST_F(SettingsStoreTest, FullDiskWritesAreKeptAndRetriedAtTheNextWriteAndAtSave) {
    // A file-size limit in a child process stands for a full disk: a write that would grow a
    // file past it fails (the store has SIGXFSZ ignored, so nothing is killed).
    const std::string big(300 * 1024, 'd');
    // Differs from big in length and letter, so the final check can tell which of the two was
    // saved last.
    const std::string bigger(400 * 1024, 'e');
    {
        SettingsStore store(file_);
        store.SetInt("coins", 1);
    }
    ChildResult child = InChild([&](std::string& failures) {
        auto limitFileSize = [](rlim_t bytes) {
            rlimit limit{};
            // Reads the current limits first so that the hard limit is passed back unchanged; only
            // the soft one moves, and it can be raised again later without privileges.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        LogCapture log;
        SettingsStore store(file_);
        // Set after the store is open, so setting up the file is not what fails.
        limitFileSize(128 * 1024);
        store.SetString("doc", big);
        CHILD_CHECK(store.GetString("doc") == big, "the failed value is not kept in memory");
        CHILD_CHECK(log.Count(LogLevel::Error) == 1, "the failed write is not logged: " + log.Dump());
        CHILD_CHECK(!store.Save(), "Save reported success on a full disk");
        store.SetInt("coins", 2);  // small enough to fit: it lands, the big one still cannot
        {
            SettingsStore reader(file_);
            CHILD_CHECK(reader.GetInt("coins") == 2, "a write that fits was held back by one that does not");
            CHILD_CHECK(!reader.HasKey("doc"), "the failed write reached the file");
        }
        CHILD_CHECK(!store.Save(), "Save reported success with the big value unsaved");

        limitFileSize(RLIM_INFINITY);  // room again
        store.SetInt("coins", 3);
        {
            SettingsStore reader(file_);
            CHILD_CHECK(reader.GetString("doc") == big, "the next write did not retry the failed one");
        }
        CHILD_CHECK(log.Contains("writes work again"), "no line when writes recover: " + log.Dump());

        limitFileSize(128 * 1024);
        // This time Save, not another write, has to do the retry once there is room.
        store.SetString("doc", bigger);
        CHILD_CHECK(!store.Save(), "Save reported success on a full disk");
        limitFileSize(RLIM_INFINITY);
        CHILD_CHECK(store.Save(), "Save did not retry the failed write");
    });
    ASSERT_FALSE(WIFSIGNALED(child.status)) << "the child was killed by signal " << WTERMSIG(child.status);
    EXPECT_EQ(child.report, "");
    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(store.GetString("doc") == bigger) << "the value saved last is on disk";
}

// A store that cannot write must still load everything, including values that so far exist only in
// the log. It warns once, keeps changes for the session and reports them as unsaved through Save.
TEST_F(SettingsStoreTest, ReadOnlyFolderStillLoadsTheValues) {
    struct Case {
        const char* name;
        bool leaveLog;  // the last run was killed: its writes are still in the log beside the file
    };
    const Case cases[] = {{"closed cleanly", false}, {"killed, writes in the log", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        if (c.leaveLog) {
            ChildResult writer = InChild([&](std::string&) {
                SettingsStore store(file_);
                store.SetInt("coins", 120);
                store.SetString("玩家数据", R"({"Exp":500})");
                // Dying here skips the store's destructor, and with it the close that would fold
                // the log into the main file.
                kill(getpid(), SIGKILL);
            });
            ASSERT_TRUE(WIFSIGNALED(writer.status));
            ASSERT_TRUE(fs::exists(fs::path(file_) += "-wal"));
        } else {
            SettingsStore store(file_);
            store.SetInt("coins", 120);
            store.SetString("玩家数据", R"({"Exp":500})");
        }
        const fs::path folder = file_.parent_path();
        // Without write permission on the folder, SQLite cannot create its side files there, even
        // if the database itself can be read.
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        for (const auto& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        ChildResult child = InChild([&](std::string& failures) {
            // Root writes anywhere; as nobody, the folder and its files are read-only.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                failures += "could not drop root";
                return;
            }
            LogCapture log;
            SettingsStore store(file_);
            CHILD_CHECK(store.ReadOnly(), "not in read-only mode: " + log.Dump());
            CHILD_CHECK(store.GetInt("coins") == 120, "the values did not load");
            CHILD_CHECK(store.GetString("玩家数据") == R"({"Exp":500})", "the player document did not load");
            CHILD_CHECK(log.Count(LogLevel::Warning) == 1 && log.Contains("nothing will be saved"),
                        "no clear warning: " + log.Dump());
            CHILD_CHECK(log.Count(LogLevel::Error) == 0, "an error at open: " + log.Dump());
            // Save answers whether changes are left unsaved, not whether the file can be written,
            // so it turns false only after the SetInt below.
            CHILD_CHECK(store.Save(), "nothing changed yet, so nothing failed");
            store.SetInt("coins", 121);
            CHILD_CHECK(store.GetInt("coins") == 121, "the session does not keep its change");
            CHILD_CHECK(!store.Save(), "Save reported success on a read-only store");
            CHILD_CHECK(log.Count(LogLevel::Error) == 0, "read-only mode logs per write: " + log.Dump());
        });
        // Deleting entries needs write permission on their folder, so without this the next case's
        // remove_all and TearDown would fail. Keep ASSERTs that could leave early out of the
        // stretch since the permissions were removed.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(child.report, "");
        EXPECT_TRUE(WIFEXITED(child.status));
    }
}

// Moves a value from one key to another, where a half-done batch would lose it or keep it twice.
// Both children die by SIGKILL, so no store destructor can finish the work: in the second case the
// end of the batch alone must have put it in the file.
TEST_F(SettingsStoreTest, ABatchReachesTheFileWholeOrNotAtAll) {
    struct Case {
        const char* name;
        bool killedInside;  // killed before the batch ended
    };
    for (const Case c : {Case{"killed inside the batch", true}, Case{"killed after it", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        {
            SettingsStore store(file_);
            store.SetString("CoinCount", "123");
        }
        ChildResult child = InChild([&](std::string&) {
            SettingsStore store(file_);
            {
                SettingsStore::Batch together(store);
                store.SetString("玩家数据", R"({"CoinCount":123})");
                store.DeleteKey("CoinCount");
                {
                    SettingsStore::Batch inner(store);  // nested: only the outermost commits
                    store.SetInt("Hook", 40);
                }
                // The inner batch has already ended here, so if it committed on its own, Hook
                // would turn up in the file.
                if (c.killedInside) kill(getpid(), SIGKILL);
            }
            kill(getpid(), SIGKILL);
        });
        ASSERT_TRUE(WIFSIGNALED(child.status)) << child.report;
        LogCapture log;
        SettingsStore store(file_);
        if (c.killedInside) {
            EXPECT_EQ(store.GetString("CoinCount"), "123");
            EXPECT_FALSE(store.HasKey("玩家数据") || store.HasKey("Hook"));
        } else {
            EXPECT_FALSE(store.HasKey("CoinCount"));
            EXPECT_EQ(store.GetString("玩家数据"), R"({"CoinCount":123})");
            EXPECT_EQ(store.GetInt("Hook"), 40);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    }
}

// Counts the syncs SQLite asks of its files while it lives, by standing in for the default
// file system and handing every call on to it. A sync of a new log also syncs its folder, in
// the same call.
class SyncCount {
public:
    enum Kind { kMain, kLog, kOther };

    SyncCount() {
        real_ = sqlite3_vfs_find(nullptr);
        // Starts as a copy, so operations on names, such as deleting a file, go straight to the
        // real functions; just opening is replaced.
        vfs_ = *real_;
        vfs_.zName = "sync-count";
        // SQLite allocates this many bytes for each open file: our File first, the real file
        // system's own record directly behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        methods_ = {};
        // SQLite looks at the shared-memory methods from version 2 and at xFetch and xUnfetch from
        // version 3; a write-ahead log normally needs the former.
        methods_.iVersion = 3;
        methods_.xClose = [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); };
        methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return R(f)->pMethods->xRead(R(f), b, n, o);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return R(f)->pMethods->xWrite(R(f), b, n, o);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); };
        methods_.xSync = [](sqlite3_file* f, int flags) {
            // Counted when asked for, whether or not the real sync then succeeds.
            ++syncs_[reinterpret_cast<File*>(f)->kind];
            return R(f)->pMethods->xSync(R(f), flags);
        };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); };
        methods_.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
        methods_.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return R(f)->pMethods->xCheckReservedLock(R(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return R(f)->pMethods->xFileControl(R(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); };
        methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return R(f)->pMethods->xShmMap(R(f), region, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
            return R(f)->pMethods->xFetch(R(f), o, n, out);
        };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return R(f)->pMethods->xUnfetch(R(f), o, p);
        };
        // The counters are static, so they would still hold the numbers of an earlier instance.
        for (int& n : syncs_) n = 0;
        // The 1 makes this the default, so connections that name no file system of their own go
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncCount() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    SyncCount(const SyncCount&) = delete;
    SyncCount& operator=(const SyncCount&) = delete;

    int Of(Kind kind) const { return syncs_[kind]; }
    int Total() const { return syncs_[kMain] + syncs_[kLog] + syncs_[kOther]; }

private:
    // base has to stay the first member, because SQLite's sqlite3_file pointer is cast to File and
    // back.
    struct File {
        sqlite3_file base;
        Kind kind;
    };
    // Steps over our File to the real file system's record behind it in the same allocation.
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(f);
        // SQLite calls xClose after a failed open if pMethods is set, so it must not hold leftover
        // bytes.
        file->base.pMethods = nullptr;
        // Rollback journals and temporary files fall under kOther.
        file->kind = (flags & SQLITE_OPEN_MAIN_DB) ? kMain : (flags & SQLITE_OPEN_WAL) ? kLog : kOther;
        // The real functions get real_, not our copy, and their own part of the allocation.
        int rc = real_->xOpen(real_, name, R(f), flags, outFlags);
        if (R(f)->pMethods) file->base.pMethods = &methods_;  // then SQLite closes it through us
        return rc;
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
    static inline int syncs_[3] = {};
};

// Pins down the cost of writing: 40 ints, a value of 24759 bytes, a delete and a Save pass without
// a sync, and closing takes exactly two.
TEST_F(SettingsStoreTest, ANewStoreSyncsAtItsCloseNotAtEachWrite) {
    SyncCount count;
    {
        SettingsStore store(file_);
        for (int i = 0; i < 40; ++i) store.SetInt(Str("k", i), i);
        store.SetString("玩家数据", SeqValue(3));
        store.DeleteKey("k0");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(count.Total(), 0) << "no write waits for the disk";
    }
    // The log before its checkpoint into the file, the file after it.
    EXPECT_EQ(count.Of(SyncCount::kLog), 1);
    EXPECT_EQ(count.Of(SyncCount::kMain), 1);
    EXPECT_EQ(count.Of(SyncCount::kOther), 0) << "setting up a new file takes no journal sync";
    SettingsStore again(file_);
    EXPECT_EQ(again.GetInt("k39"), 39);
    EXPECT_EQ(again.GetString("玩家数据"), SeqValue(3));
    EXPECT_FALSE(again.HasKey("k0"));
}

// Here no file can be made at all, as a plain file occupies the folder's name. Save returns false,
// unlike for a store made by InMemory, where it returns true because no file was asked for.
TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemory) {
    WriteAll(dir_ / "nested", "a file where the folder should be");
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(file_.string())) << log.Dump();
    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_FALSE(store.Save()) << "nothing can reach a file";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "no line per write once the store is known to be unusable";
}

// Something that is not a regular file must be noticed before SQLite touches it, whether it stands
// at the main path or at that of a side file. Unlike a corrupt file it stays where it is.
TEST_F(SettingsStoreTest, AFifoOrAFolderInPlaceOfTheFileOrItsLogIsNeverOpened) {
    struct Case {
        const char* side;  // "" for the file itself
        bool fifo;         // else a folder
        const char* said;
    };
    const Case cases[] = {{"", true, "(the file is a FIFO)"},
                          {"-wal", true, "-wal is a FIFO)"},
                          {"-journal", true, "-journal is a FIFO)"},
                          {"", false, "(the file is a directory)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Str("'", c.side, "' ", c.fifo ? "FIFO" : "folder"));
        fs::remove_all(dir_);
        fs::create_directories(file_.parent_path());
        // With an empty side this is file_ itself; otherwise it is the name SQLite would use for
        // its log or journal.
        const fs::path special = fs::path(file_) += c.side;
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(special.c_str(), 0600), 0);
        } else {
            fs::create_directory(special);
        }
        LogCapture log;
        SettingsStore store(file_);  // SQLite would wait on the FIFO for ever
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(c.said)) << log.Dump();
        EXPECT_TRUE(log.Contains("settings will not be saved this session")) << log.Dump();
        store.SetInt("coins", 3);
        EXPECT_EQ(store.GetInt("coins"), 3) << "the session goes on in memory";
        EXPECT_FALSE(store.Save());
        // Asks for the type without opening, so the check itself cannot block on the FIFO.
        EXPECT_EQ(fs::status(special).type(), c.fifo ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_FALSE(fs::exists(fs::path(file_) += ".corrupt-1")) << "nothing is moved aside";
    }
}

}  // namespace
