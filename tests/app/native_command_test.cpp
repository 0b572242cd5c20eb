// Scripted runs that speak for the phone's native side with `native MESSAGE TEXT`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Driver.h"
#include "engine/device/Device.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "platform/KVConfig.h"
#include "platform/PlatformUtility.h"
#include "tests/common/GameFixture.h"

namespace {

TEST(NativeCommandExe, AndroidRunTakesThePackageAndTheOnlineParametersFromTheScript) {
    std::filesystem::path data = test::NewTempDir("fishing-native");
    // The shell's `timeout` ends a hung run after 60 seconds with a nonzero status, so the exit
    // check below fails instead of the test blocking. `2>&1` puts the error stream into the same
    // pipe, so both the searches and the failure message see it.
    std::string cmd = "timeout 60 " + std::string(FISHING_GAME_EXE) + " --data-dir " + data.string() +
                      " --seed 7 --clock 2026-12-30T08:00:00Z --profile android --script " + FISHING_TEST_DIR +
                      "/app/scripts/native_android.txt < /dev/null 2>&1";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf{};
    // Reads until `fread` returns 0 at end of stream, so the child can't stall on a full pipe
    // before `pclose` waits for it.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    int status = ::pclose(p);
    // Removed ahead of the assertions, which may return early, so a failed run leaves no folder
    // behind.
    std::filesystem::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // Each text is looked for on its own, so their order in the output is not checked, and every
    // missing one is reported in a single run.
    for (const char* line : {"GetPackType 110: showRealName true showPay true showAD false", "KVVersion:1.0.0",
                             "KVConfig.antiAddiction: off", "EvaluationNumEveryDay: not a whole number",
                             "ShowGift_ShowShop:true"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST(NativeCommandParse, TheTextIsTheRestOfTheLine) {
    std::vector<app::Command> out;
    std::string error;
    // The two spaces before the message and the two after the text are dropped, while the space
    // inside the JSON stays.
    ASSERT_TRUE(app::ParseCommand("native  VideoCallback {\"success\": 1}  ", 1, out, error)) << error;
    // A tab separates as well as a space, and a message without text is accepted. The command is
    // appended to the same vector, hence two entries below.
    ASSERT_TRUE(app::ParseCommand("native\tNoVideo", 2, out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, app::Command::Kind::Native);
    EXPECT_EQ(out[0].path, "VideoCallback");
    EXPECT_EQ(out[0].text, "{\"success\": 1}");
    EXPECT_EQ(out[1].path, "NoVideo");
    EXPECT_EQ(out[1].text, "");
    EXPECT_FALSE(app::ParseCommand("native", 3, out, error));
    EXPECT_NE(error.find("native takes MESSAGE"), std::string::npos) << error;
}

class NativeCommandRunTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlatformUtility::SetDevelopmentBuild(true);  // for `action`
    }
    // Runs the script with the driver attached before the bridge registers its action.
    int Drive(const std::string& script) {
        std::filesystem::path file = test::NewTempDir("fishing-native") / "s.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before `LoadScript` opens it.
        std::ofstream(file, std::ios::binary) << script;
        app::Options options;
        options.script = file;
        std::FILE* sink = std::tmpfile();
        app::Driver driver(options, sink, sink);
        int code = driver.LoadScript();
        // A script that fails to load skips the run, but its code is still returned after the
        // cleanup.
        if (code == 0) {
            driver.Attach(E());
            AndroidSDKTool::Instance();
            code = driver.Run();
        }
        std::fclose(sink);
        std::filesystem::remove_all(file.parent_path());
        return code;
    }
};

TEST_F(NativeCommandRunTest, TheRatingActionAsksTheStoreAndTheScriptedAnswerCompletesIt) {
    AndroidNativeStandIn::Settings native;
    native.rate = AndroidNativeStandIn::Answer::Never;
    AndroidNativeStandIn::Install(E(), native);
    ASSERT_EQ(Drive("action 评价\nwait 0.5\nnative RateCallBack x\nwait 0.5\n"), 0) << log_.Dump();
    int asked = log_.IndexOf("call gorate");
    int answered = log_.IndexOf("success");
    ASSERT_GE(asked, 0) << log_.Dump();
    // `IndexOf` gives -1 for a missing line, so an absent "success" fails here too, as `asked` is
    // at least 0.
    EXPECT_GT(answered, asked) << log_.Dump();
}

TEST_F(NativeCommandRunTest, VideoAnswersComeFromTheScript) {
    AndroidNativeStandIn::Settings native;
    native.video = AndroidNativeStandIn::Answer::Never;
    AndroidNativeStandIn::Install(E(), native);
    std::vector<bool> results;
    // The request is already pending when the script starts. `results` is captured by reference
    // and gets one entry per callback, so two paid answers would leave {true, true}.
    AndroidSDKTool::Instance()->ShowVideo([&](bool ok) { results.push_back(ok); }, [] {});
    ASSERT_EQ(Drive("native VideoCallback {\"success\":1}\nnative VideoCallback {\"success\":1}\nwait 0.5\n"), 0);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the repeated answer pays nothing";
}

}  // namespace
