// The maker SDK tools: native messages to callbacks, the second-review answer, the request
// stubs and the feedback log file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "platform/KVTools.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

// Sends native messages by name to an object that holds only KVTools, and checks which callback
// each one runs and what the direct calls return without a native SDK. The address used by Send
// must match the name given to Create in SetUp. The feedback log is compared byte by byte through
// ReadBytes.
class KVToolsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        tools_ = GameObject::Create("KVTools")->AddComponent<KVTools>();
    }
    void Send(const char* method, const std::string& text = "") {
        E().GetDevice().Native().SendMessage("KVTools", method, text);
        E().RunFrames(1);
    }
    static std::string ReadBytes(const std::filesystem::path& p) {
        // Binary mode keeps the CR LF pairs as they are on disk; text mode would turn them into a
        // bare line feed on Windows.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    KVTools* tools_ = nullptr;
};

TEST_F(KVToolsTest, MessagesReachTheirCallbacks) {
    std::string heard;
    // Each callback made here appends its own label to one shared string, so the final comparison
    // proves both the pairing of message and callback and that each ran once.
    auto note = [&heard](const char* what) { return [&heard, what] { heard += std::string(what) + " "; }; };
    auto noteText = [&heard](const char* what) {
        return [&heard, what](const std::string& t) { heard += std::string(what) + "(" + t + ") "; };
    };
    tools_->kOnGetParamBack = noteText("param");
    tools_->kOnGetParamError = noteText("paramError");
    tools_->kOnGetAdGift = noteText("gift");
    tools_->kOnRateBlock = note("rate");
    tools_->kOnRateTipOkBlock = note("tipOk");
    tools_->kOnRateTipCancelBlock = note("tipCancel");
    tools_->kOnBigPicOpen = note("picOpen");
    tools_->kOnBigPicClose = note("picClose");
    tools_->kOnFeedBackSuccess = note("feedback");
    for (const char* m : {"GetParamBack", "GetParamError", "GetAdGift"}) Send(m, "x");
    for (const char* m : {"RateBlock", "RateTipOkBlock", "RateTipCancelBlock", "BigPicOpen", "BigPicClose"}) Send(m);
    // This message carries a text, but its callback takes none, so the text must not show up in
    // the result.
    Send("OnFeedBackSuccess", "ignored");
    EXPECT_EQ(heard, "param(x) paramError(x) gift(x) rate tipOk tipCancel picOpen picClose feedback ");

    // Without callbacks a message is still handled, and nothing runs.
    tools_->kOnRateBlock = nullptr;
    log_.Clear();
    Send("RateBlock");
    EXPECT_FALSE(log_.Contains("not handled")) << log_.Dump();
}

TEST_F(KVToolsTest, SecondReviewAnswersAreTrueOrFalseInAnyCase) {
    std::string heard;
    Connection c = tools_->kCheckSecondReviewStatusCallback.AddListener(*tools_, [&](bool b) { heard += b ? "T" : "F"; });
    // The first four answers give T, F, T, F. The others add nothing, and "True " shows that the
    // text is not trimmed before it is compared.
    for (const char* answer : {"True", "FALSE", "true", "fAlSe", "yes", "", "1", "True "}) Send("OnSecondReviewCallback", answer);
    EXPECT_EQ(heard, "TFTF") << "any other text calls nothing";

    // Starts as true, so the false below can only have been written by the callback, and before
    // the call returns, as no frame runs.
    bool answered = true;
    tools_->CheckSecondReviewStatus([&](bool b) { answered = b; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(tools_->GetParamOf("KVVersion"), "") << "no native SDK: no online parameter";
    EXPECT_FALSE(tools_->IsCanRate());
    EXPECT_FALSE(tools_->AllowShowSKOverlay());
    // Written straight into the map: a key that is present gives its value, and a missing one
    // gives an empty text.
    tools_->_params["a"] = "b";
    EXPECT_EQ(tools_->GetParamOfWebgl("a"), "b");
    EXPECT_EQ(tools_->GetParamOfWebgl("c"), "");
}

TEST_F(KVToolsTest, TheFeedbackLogReplacesTheFileWithLinesJoinedByCrLf) {
    // The list is still empty, yet the file is created.
    std::filesystem::path path = tools_->SaveFeedBackLog();
    EXPECT_EQ(path, E().GetDevice().DataDir() / "FeedBackLog.log");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ReadBytes(path), "") << "an empty list gives an empty file";

    // Three entries need two separators. The last entry is empty, so the file ends with the second
    // CR LF; nothing is written after the last entry itself.
    tools_->ReportLogList = {"第一行", "two", ""};
    tools_->SaveFeedBackLog();
    EXPECT_EQ(ReadBytes(path), "第一行\r\ntwo\r\n");
    // Shorter than the text before it, so any bytes left from the old file would show.
    tools_->ReportLogList = {"one"};
    tools_->SaveFeedBackLog();
    EXPECT_EQ(ReadBytes(path), "one") << "the old file is replaced, not appended to";

    // A failure reaches the caller.
    std::filesystem::remove(path);
    // A directory in the file's place cannot be opened for writing, which forces the failure.
    std::filesystem::create_directory(path);
    EXPECT_THROW(tools_->SaveFeedBackLog(), std::runtime_error);
}

}  // namespace
