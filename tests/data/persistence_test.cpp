// Runs on one data folder killed outright: the game executable, and the player's data in a
// child process killed at a chosen moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/UserData.h"
#include "engine/base/Json.h"
#include "engine/settings/SettingsStore.h"
#include "tests/common/EngineFixture.h"
#include "tests/data/PlayerFixture.h"

using namespace engine;

namespace {

// Starts the game; its standard output and error come back through `out`.
pid_t Spawn(const std::vector<std::string>& args, FILE*& out) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        std::string exe = FISHING_GAME_EXE;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    out = ::fdopen(pipeFds[0], "r");
    return pid;
}

// Reads the output until a line holds `marker` (true) or the game ends (false).
bool ReadUntil(FILE* out, const std::string& marker, std::string& seen) {
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        seen += line;
        if (std::string(line).find(marker) != std::string::npos) return true;
    }
    return false;
}

Json StoredDocument(const std::filesystem::path& dir) {
    SettingsStore store(dir / "settings.db");
    return Json::parse(store.GetString(UserData::DocumentKey, "null"));
}

class PersistenceTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::vector<std::string> Args(std::vector<std::string> more) {
        std::vector<std::string> args = {"--data-dir", dir_.string(), "--seed", "7", "--clock", "2026-12-30T08:00:00Z"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    std::filesystem::path dir_ = test::NewTempDir("fishing-persist");
};

TEST_F(PersistenceTest, AChangeOfOneRunIsThereInTheNextEvenAfterAKill) {
    // Run 1: a developer action changes the document; quitting saves it. The actions are
    // asked for, so a release build offers them too.
    std::filesystem::path script = dir_ / "first.txt";
    std::ofstream(script) << "wait 10\naction 重置等级\nwait 1\nquit\n";
    FILE* out = nullptr;
    pid_t first = Spawn(Args({"--development", "--script", script.string()}), out);
    ASSERT_GT(first, 0);
    std::string seen;
    ReadUntil(out, "\x01", seen);  // to the end
    std::fclose(out);
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    ASSERT_EQ(StoredDocument(dir_)["Exp"], 1) << seen;

    // An entry of an older version, which the next load moves into the document.
    {
        SettingsStore store(dir_ / "settings.db");
        store.SetInt("渔具_1001", 1);
    }

    // Run 2 loads, saves right after its migrations, and is killed.
    pid_t second = Spawn(Args({"--run-for", "600"}), out);
    ASSERT_GT(second, 0);
    seen.clear();
    bool started = ReadUntil(out, "currentState:State_Login", seen);
    ::kill(second, SIGKILL);
    std::fclose(out);
    ::waitpid(second, &status, 0);
    ASSERT_TRUE(started) << seen;
    ASSERT_TRUE(WIFSIGNALED(status));

    Json doc = StoredDocument(dir_);
    EXPECT_EQ(doc["Exp"], 1) << "run 2 loaded run 1's document and saved it again";
    EXPECT_EQ(doc["渔具_1001"], 1) << "the migrated tackle state survived the kill: " << doc.dump();
    SettingsStore store(dir_ / "settings.db");
    EXPECT_FALSE(store.HasKey("渔具_1001"));
}

// An older version kept the currencies as settings entries of their own. Whatever the player
// did with them, a kill before or after the next save finds every value in one place or the
// other.
class LegacyEntryKillTest : public playertest::PlayerTest {
protected:
    // The game loads in a child process, plays, and is killed before it ends by itself.
    void PlayAndKill(const std::function<void(UserData&)>& play) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RunOptions o;
            o.persistent = true;
            Run(o);
            if (HasFatalFailure()) ::_exit(3);
            play(U());
            ::kill(::getpid(), SIGKILL);
            ::_exit(4);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with " << status;
    }
};

TEST_F(LegacyEntryKillTest, ValuesReadFromOldEntriesSurviveAKillAtAnyMoment) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> play;
        int64_t coins, diamonds;  // at the next start
        bool entriesLeft;         // the old entries are still in the settings store after the kill
    };
    const Case cases[] = {
        {"read", [](UserData& u) { (void)u.CoinCount(), (void)u.DiamondCount(); }, 123, 7, true},
        {"spent, not saved", [](UserData& u) { u.SetCoinCount(u.CoinCount() - 23); }, 123, 7, true},
        {"spent and saved",
         [](UserData& u) {
             u.SetCoinCount(u.CoinCount() - 23);
             (void)u.DiamondCount();
             if (!u.保存玩家本地数据()) ::_exit(5);
         },
         100, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir_);
        {
            SettingsStore store(dataDir_ / "settings.db");
            store.SetString("CoinCount", "123");
            store.SetString("DiamondCount", "7");
        }
        PlayAndKill(c.play);
        {
            SettingsStore store(dataDir_ / "settings.db");
            EXPECT_EQ(store.HasKey("CoinCount"), c.entriesLeft);
            EXPECT_EQ(store.HasKey("DiamondCount"), c.entriesLeft);
        }
        RunOptions o;
        o.persistent = true;
        Run(o);
        EXPECT_EQ(U().CoinCount(), c.coins);
        EXPECT_EQ(U().DiamondCount(), c.diamonds);
        engine_.reset();
    }
}

}  // namespace
