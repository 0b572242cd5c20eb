/*
 * Checks the scripted driver at three levels: the real executable started through a shell, the
 * driver run in this process on a small UI, and the parsers called directly. Tests of the
 * executable go through Fishing() and search the printed text, comparing positions where the order
 * of events matters. Tests in this process go through Drive(), whose calls share one engine and UI
 * within a test, so time and clicks carry over. Exit code 0 stands for a clean run and 2 for a
 * refused option, script or script line.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspectors.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRoot.h"
#include "tests/common/EngineFixture.h"

namespace {

struct ExeRun {
    // Stays -1 when the shell cannot be started or the command does not exit normally, which
    // matches neither 0 nor 2, the codes the tests expect.
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// Runs the game executable with a fresh data folder and a fixed seed and clock; `input` is
// its standard input. A run that hangs is ended after a minute (exit 124).
ExeRun Fishing(const std::string& args, const std::string& input = "") {
    std::filesystem::path data = test::NewTempDir("fishing-exe");
    // The input goes through a file because popen in "r" mode gives this process only the output
    // side. Binary mode passes control characters on unchanged.
    std::ofstream(data / "stdin.txt", std::ios::binary) << input;
    // args is pasted in as shell text, so the shell splits it at blanks: "--run-for 5" reaches the
    // game as two words.
    std::string cmd = "timeout 60 " + std::string(FISHING_GAME_EXE) + " --data-dir " + data.string() +
                      " --seed 7 --clock 2026-12-30T08:00:00Z " + args + " < " + (data / "stdin.txt").string() +
                      " 2>&1";
    ExeRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    // The output is read to its end before pclose. Closing the pipe earlier would cut the text off
    // and could end the game with SIGPIPE.
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = ::pclose(p);
    // pclose returns a wait status, not the exit code, so a code of 2 has to be unpacked first.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(data);
    return r;
}

std::string Script(const char* name) { return std::string(FISHING_TEST_DIR) + "/app/scripts/" + name; }

// A script file with this text, in a folder of its own.
std::filesystem::path WriteScript(const std::string& text) {
    std::filesystem::path file = test::NewTempDir("fishing-script") / "s.txt";
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// Text that is not found gives npos, the largest size_t. In EXPECT_LT(a, b) a missing a therefore
// fails by itself, while a missing b would pass; the last position of a chain needs its own check
// against npos.
size_t Pos(const std::string& text, const std::string& what) { return text.find(what); }

TEST(DriverExe, HelpListsTheOptionsAndAnEmptySceneRunsAndExits) {
    ExeRun help = Fishing("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--data-dir", "--profile", "--device", "--seed", "--clock", "--time", "--run-for",
                            "--script", "--console", "--trace", "tap-at", "drag-at", "dump NAME", "autoplay SECONDS"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
    ExeRun empty = Fishing("--scene Empty --run-for 5 --time simulated");
    EXPECT_EQ(empty.exitCode, 0) << empty.out;
    // The number is refused while the options are parsed, with the same exit code as a bad script
    // line.
    ExeRun bad = Fishing("--run-for soon");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("--run-for takes a number"), std::string::npos) << bad.out;
    // The option parser accepts an inspector name without knowing whether it exists. This one is
    // refused when the run starts, with the same exit code 2.
    ExeRun unknown = Fishing("--scene Empty --run-for 5 --trace nothing trace.txt");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.out.find("fishing: --trace nothing trace.txt: no inspector 'nothing' registered"),
              std::string::npos)
        << unknown.out;
}

TEST(DriverExe, ScriptDrivesTheSampleScreenAndDumpShowsItsTexts) {
    ExeRun r = Fishing("--scene Sample --script " + Script("sample_screen.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // All three are states of the same title, which the screen rewrites after each action, so
    // their order in the output is the order of the script's actions.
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

TEST(DriverExe, ScriptDrivesTheSampleScreenByScreenPoints) {
    ExeRun r = Fishing("--scene Sample --script " + Script("sample_by_point.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t clicked = Pos(r.out, "text_Title Text=\"Clicked 1\"");
    EXPECT_NE(clicked, std::string::npos) << r.out;
    // The search starts at the click's text, so the volume has to come from a later dump.
    EXPECT_NE(r.out.find("text_Title Text=\"Volume 0.00\"", clicked), std::string::npos) << r.out;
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
    // Only the last position needs this check. Each earlier one has to be smaller than the next,
    // so a missing one, being npos, breaks the chain below.
    ASSERT_NE(state, std::string::npos) << r.out;
    EXPECT_LT(data, login);
    EXPECT_LT(login, player);
    EXPECT_LT(player, state);
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
}

TEST(DriverExe, FailedLoginShowsTheRetryButtonAndStaysOnTheLoadingScreen) {
    ExeRun r = Fishing("--login fail --script " + Script("login_fail.txt"));
    // A failed login is a state of the game and not an error of the driver, so the run still ends
    // with 0.
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("登录:False"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    loginBtn Image sprite=btn_login Button interactable=true"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("currentState:State_Login"), std::string::npos);
}

TEST(DriverExe, TheIosBuildStartsItsBridgeWithTheGame) {
    ExeRun r = Fishing("--profile ios --script " + Script("ios_start.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t bridge = Pos(r.out, "正在初始化KVSDK");
    ASSERT_NE(bridge, std::string::npos) << r.out;
    // Searched from the bridge's first line on, so the version has to be printed after it.
    EXPECT_NE(r.out.find("version: ", bridge), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
    // The same script without the iOS profile, so the profile alone makes the difference.
    ExeRun android = Fishing("--script " + Script("ios_start.txt"));
    EXPECT_EQ(android.out.find("正在初始化KVSDK"), std::string::npos) << "only the iOS build starts it";
}

// Scripts that press through the login run under the editor profile: on the phone profiles the
// real-name registration covers every screen until the player registers with the service, and
// a scripted finger, like a real one, cannot press through it.
const std::string kThroughTheLogin = "--profile editor ";

TEST(DriverExe, OnAPhoneTheRegistrationPopupCoversTheLoginScreen) {
    const std::filesystem::path script = WriteScript("wait 10\ntap View_Login/formAgreement/agreeBtn\ndump\n");
    ExeRun r = Fishing("--script " + script.string());
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("fishing: line 2: tap View_Login/formAgreement/agreeBtn: covered by View_Popup_14+/Pad\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("ViewManager [active]"), std::string::npos) << "the run stops at the refused line";
}

TEST(DriverExe, ScriptReachesTheLoginScreenAgreesAndLogsIn) {
    ExeRun r = Fishing(kThroughTheLogin + "--script " + Script("login_screen.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t state = Pos(r.out, "currentState:State_Login");
    // A dump indents each node by its depth, so the leading blanks are part of the match: four for
    // the view, six for its children, eight for theirs.
    size_t screen = Pos(r.out, "    View_Login Image sprite=login_bg\n");
    ASSERT_NE(screen, std::string::npos) << r.out;
    EXPECT_LT(state, screen);
    // A hidden node carries "[inactive]" after its name, so "formAgreement Image" also tells that
    // the terms are showing. Searching from the screen's position keeps earlier output out.
    for (const char* line : {"      btn_Login Image sprite=btn_login Button interactable=true\n",
                             "        text Text=\"开始游戏\"\n", "      formAgreement Image\n",
                             "        agreeBtn Image sprite=btn_ok Button interactable=true MyBtn\n",
                             "          text Text=\"同意\"\n", "          text Text=\"不同意\"\n"})
        EXPECT_NE(r.out.find(line, screen), std::string::npos) << line << r.out;
    size_t finished = Pos(r.out, "currentState:State_Lobby");
    ASSERT_NE(finished, std::string::npos) << r.out;
    EXPECT_LT(screen, finished);
    // Searched after the state change, so the name has to come from output printed once the lobby
    // state began.
    EXPECT_NE(r.out.find("View_Lobby", finished), std::string::npos) << "the lobby shows\n" << r.out;
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
}

TEST(DriverExe, ScriptGoesFromTheLoginScreenThroughTheLobbyIntoATrip) {
    ExeRun r = Fishing(kThroughTheLogin + "--script " + Script("trip_start.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t login = Pos(r.out, "currentState:State_Login");
    // The text names both the state left and the state entered, so it matches only a lobby reached
    // from the login.
    size_t lobby = Pos(r.out, "lastState: State_Login  currentState:State_Lobby");
    size_t lobbyScreen = r.out.find("View_Lobby", lobby);
    size_t trip = Pos(r.out, "lastState: State_Lobby  currentState:State_Game");
    ASSERT_NE(login, std::string::npos) << r.out;
    ASSERT_NE(lobby, std::string::npos) << r.out;
    ASSERT_NE(trip, std::string::npos) << r.out;
    EXPECT_LT(login, lobby);
    EXPECT_LT(lobbyScreen, trip) << "the lobby was shown before the trip";
    size_t loaded = Pos(r.out, "load scene succeed");
    EXPECT_LT(lobby, loaded);
    EXPECT_LT(loaded, trip) << "the ground's scene loads before the trip starts";
    // No separate check for the event is needed: if it were missing, npos would not be less than
    // the trip's position.
    EXPECT_LT(Pos(r.out, "IOS_SDK.Event kaishidiaoyu"), trip);
    EXPECT_NE(r.out.find("View_Game", trip), std::string::npos) << "the fishing screen shows\n" << r.out;
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
}

// The real trip objects are bound: the read-out after the start shows the new trip and the
// camera's moves, and a finger on the reel control starts a cast, which spends 5 hooks.
TEST(DriverExe, OnGroundOneATapOnTheReelStartsTheCast) {
    ExeRun r = Fishing(kThroughTheLogin + "--script " + Script("trip_ground1.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(Pos(r.out, "下载一些东西："), std::string::npos) << r.out;
    EXPECT_NE(Pos(r.out, "4時間："), std::string::npos) << r.out;
    size_t trip = Pos(r.out, "lastState: State_Lobby  currentState:State_Game");
    ASSERT_NE(trip, std::string::npos) << r.out;
    size_t first = r.out.find("phase=Idel reel=Idel", trip);
    ASSERT_NE(first, std::string::npos) << r.out;
    // Both read-outs begin with the same words, so the second search starts one character after
    // the first match; otherwise it would find the first again.
    size_t second = r.out.find("phase=Idel reel=Idel", first + 1);
    ASSERT_NE(second, std::string::npos) << r.out;
    // A read-out is one line. Cutting it at its newline keeps a field of one read-out from being
    // found in the other.
    const std::string before = r.out.substr(first, r.out.find('\n', first) - first);
    const std::string after = r.out.substr(second, r.out.find('\n', second) - second);
    EXPECT_NE(before.find(" sounds=loop6,"), std::string::npos) << before;
    EXPECT_NE(before.find(" camera=Idel,Start "), std::string::npos) << "the last move is Start: " << before;
    // The blanks on both sides make the whole field match: " hook=60 " does not fit 600. The cast
    // then takes 60 - 5 = 55.
    EXPECT_NE(before.find(" hook=60 "), std::string::npos) << before;
    EXPECT_NE(after.find(" hook=55 "), std::string::npos) << "one cast spends 5: " << after;
    EXPECT_EQ(r.out.find("[error]"), std::string::npos) << r.out;
}

TEST(DriverExe, LoginWithoutConsentIsRefusedAndTheScreenStays) {
    ExeRun r = Fishing(kThroughTheLogin + "--script " + Script("login_refused.txt"));
    // The refusal is the game's answer to a tap that went through, so every script line worked and
    // the run ends with 0.
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The dump after the refusal: the login screen as it was (the terms put away), the message
    // popup above it.
    size_t dump = Pos(r.out, "ViewManager [active]");
    ASSERT_NE(dump, std::string::npos) << r.out;
    size_t refused = r.out.find("    View_Popup_Single", dump);
    ASSERT_NE(refused, std::string::npos) << "the refusal is shown\n" << r.out;
    EXPECT_EQ(r.out.find("currentState:State_Lobby"), std::string::npos);
    size_t button = r.out.find("      btn_Login Image sprite=btn_login Button interactable=true", dump);
    // The popup's position is known to be real, so being less than it proves both that the button
    // is in the dump and that it comes before the popup.
    EXPECT_LT(button, refused) << r.out;
    size_t form = r.out.find("      formAgreement [inactive] Image\n", dump);
    EXPECT_LT(form, refused) << r.out;
}

// --- the driver in this process, on a UI of the test's own --------------------------------------

// Counts the fixed steps of the run (FixedUpdate runs after the step's hooks).
class StepCounter : public engine::Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// A phone-sized UI root (canvas units are pixels) with views in bare layer holders, as the
// game's view manager keeps them, and two inspectors: "steps" (two lines) and "clicks".
class DriverRunTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base class makes the engine, which the root, the counter and the inspectors below
        // need.
        test::EngineTest::SetUp();
        root_ = &engine::UiRoot::Create("UIRoot", {1080, 1920}, 0);
        counter_ = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
        engine::Inspectors& inspectors = *engine::Inspectors::Current();
        // Registered with the counter as owner. The text has two lines on purpose: the trace test
        // checks that they come out as one.
        inspectors_.push_back(inspectors.Register(*counter_, "steps", [c = counter_] {
            return "fixed steps " + std::to_string(c->steps) + "\nof the run\n";
        }));
        // The connections are kept in inspectors_ because dropping them unregisters the
        // inspectors, which the dump test relies on.
        inspectors_.push_back(inspectors.Register(scope_, "clicks", [this] { return Clicks(); }));
    }

    // Draws over what came before it: a later sibling.
    engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 pos = {}) {
        // A position counts from the parent's centre with y upwards. On the 1080x1920 screen {0,
        // -460} puts a box's centre at pixel (540, 500), since screen points count from the lower
        // left corner. The Image is what lets the box catch a finger.
        engine::GameObject* g = engine::GameObject::Create(name, &parent.GetTransform());
        engine::RectTransform& rt = engine::RectTransform::Of(*g);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        g->AddComponent<engine::Image>();
        return *g;
    }
    engine::GameObject& Layer(const char* name) {
        // A holder has no Image, so it catches no finger itself. Holders draw in the order they
        // are made, whatever their names, which decides which view covers which.
        engine::GameObject* g = engine::GameObject::Create(name, &root_->gameObject().GetTransform());
        engine::RectTransform::Of(*g).FillParent();
        return *g;
    }
    engine::Button& MakeButton(const char* name, engine::GameObject& parent, engine::Vector2 pos = {}) {
        auto* b = Box(name, parent, {200, 80}, pos).AddComponent<engine::Button>();
        // Clicks are noted by name in the order they arrive, so one dump of the list shows both
        // which buttons were hit and in what order.
        listeners_.push_back(b->OnClick().AddListener(*b, [this, name] { clicks_.push_back(name); }));
        return *b;
    }
    std::string Clicks() const {
        std::string out;
        for (auto& c : clicks_) out += (out.empty() ? "" : " ") + c;
        return "clicks: " + out;
    }

    // Runs the driver on the script (none when empty); the exit code. out_ and err_ hold what
    // it printed.
    int Drive(const std::string& script, app::Options options = {}) {
        // A script that does not parse never reaches the engine: LoadScript's code is returned and
        // no frame runs. Otherwise the result is Run's code.
        if (!script.empty()) options.script = WriteScript(script);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        int code;
        {
            // The driver's life ends with this block, before the files are read, so anything it
            // prints up to its end is in them.
            app::Driver driver(options, out, err);
            code = driver.LoadScript();
            if (code == 0) {
                driver.Attach(E());
                code = driver.Run();
            }
        }
        auto read = [](std::FILE* f) {
            std::string text;
            std::rewind(f);
            for (int ch; (ch = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(ch));
            std::fclose(f);
            return text;
        };
        out_ = read(out);
        err_ = read(err);
        return code;
    }

    engine::UiRoot* root_ = nullptr;
    StepCounter* counter_ = nullptr;
    engine::TaskScope scope_;
    std::vector<engine::Connection> inspectors_;
    std::vector<engine::Connection> listeners_;
    std::vector<std::string> clicks_;
    std::string out_, err_;
};

// A popup over the view: a finger on the covered button lands on the popup's pad.
TEST_F(DriverRunTest, PathTapsGoWhereAFingerWouldAndRefuseWhatIsCovered) {
    engine::GameObject& view = Box("View_Main", Layer("Overlay"), {1080, 1920});
    MakeButton("btn_Start", view);
    engine::GameObject& popup = Box("View_Popup", Layer("Default"), {1080, 1920});
    engine::GameObject& pad = Box("Pad", popup, {800, 800});
    engine::Button& close = MakeButton("close", pad, {0, -300});
    // A second listener on the same button: the one from MakeButton notes the click, and this one
    // hides the popup.
    listeners_.push_back(close.OnClick().AddListener(popup, [&popup] { popup.SetActive(false); }));

    EXPECT_EQ(Drive("wait 0.1\ntap View_Main/btn_Start\ndump clicks\n"), 2);
    EXPECT_NE(err_.find("line 2: tap View_Main/btn_Start: covered by View_Popup/Pad\n"), std::string::npos) << err_;
    EXPECT_EQ(out_, "") << "the run stops at the refused line";
    EXPECT_TRUE(clicks_.empty());
    struct Case {
        const char* line;
        const char* error;
    };
    // press and drag are refused in the same way as tap. The bare name btn_Start finds the same
    // button as its full path.
    const Case cases[] = {
        {"press View_Main/btn_Start 0.2", "line 1: press View_Main/btn_Start: covered by View_Popup/Pad\n"},
        {"drag btn_Start 10 0 0.2", "line 1: drag btn_Start: covered by View_Popup/Pad\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drive(c.line), 2) << c.line;
        EXPECT_NE(err_.find(c.error), std::string::npos) << c.line << "\n" << err_;
    }

    // Closing the popup first, by its own button, uncovers the one below.
    EXPECT_EQ(Drive("tap View_Popup/Pad/close\ntap View_Main/btn_Start\ndump clicks\n"), 0) << err_;
    // The refused lines before this left no clicks behind, so the list holds only these two, in
    // the script's order.
    EXPECT_EQ(out_, "clicks: close btn_Start\n");
}

TEST_F(DriverRunTest, TapAtReachesTheTopmostOfTwoOverlappingButtons) {
    engine::GameObject& view = Box("View_Main", Layer("Overlay"), {1080, 1920});
    // Buttons are 200 by 80, so these two share the strip from x 520 to 640, and both reach from y
    // 920 to 1000. Of the points tapped below, 560 lies in the shared strip and goes to front,
    // made later; 460 lies in back alone; (900, 100) misses both.
    MakeButton("back", view, {0, 0});     // x from 440 to 640
    MakeButton("front", view, {80, 0});   // x from 520 to 720, over back's centre
    EXPECT_EQ(Drive("tap-at 560 960\ntap-at 460 960\ntap-at 900 100\ndump clicks\n"), 0) << err_;
    EXPECT_EQ(out_, "clicks: front back\n") << "a tap beside the buttons clicks nothing";

    // A tap by path aims at the centre. That of back is x 540, inside front's 520 to 720, so the
    // tap is refused although part of back is free.
    EXPECT_EQ(Drive("tap back\n"), 2);
    EXPECT_NE(err_.find("tap back: covered by View_Main/front"), std::string::npos) << err_;
    // The screen's pixels run from 0 to 1079, so 1080 is the first one outside.
    EXPECT_EQ(Drive("tap-at 1080 10\n"), 2);
    EXPECT_NE(err_.find("line 1: tap-at 1080 10: off the 1080x1920 screen"), std::string::npos) << err_;
}

TEST_F(DriverRunTest, DragAtMovesASlider) {
    engine::GameObject& area = Box("slider", Box("View_Main", Layer("Overlay"), {1080, 1920}), {400, 40}, {0, -460});
    auto* slider = area.AddComponent<engine::Slider>();
    slider->SetFillRect(&engine::RectTransform::Of(Box("fill", area, {})));
    // The start at 1 differs from both results below, and a press at the centre alone would give
    // 0.5, so only a drag that moves can reach them.
    slider->SetValue(1);
    // From the slider's centre (540, 500) a quarter of its length to the left.
    EXPECT_EQ(Drive("drag-at 540 500 -100 0 0.3\nwait 0.1\n"), 0) << err_;
    // The slider is 400 long and spans x 340 to 740. The drag ends at 440, and (440 - 340) / 400 =
    // 0.25.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f) << "the moves reached it, not only the press";
    EXPECT_EQ(Drive("drag slider 100 0 0.3\n"), 0) << err_;
    // The drag by path starts at the centre again and ends at 640: (640 - 340) / 400 = 0.75.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
}

TEST_F(DriverRunTest, DumpPrintsAnInspectorAndAnUnknownOneStopsTheRun) {
    MakeButton("ok", Box("View_Main", Layer("Overlay"), {1080, 1920}));
    EXPECT_EQ(Drive("tap ok\ntap ok\ndump clicks\n"), 0) << err_;
    EXPECT_EQ(out_, "clicks: ok ok\n");

    EXPECT_EQ(Drive("dump clicks\ndump nothing\ndump clicks\n"), 2);
    EXPECT_EQ(out_, "clicks: ok ok\n");
    // The message lists the known names in alphabetical order, with the engine's own haptics and
    // time beside the test's two.
    EXPECT_NE(err_.find("line 2: no inspector 'nothing' registered (known: clicks, haptics, steps, time)"), std::string::npos) << err_;

    // Once its owner is gone an inspector is gone too.
    inspectors_.clear();
    EXPECT_EQ(Drive("dump clicks\n"), 2);
    EXPECT_NE(err_.find("no inspector 'clicks' registered (known: haptics, time)"), std::string::npos) << err_;

    // The engine's own: what the device was asked to vibrate.
    EXPECT_EQ(Drive("dump haptics\n"), 0) << err_;
    EXPECT_EQ(out_, "no vibration\n");
    E().GetDevice().Vibrate();
    // The device logs a pattern with its total length: 100 + 50 + 100 = 250 ms. The plain call
    // above it is logged as a buzz of 400 ms.
    E().GetDevice().VibratePattern({100, 50, 100});
    EXPECT_EQ(Drive("dump haptics\n"), 0) << err_;
    // The match begins at the unit, so the time printed before it is left open.
    EXPECT_NE(out_.find("s buzz 400ms\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("s pattern 100/50/100 250ms\n"), std::string::npos) << out_;
}

TEST_F(DriverRunTest, TraceWritesOneLinePerFixedStep) {
    const std::filesystem::path file = test::NewTempDir("fishing-trace") / "trace.txt";
    app::Options o;
    o.runFor = 1;  // 60 frames of 1/60 s: 50 fixed steps of 0.02 s
    o.traceInspector = "steps";
    o.traceFile = file;
    // Without a script the run has only runFor to end it.
    ASSERT_EQ(Drive("", o), 0) << err_;
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(counter_->steps, 50);
    ASSERT_EQ(lines.size(), 50u);
    // Each line is written as its step begins: the count of the steps before it.
    EXPECT_EQ(lines[0], "0 0.033 fixed steps 0 of the run");
    // The second field is the time of the frame the step ran in. After frame 1, at 0.017 s, no
    // step of 0.02 s is due; frame 2, at 0.033, runs the first and frame 3, at 0.050, the second.
    // The inspector's two lines are joined by a blank, which keeps the trace at one line per step.
    EXPECT_EQ(lines[1], "1 0.050 fixed steps 1 of the run");
    EXPECT_EQ(lines[49], "49 1.000 fixed steps 49 of the run");

    // Refused at the start, before the run and before the file is touched.
    struct Case {
        const char* inspector;
        std::filesystem::path file;
        const char* error;
    };
    // A device and a folder are refused for their kind, and a file in a folder that does not exist
    // because it cannot be made. The first case names the good trace file, so that its contents
    // can be checked afterwards.
    const Case cases[] = {
        {"nothing", file, "no inspector 'nothing' registered (known: clicks, haptics, steps, time)"},
        {"steps", "/dev/null", "--trace steps /dev/null: not a regular file"},
        {"steps", file.parent_path(), "not a regular file"},
        {"steps", file.parent_path() / "missing" / "trace.txt", "cannot write it"},
    };
    for (const Case& c : cases) {
        o.traceInspector = c.inspector;
        o.traceFile = c.file;
        // The counter grows with each fixed step, so an equal count after the call shows that the
        // refusal came before the run.
        const int before = counter_->steps;
        EXPECT_EQ(Drive("", o), 2) << c.file;
        EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
        EXPECT_EQ(counter_->steps, before) << "no frame ran";
    }
    std::ifstream again(file);
    // The 50 lines of the first run must still be there: the inspector's name is checked before
    // the file is opened for writing.
    size_t kept = 0;
    for (std::string line; std::getline(again, line);) ++kept;
    EXPECT_EQ(kept, 50u) << "the unknown inspector left the old trace alone";

    // An inspector whose owner goes during the run is never called again.
    engine::GameObject* fleeting = engine::GameObject::Create("Fleeting");
    auto* counter = fleeting->AddComponent<StepCounter>();
    // The component is the owner, so its end removes the inspector although this connection is
    // still held.
    engine::Connection held = engine::Inspectors::Current()->Register(
        *counter, "fleeting", [counter] { return std::to_string(counter->steps); });
    // Halfway through the run of one second, so the trace has lines from before and after the
    // object's end.
    engine::Destroy(fleeting, 0.5f);
    o.traceInspector = "fleeting";
    o.traceFile = file;
    ASSERT_EQ(Drive("", o), 0) << err_;
    std::ifstream gone(file);
    lines.clear();
    for (std::string line; std::getline(gone, line);) lines.push_back(line);
    // Still one line per step, and 50 rather than 100: the new trace replaces the old one.
    ASSERT_EQ(lines.size(), 50u);
    // Engine time goes on from the first run's 1.000 s, while the step number and the new counter
    // start at 0.
    EXPECT_EQ(lines.front(), "0 1.033 0");
    EXPECT_EQ(lines.back(), "49 2.000 (no inspector)");
    std::filesystem::remove_all(file.parent_path());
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
        {"action\v state login\f", true, ""},
        {"action", false, "action takes NAME"},
        {"key F12", true, ""},
        {"wait 86400", true, ""},
        // Every blank character is a blank: these lines are empty, not a word read from nothing.
        {"\v", true, ""},
        {"\f", true, ""},
        {" \t\v\f\r", true, ""},
        {"\v# comment", true, ""},
        {"\fwait\v0.5\r", true, ""},
        {"wait", false, "line 4: wait takes SECONDS"},
        {"wait -1", false, "wait takes SECONDS"},
        {"wait inf", false, "line 4: wait takes SECONDS, from 0 to 86400: wait inf"},
        {"wait nan", false, "wait takes SECONDS"},
        {"wait 1e12", false, "wait takes SECONDS"},
        {"wait 86400.5", false, "wait takes SECONDS"},
        {"wait 0x10", false, "wait takes SECONDS"},
        {"wait 1s", false, "wait takes SECONDS"},
        {"press loginBtn infinity", false, "press takes PATH SECONDS"},
        {"drag Pad 10 0", false, "drag takes PATH DX DY SECONDS"},
        {"drag Pad nan 0 1", false, "drag takes PATH DX DY SECONDS"},
        {"drag Pad 10 1e300 1", false, "drag takes PATH DX DY SECONDS"},
        {"drag Pad 10 0 1e12", false, "drag takes PATH DX DY SECONDS"},
        {"key Escap", false, "line 4: unknown key 'Escap'"},
        {"key F13", false, "unknown key 'F13'"},
        {"key", false, "key takes NAME"},
        {"dump steps", true, ""},
        {"dump steps now", false, "dump takes nothing or an inspector's NAME"},
        {"tap-at 540 960", true, ""},
        {"tap-at 0 100000", true, ""},
        {"drag-at 540 960 -100000 100000 86400", true, ""},
        {"tap-at 540", false, "tap-at takes X Y, screen pixels from 0 to 100000"},
        {"tap-at -1 960", false, "tap-at takes X Y"},
        {"tap-at 540 100001", false, "tap-at takes X Y"},
        {"tap-at nan 960", false, "tap-at takes X Y"},
        {"tap-at 540 960 1", false, "tap-at takes X Y"},
        {"drag-at 540 960 10 0", false, "drag-at takes X Y DX DY SECONDS"},
        {"drag-at 540 960 1e6 0 1", false, "drag-at takes X Y DX DY SECONDS"},
        {"drag-at 540 inf 10 0 1", false, "drag-at takes X Y DX DY SECONDS"},
        {"drag-at 540 960 10 0 -1", false, "drag-at takes X Y DX DY SECONDS"},
        {"autoplay 30", true, ""},
        {"autoplay 0", true, ""},
        {"autoplay", false, "autoplay takes SECONDS, from 0 to 86400"},
        {"autoplay inf", false, "autoplay takes SECONDS"},
        {"autoplay 86401", false, "autoplay takes SECONDS"},
        {"autoplay 30 40", false, "autoplay takes SECONDS"},
        {"fly away", false, "unknown command 'fly'"},
        {"\vfly\f", false, "unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so the first entry read below is this line's own command.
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
    std::vector<app::Command> out;
    std::string error;
    ASSERT_TRUE(app::ParseCommand("\fwait\v0.5\r", 1, out, error));
    // Form feed, vertical tab and carriage return separate words like a blank, so the line gives
    // one command with a clean 0.5.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, app::Command::Kind::Wait);
    EXPECT_DOUBLE_EQ(out[0].seconds, 0.5);
    ASSERT_TRUE(app::ParseCommand("drag-at 1 2 -3 4 5", 1, out, error));
    // The list still belongs to the call before, so the new command is taken from its end.
    const app::Command& d = out.back();
    EXPECT_EQ(d.kind, app::Command::Kind::DragAt);
    // Comparing arrays checks the five numbers and their order at once. Small whole numbers are
    // exact in float, so plain equality holds.
    EXPECT_EQ((std::array<float, 5>{d.x, d.y, d.dx, d.dy, static_cast<float>(d.seconds)}),
              (std::array<float, 5>{1, 2, -3, 4, 5}));
    // "tap " and 4096 letters make 4100 characters, over the limit. The whole message is compared,
    // so nothing of an earlier error may remain in it.
    EXPECT_FALSE(app::ParseCommand("tap " + std::string(app::kMaxLineLength, 'x'), 9, out, error));
    EXPECT_EQ(error, "line 9: longer than 4096 characters");
}

// A script runs only when it holds a command; every bad one stops before the game starts.
TEST(DriverExe, ScriptsWithoutCommandsOrNotFilesAreRefused) {
    // Serves two cases: as a path that is no regular file, and as the parent of a file that does
    // not exist.
    const std::filesystem::path folder = test::NewTempDir("fishing-script-dir");
    struct Case {
        std::string script;  // the --script argument
        int exitCode;
        const char* message;
    };
    // /dev/null would read as an empty script, but it is refused for its kind, with another
    // message than a file without commands. In the script with "wait inf" the good first line does
    // not help: the whole script is parsed before the game starts.
    const Case cases[] = {
        {WriteScript("").string(), 2, "has no command"},
        {WriteScript("# only a comment\n\n   \n").string(), 2, "has no command"},
        {"/dev/null", 2, "script /dev/null: not a regular file"},
        {folder.string(), 2, "not a regular file"},
        {(folder / "missing.txt").string(), 2, "cannot read it"},
        {WriteScript("wait 0.1\nwait inf\n").string(), 2, "line 2: wait takes SECONDS"},
        {WriteScript("wait nan\n").string(), 2, "line 1: wait takes SECONDS"},
        {WriteScript("wait 1e12\n").string(), 2, "line 1: wait takes SECONDS"},
        {WriteScript("key Nowhere\n").string(), 2, "line 1: unknown key 'Nowhere'"},
        // Lines of a vertical tab or a form feed are blank lines.
        {WriteScript("\v\n\f\nwait 0.1\n\v \f\nkey Escape\nquit\n").string(), 0, ""},
    };
    for (const Case& c : cases) {
        ExeRun r = Fishing("--scene Empty --script " + c.script);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << "\n" << r.out;
    }
    std::filesystem::remove_all(folder);
}

TEST(DriverExe, ConsoleTakesBlankLinesAndReportsBadOnesWithoutStopping) {
    ExeRun r = Fishing("--scene Sample --console",
                       "\v\n\f\n \v\f\t\nkey Nope\nwait inf\ndump nothing\ntap View_Sample/button_Ok\ndump");
    // Bad console lines are reported and skipped, where a bad script line would give 2. The end of
    // the input ends the run; a hang would show as 124.
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("console line 4: unknown key 'Nope'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("console line 5: wait takes SECONDS"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("line 6: no inspector 'nothing' registered"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text_Title"), std::string::npos) << "a last line without its newline still runs\n" << r.out;
}

TEST(DriverOptions, NumbersSeedsAndClocksAreCheckedWhole) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    // The whole word has to be a number: a sign, a blank at either end or a hexadecimal prefix
    // refuses a seed. 18446744073709551615 is the largest 64-bit value, and one more is refused
    // instead of wrapping to 0. Clock dates follow the calendar: 29 February passes in 2028, a
    // leap year, and not in 2026.
    const Case cases[] = {
        {{"--run-for", "2.5"}, ""},
        {{"--run-for", "86400"}, ""},
        {{"--run-for", "nan"}, "--run-for takes a number of seconds from 0 to 86400, not 'nan'"},
        {{"--run-for", "inf"}, "--run-for takes a number"},
        {{"--run-for", "1e308"}, "--run-for takes a number"},
        {{"--run-for", ""}, "--run-for takes a number"},
        {{"--run-for", "-1"}, "--run-for takes a number"},
        {{"--run-for", " 5"}, "--run-for takes a number"},
        {{"--seed", "0"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "+1"}, "--seed takes a whole number"},
        {{"--seed", " 1"}, "--seed takes a whole number"},
        {{"--seed", "1 "}, "--seed takes a whole number"},
        {{"--seed", ""}, "--seed takes a whole number"},
        {{"--seed", "0x10"}, "--seed takes a whole number"},
        {{"--clock", "2026-12-30T08:00:00Z"}, ""},
        {{"--clock", "2026-12-30 08:00:00"}, ""},
        {{"--clock", "2026-12-30"}, ""},
        {{"--clock", "2028-02-29T23:59:59Z"}, ""},
        {{"--clock", "2026-02-31T00:00:00Z"}, "--clock takes a time"},
        {{"--clock", "2026-02-29"}, "--clock takes a time"},
        {{"--clock", "2026-04-31"}, "--clock takes a time"},
        {{"--clock", "2026--1-30"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T-1:00:00Z"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T08:-5:00Z"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T24:00:00Z"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T08:00:60Z"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T08:00:00Z tomorrow"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T08:00:00.5Z"}, "--clock takes a time"},
        {{"--clock", "2026-12-30T08:00"}, "--clock takes a time"},
        {{"--clock", "0000-01-01"}, "--clock takes a time"},
        {{"--clock", " 2026-12-30"}, "--clock takes a time"},
        {{"--trace", "trip", "trace.txt"}, ""},
        {{"--trace", "trip"}, "--trace needs an inspector NAME and a FILE"},
        {{"--trace", "", "trace.txt"}, "--trace needs an inspector NAME and a FILE, not empty words"},
        {{"--trace", "trip", "a.txt", "--trace", "fish", "b.txt"}, "--trace is given once"},
    };
    for (const Case& c : cases) {
        // The first word takes the place of the program's name, as in a real argv.
        std::vector<std::string> words{"fishing"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must not grow or change from here until
        // the options are parsed.
        for (auto& w : words) argv.push_back(w.data());
        std::string error;
        auto o = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
        // Every case has at least two words, so the second can be read without a check.
        const std::string shown = c.args[0] + " '" + c.args[1] + "'";
        if (*c.error) {
            EXPECT_FALSE(o) << shown;
            EXPECT_NE(error.find(c.error), std::string::npos) << shown << " -> " << error;
        } else {
            EXPECT_TRUE(o) << shown << " -> " << error;
        }
    }
    // The largest value has to come back exactly, not merely be accepted.
    EXPECT_EQ(app::ParseUnsigned64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(app::ParseClock("2028-02-29T23:59:59Z")->ToString(), "2028-02-29 23:59:59");
    // The trailing Z has to give a time marked as UTC.
    EXPECT_EQ(app::ParseClock("2026-12-30T08:00:00Z")->Kind(), engine::DateTimeKind::Utc);
}

}  // namespace
