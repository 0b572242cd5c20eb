/*
 * Checks the simulated device and the channel to its native side, mostly by reading back what they
 * record. The device tests share a fixture that gives each one its own data folder and captures
 * the log, since refusals and fallbacks show up there as warnings. Persistence is tested by
 * building several devices in turn over the same folder. The channel tests need no folder: a call
 * reaches the native side at once, while its answers wait in a queue until Drain hands them over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class DeviceTest : public ::testing::Test {
protected:
    // `dir` is only named here, not created, so a test can see the device create it. It is a
    // `data` child of the random folder, which leaves room beside it for a second install.
    DeviceTest() {
        Log::SetConsoleEnabled(false);
        dir = fs::temp_directory_path() /
              ("device_test_" + std::to_string(std::random_device{}()) + "/data");
    }
    ~DeviceTest() override {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor. Removing the parent also takes any sibling of `data` that a test made.
        std::error_code ignored;
        fs::remove_all(dir.parent_path(), ignored);
        Log::SetConsoleEnabled(true);
    }

    // The whole buffer is copied, line end included, so tests can check the trailing newline. A
    // file that cannot be opened reads as an empty string.
    std::string ReadIdFile() const {
        std::ifstream in(dir / "device_id");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    LogCapture log;
};

TEST_F(DeviceTest, DefaultsAndDataFolder) {
    Device device(dir);
    EXPECT_TRUE(fs::is_directory(dir)) << "the data folder is created when missing";
    EXPECT_EQ(device.DataDir(), dir);
    EXPECT_EQ(device.Profile(), BuildProfile::Android);
    EXPECT_EQ(device.SystemLanguage(), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(device.DeviceModel(), "Desktop");
    EXPECT_EQ(device.Screen().name, "phone");
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST(BuildProfileTest, NamesRoundTripAndUnknownIsRejected) {
    for (BuildProfile profile : {BuildProfile::Editor, BuildProfile::Android, BuildProfile::IOS,
                                 BuildProfile::WebGL, BuildProfile::MiniGame}) {
        EXPECT_EQ(ParseBuildProfile(BuildProfileName(profile)), profile)
            << BuildProfileName(profile);
    }
    EXPECT_EQ(BuildProfileName(BuildProfile::MiniGame), "minigame");
    EXPECT_EQ(ParseBuildProfile("WebGL"), BuildProfile::WebGL) << "parsing ignores case";
    EXPECT_EQ(ParseBuildProfile("web gl"), std::nullopt);
    EXPECT_EQ(ParseBuildProfile(""), std::nullopt);
}

TEST_F(DeviceTest, UniqueIdIsStableAcrossRuns) {
    std::string first;
    {
        // The block ends this device before the next one is built, so the later one can't get the
        // id from this object and has to read it from the folder.
        Device device(dir);
        first = device.DeviceUniqueId();
        EXPECT_EQ(device.DeviceUniqueId(), first);
    }
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(ReadIdFile(), first + "\n");

    Device later(dir);
    EXPECT_EQ(later.DeviceUniqueId(), first) << "a later run reads the kept id";

    Device elsewhere(dir.parent_path() / "other");
    EXPECT_NE(elsewhere.DeviceUniqueId(), first) << "a new install gets a new id";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
}

TEST_F(DeviceTest, GarbledIdFileIsReplacedWithWarning) {
    // Besides empty and plain text, these are 31 and 34 digits, 32 digits in upper case, and 32
    // characters with a NUL in the middle. The last one needs its explicit length, because a
    // string built from a plain literal would stop at the NUL. Its literal is split so that the
    // digits after `\0` are not read as part of an octal escape.
    const std::string garbled[] = {
        "", "not an id", "0123456789abcdef0123456789abcde",  // one short
        "0123456789abcdef0123456789abcdefff", "0123456789ABCDEF0123456789ABCDEF",
        std::string("0123456789abcdef\0" "123456789abcdef", 32)};
    for (const std::string& content : garbled) {
        fs::create_directories(dir);
        { std::ofstream(dir / "device_id", std::ios::binary) << content; }
        // The folder and the capture are shared by the rounds, so the log is emptied for the count
        // of one warning to belong to this content.
        log.Clear();
        Device device(dir);
        std::string id = device.DeviceUniqueId();
        EXPECT_EQ(id.size(), 32u) << "content: " << content;
        EXPECT_NE(id, content);
        EXPECT_EQ(ReadIdFile(), id + "\n") << "the new id replaces the bad file";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "content: " << content << "\n" << log.Dump();
        EXPECT_TRUE(log.Contains("device id file garbled")) << log.Dump();
        EXPECT_EQ(Device(dir).DeviceUniqueId(), id) << "the replacement sticks";
    }
}

TEST_F(DeviceTest, OpenUrlIsRecordedButLaunchedOnlyWhenAllowedAndWeb) {
    Device device(dir);
    std::vector<std::string> launched;
    // The opener stands in for the real launch, so no browser starts, and returning true reports
    // success.
    device.SetUrlOpener([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });

    device.OpenURL("https://example.com/a");
    EXPECT_TRUE(launched.empty()) << "opening is off by default";

    device.SetAllowOpenUrl(true);
    device.OpenURL("http://example.com/b");
    device.OpenURL("HTTPS://example.com/c");
    device.OpenURL("file:///etc/passwd");
    device.OpenURL("javascript:alert(1)");
    // This begins with `http` but is another scheme, so matching that prefix alone would not be
    // enough.
    device.OpenURL("httpx://example.com");

    EXPECT_EQ(device.OpenedUrls(),
              (std::vector<std::string>{"https://example.com/a", "http://example.com/b",
                                        "HTTPS://example.com/c", "file:///etc/passwd",
                                        "javascript:alert(1)", "httpx://example.com"}));
    EXPECT_EQ(launched,
              (std::vector<std::string>{"http://example.com/b", "HTTPS://example.com/c"}));
    // The three are the file, javascript and httpx urls. The first url, held back while opening
    // was off, is recorded without a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "one per refused url\n" << log.Dump();
}

TEST_F(DeviceTest, FailedLaunchIsLogged) {
    Device device(dir);
    device.SetAllowOpenUrl(true);
    device.SetUrlOpener([](const std::string&) { return false; });
    device.OpenURL("https://example.com");
    EXPECT_TRUE(log.Has("open url failed: https://example.com")) << log.Dump();
}

TEST_F(DeviceTest, ScreenPresets) {
    Device device(dir);
    EXPECT_TRUE(device.SetScreen("notched"));
    const ScreenProfile& notched = device.Screen();
    EXPECT_EQ(notched.width, 1125);
    EXPECT_EQ(notched.height, 2436);
    EXPECT_FLOAT_EQ(notched.dpi, 458.0f);
    EXPECT_EQ(notched.safeInsets.top, 132);
    EXPECT_EQ(notched.safeInsets.bottom, 102);
    EXPECT_EQ(notched.safeInsets.left + notched.safeInsets.right, 0);

    EXPECT_TRUE(device.SetScreen("tablet"));
    EXPECT_EQ(device.Screen().width, 1536);

    // A refused name still changes the screen: it goes from tablet to phone rather than staying on
    // tablet, so false does not mean that nothing happened.
    EXPECT_FALSE(device.SetScreen("watch"));
    EXPECT_EQ(device.Screen().name, "phone") << "unknown preset falls back to phone";
    EXPECT_EQ(device.Screen().width, 1080);
    EXPECT_EQ(device.Screen().safeInsets.top, 0);
    EXPECT_TRUE(log.Contains("unknown screen preset 'watch'")) << log.Dump();
}

TEST(NativeChannelTest, RoundTripDeliversAnswersInOrder) {
    NativeChannel channel;
    // This runs inside `Call`, but `SendMessage` only queues. Two calls with two answers each
    // therefore leave four messages pending.
    channel.SetNativeSide([&](const NativeCall& call) {
        // The stand-in answers twice, the second time echoing the arguments.
        channel.SendMessage("Pay", "OnStarted", call.method);
        std::string joined;
        // Every argument is followed by a semicolon, so the two of Purchase give `gold_100;6;` and
        // Restore, which has none, gives an empty text.
        for (const auto& arg : call.args) joined += arg + ";";
        channel.SendMessage("Pay", "OnResult", joined);
    });
    channel.Call("Purchase", {"gold_100", "6"});
    channel.Call("Restore");
    EXPECT_EQ(channel.PendingCount(), 4) << "answers wait for Drain";

    std::vector<std::string> delivered;
    channel.Drain([&](const NativeMessage& message) {
        delivered.push_back(message.objectName + "." + message.methodName + "(" + message.text + ")");
    });
    EXPECT_EQ(delivered, (std::vector<std::string>{
                             "Pay.OnStarted(Purchase)", "Pay.OnResult(gold_100;6;)",
                             "Pay.OnStarted(Restore)", "Pay.OnResult()"}));
    EXPECT_EQ(channel.PendingCount(), 0);

    ASSERT_EQ(channel.Calls().size(), 2u);
    EXPECT_EQ(channel.Calls()[0].method, "Purchase");
    EXPECT_EQ(channel.Calls()[0].args, (std::vector<std::string>{"gold_100", "6"}));
    EXPECT_EQ(channel.Calls()[1].method, "Restore");
    EXPECT_TRUE(channel.Calls()[1].args.empty());
}

TEST(NativeChannelTest, MessagesSentWhileDrainingWaitForTheNextDrain) {
    NativeChannel channel;
    channel.SendMessage("A", "Ping", "1");
    int deliveries = 0;
    // Each delivery queues an answer one higher: the first Drain delivers 1 and leaves 2 waiting,
    // the second delivers 2.
    auto deliver = [&](const NativeMessage& message) {
        ++deliveries;
        channel.SendMessage(message.objectName, message.methodName,
                            std::to_string(std::stoi(message.text) + 1));
    };
    channel.Drain(deliver);
    EXPECT_EQ(deliveries, 1) << "a message answering a message must not loop within one Drain";
    EXPECT_EQ(channel.PendingCount(), 1);
    channel.Drain(deliver);
    EXPECT_EQ(deliveries, 2);
}

// Three calls name two methods, so there are two warnings while all three calls are recorded. With
// no fixture here, the test mutes the console and restores it itself.
TEST(NativeChannelTest, CallsWithoutNativeSideAreRecordedAndWarnedOncePerMethod) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    NativeChannel channel;
    channel.Call("Login", {"wechat"});
    channel.Call("Login", {"qq"});
    channel.Call("Share");
    EXPECT_EQ(channel.Calls().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Dump();
    EXPECT_TRUE(log.Has("native call without a native side: Login")) << log.Dump();
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
