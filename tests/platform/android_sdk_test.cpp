// The Android bridge's channel login against the stand-in native side.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class AndroidLoginTest : public test::GameTest {
protected:
    AndroidSDKTool& Bridge(AndroidNativeStandIn::LoginAnswer answer) {
        AndroidNativeStandIn::Settings native;
        native.login = answer;
        AndroidNativeStandIn::Install(E(), native);
        return *AndroidSDKTool::Instance();
    }
    int LoginCalls() {
        int n = 0;
        for (auto& c : E().GetDevice().Native().Calls()) n += c.method == "Login";
        return n;
    }
};

TEST_F(AndroidLoginTest, ALoginAskedForWhileOneWaitsSharesItsAnswer) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Late);
    Task<bool> first = bridge.Login();
    E().RunFor(1);
    Task<bool> second = bridge.Login();
    EXPECT_FALSE(first.IsDone()) << "the second request does not fail the first";
    EXPECT_EQ(LoginCalls(), 1);
    ASSERT_TRUE(E().RunUntil([&] { return second.IsDone(); }, 10));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());

    // Answered: the next login asks the channel again.
    Task<bool> third = bridge.Login();
    EXPECT_EQ(LoginCalls(), 2);
    ASSERT_TRUE(E().RunUntil([&] { return third.IsDone(); }, 10));
    EXPECT_TRUE(third.Result());
}

TEST_F(AndroidLoginTest, ABridgeDestroyedBeforeTheAnswerCancelsItsLogins) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    Task<bool> pending = bridge.Login();
    bool resumed = false;
    [](Task<bool> login, bool& out) -> Task<> {
        try {
            co_await login;
        } catch (const TaskCanceled&) {
        }
        out = true;
    }(pending, resumed).Forget();
    E().RunFrames(3);
    EXPECT_FALSE(pending.IsDone());
    Destroy(&bridge.gameObject());
    E().RunFrames(3);
    EXPECT_TRUE(pending.IsCanceled()) << "an awaiter is never left waiting for a bridge that is gone";
    EXPECT_TRUE(resumed);
}

TEST_F(AndroidLoginTest, ALoginAnswerOverItsBoundsIsAFailedLogin) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    const std::pair<std::string, bool> answers[] = {
        {R"({"success":1,"userId":"u-1"})", true},
        {Str(R"({"success":1,"userId":")", std::string(AndroidSDKTool::MaxUserIdBytes + 1, 'u'), R"("})"), false},
        {Str(R"({"success":1,"userId":"u-2","pad":")", std::string(AndroidSDKTool::MaxMessageBytes, 'p'), R"("})"),
         false},
        {Str(R"({"success":1,"userId":"u-3","pad":)", deep, "}"), false},
    };
    for (const auto& [message, success] : answers) {
        SCOPED_TRACE(message.substr(0, 40));
        UserData::Instance().SetOpenId("before");
        Task<bool> login = bridge.Login();
        bridge.LoginCallBack(message);
        E().RunFrames(1);
        ASSERT_TRUE(login.IsDone());
        EXPECT_EQ(login.Result(), success);
        EXPECT_EQ(UserData::Instance().OpenId(), success ? "u-1" : "before");
    }
}

// The store's answer to a rating request: only one that says the player rated counts, and a
// request is answered once.
TEST_F(AndroidLoginTest, ARatingCountsOnlyWhenTheAnswerSaysRated) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Success);
    const std::pair<const char*, bool> answers[] = {{"1", true},          {"success", true}, {"{\"success\":1}", true},
                                                    {"0", false},         {"", false},       {"{\"success\":0}", false},
                                                    {"cancel", false},    {"{not json", false}};
    for (const auto& [answer, rated] : answers) {
        int ran = 0;
        E().GetDevice().Native().ClearCalls();
        bridge.GoRate([&ran] { ++ran; });
        ASSERT_FALSE(E().GetDevice().Native().Calls().empty());
        EXPECT_EQ(E().GetDevice().Native().Calls().back().method, "GoRate");
        EXPECT_TRUE(bridge.ReceiveMessage("RateCallBack", answer));
        EXPECT_EQ(ran, rated ? 1 : 0) << answer;
        bridge.RateCallBack("1");
        EXPECT_EQ(ran, rated ? 1 : 0) << "a second answer finds no request: " << answer;
    }
}

}  // namespace
