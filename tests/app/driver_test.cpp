#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "tests/common/EngineFixture.h"

namespace {

struct ExeRun {
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// Runs the game executable with a fresh data folder and a fixed seed and clock.
ExeRun Fishing(const std::string& args) {
    std::filesystem::path data = test::NewTempDir("fishing-exe");
    std::string cmd = std::string(FISHING_GAME_EXE) + " --data-dir " + data.string() +
                      " --seed 7 --clock 2026-12-30T08:00:00Z " + args + " 2>&1";
    ExeRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(data);
    return r;
}

std::string Script(const char* name) { return std::string(FISHING_TEST_DIR) + "/app/scripts/" + name; }

size_t Pos(const std::string& text, const std::string& what) { return text.find(what); }

TEST(DriverExe, HelpListsTheOptionsAndAnEmptySceneRunsAndExits) {
    ExeRun help = Fishing("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--data-dir", "--profile", "--device", "--seed", "--clock", "--time", "--run-for",
                            "--script", "--console"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
    ExeRun empty = Fishing("--scene Empty --run-for 5 --time simulated");
    EXPECT_EQ(empty.exitCode, 0) << empty.out;
    ExeRun bad = Fishing("--run-for soon");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("--run-for takes a number"), std::string::npos) << bad.out;
}

TEST(DriverExe, ScriptDrivesTheSampleScreenAndDumpShowsItsTexts) {
    ExeRun r = Fishing("--scene Sample --script " + Script("sample_screen.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t first = Pos(r.out, "text_Title Text=\"Hello\"");
    size_t clicked = Pos(r.out, "text_Title Text=\"Clicked 2\"");
    size_t dragged = Pos(r.out, "text_Title Text=\"Volume 0.00\"");
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(clicked, std::string::npos) << "two taps, two clicks\n" << r.out;
    EXPECT_NE(dragged, std::string::npos) << r.out;
    EXPECT_LT(first, clicked);
    EXPECT_LT(clicked, dragged);
    EXPECT_NE(r.out.find("slider_Volume Image sprite=slider_fill Slider value=0.00"), std::string::npos);
}

TEST(DriverExe, BadScriptLineOrMissingPathExitsTwoNamingTheLine) {
    ExeRun bad = Fishing("--scene Sample --script " + Script("bad_line.txt"));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("line 3: unknown command 'jump'"), std::string::npos) << bad.out;

    std::filesystem::path tmp = test::NewTempDir("fishing-script") / "s.txt";
    FILE* f = std::fopen(tmp.c_str(), "w");
    std::fputs("wait 0.1\ntap View_Sample/nothing_here\ndump\n", f);
    std::fclose(f);
    ExeRun missing = Fishing("--scene Sample --script " + tmp.string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("line 2:"), std::string::npos) << missing.out;
    EXPECT_EQ(missing.out.find("Canvas [active]"), std::string::npos) << "the run stops at the bad line";
}

TEST(DriverExe, StartUpRunsToTheLoginStateInOrder) {
    ExeRun r = Fishing("--run-for 10");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t data = Pos(r.out, "RunLoadConfig done");
    size_t login = Pos(r.out, "登录:True");
    size_t player = Pos(r.out, "数据加载完成！");
    size_t state = Pos(r.out, "lastState:   currentState:State_Login");
    ASSERT_NE(state, std::string::npos) << r.out;
    EXPECT_LT(data, login);
    EXPECT_LT(login, player);
    EXPECT_LT(player, state);
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
}

TEST(DriverExe, FailedLoginShowsTheRetryButtonAndStaysOnTheLoadingScreen) {
    ExeRun r = Fishing("--login fail --script " + Script("login_fail.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("登录:False"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    loginBtn Image sprite=btn_login Button interactable=true"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("currentState:State_Login"), std::string::npos);
}

TEST(DriverParse, CommandsAndTheirErrors) {
    struct Case {
        const char* line;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1.5", true, ""},
        {"  # comment", true, ""},
        {"", true, ""},
        {"press loginBtn 0.6", true, ""},
        {"drag Pad/stick 10 -20 0.5", true, ""},
        {"key Escape", true, ""},
        {"action state login", true, ""},
        {"action", false, "action takes NAME"},
        {"wait", false, "line 4: wait takes SECONDS"},
        {"wait -1", false, "wait takes SECONDS"},
        {"drag Pad 10 0", false, "drag takes PATH DX DY SECONDS"},
        {"dump now", false, "dump takes nothing"},
        {"fly away", false, "unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        std::vector<app::Command> out;
        std::string error;
        EXPECT_EQ(app::ParseCommand(c.line, 4, out, error), c.ok) << c.line;
        if (c.ok && std::string(c.line).rfind("action", 0) == 0) {
            EXPECT_EQ(out.at(0).path, "state login") << "the name is the rest of the line";
        }
        if (!c.ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
        }
    }
}

}  // namespace
