// The Android bridge against the stand-in native side: login, switches, parameters, rating.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tasks/TaskScope.h"
#include "framework/DebugAction.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "platform/KVConfig.h"
#include "platform/PlatformUtility.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class AndroidLoginTest : public test::GameTest {
protected:
    // Instance() creates the bridge, and creation already calls the native side, so Install must
    // come first. The reference is good only until the bridge's object is destroyed.
    AndroidSDKTool& Bridge(AndroidNativeStandIn::LoginAnswer answer) {
        AndroidNativeStandIn::Settings native;
        native.login = answer;
        AndroidNativeStandIn::Install(E(), native);
        return *AndroidSDKTool::Instance();
    }
    // Counts login requests in the whole record, so the numbers in a test add up from its start.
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
    // The second request joined the waiting one: both tasks are open but only one call went out.
    EXPECT_EQ(LoginCalls(), 1);
    ASSERT_TRUE(E().RunUntil([&] { return second.IsDone(); }, 10));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());

    // Answered: the next login asks the channel again.
    Task<bool> third = bridge.Login();
    // Checked before any answer arrives: the count goes to 2 as soon as Login is called, so the
    // finished login was not reused.
    EXPECT_EQ(LoginCalls(), 2);
    ASSERT_TRUE(E().RunUntil([&] { return third.IsDone(); }, 10));
    EXPECT_TRUE(third.Result());
}

TEST_F(AndroidLoginTest, ABridgeDestroyedBeforeTheAnswerCancelsItsLogins) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    Task<bool> pending = bridge.Login();
    bool resumed = false;
    // The lambda captures nothing because its closure is gone after this statement while the
    // coroutine is still suspended. The task and the flag are passed as parameters, which live in
    // the coroutine's frame; the flag is a reference, so resumed must outlive it.
    [](Task<bool> login, bool& out) -> Task<> {
        try {
            co_await login;
        } catch (const TaskCanceled&) {
        }
        // Placed after the catch, so it is set whether the login ended normally or was cancelled.
        // It stays false only if the awaiter was never resumed.
        out = true;
    }(pending, resumed).Forget();
    E().RunFrames(3);
    EXPECT_FALSE(pending.IsDone());
    // The bridge reference is not used past this point; only the task, which outlives the object,
    // is asked how it ended.
    Destroy(&bridge.gameObject());
    E().RunFrames(3);
    EXPECT_TRUE(pending.IsCanceled()) << "an awaiter is never left waiting for a bridge that is gone";
    EXPECT_TRUE(resumed);
}

TEST_F(AndroidLoginTest, ALoginAnswerOverItsBoundsIsAFailedLogin) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    // 65 nested arrays, well formed but very deep. The fourth case carries a good id and is
    // refused for its depth alone.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // Each failing case breaks one bound and is otherwise a valid success: an id one byte too
    // long, padding that alone fills the whole message limit, and nesting. The id must be left out
    // of the player data even where it is fine by itself, as with u-2 and u-3.
    const std::pair<std::string, bool> answers[] = {
        {R"({"success":1,"userId":"u-1"})", true},
        {Str(R"({"success":1,"userId":")", std::string(AndroidSDKTool::MaxUserIdBytes + 1, 'u'), R"("})"), false},
        {Str(R"({"success":1,"userId":"u-2","pad":")", std::string(AndroidSDKTool::MaxMessageBytes, 'p'), R"("})"),
         false},
        {Str(R"({"success":1,"userId":"u-3","pad":)", deep, "}"), false},
    };
    for (const auto& [message, success] : answers) {
        SCOPED_TRACE(message.substr(0, 40));
        // Reset in every round; otherwise "u-1" from the first case would still be there when the
        // later ones expect "before".
        UserData::Instance().SetOpenId("before");
        Task<bool> login = bridge.Login();
        bridge.LoginCallBack(message);
        E().RunFrames(1);
        ASSERT_TRUE(login.IsDone());
        EXPECT_EQ(login.Result(), success);
        EXPECT_EQ(UserData::Instance().OpenId(), success ? "u-1" : "before");
    }
}

// The store's answer is the rating: its text is not read. A request is answered once.
TEST_F(AndroidLoginTest, ARatingRunsItsCallbackOnceWhateverTheAnswerSays) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Success);
    for (const char* answer : {"1", "x", "", "{not json"}) {
        int ran = 0;
        log_.Clear();
        // Log and calls are cleared per round so that the checks below cannot be met by an earlier
        // round's entries.
        E().GetDevice().Native().ClearCalls();
        bridge.GoRate([&ran] { ++ran; });
        // Guards the back() call below, which is undefined on an empty list.
        ASSERT_FALSE(E().GetDevice().Native().Calls().empty());
        EXPECT_EQ(E().GetDevice().Native().Calls().back().method, "GoRate");
        EXPECT_TRUE(log_.Has("call gorate"));
        EXPECT_TRUE(bridge.ReceiveMessage("RateCallBack", answer));
        EXPECT_TRUE(log_.Has("success")) << answer;
        EXPECT_EQ(ran, 1) << answer;
        // The first answer used up the stored callback, so a repeated one finds nothing to run and
        // the count stays at 1.
        bridge.RateCallBack("1");
        EXPECT_EQ(ran, 1) << "a second answer finds no request: " << answer;
    }
}

TEST_F(AndroidLoginTest, ALoginWithoutAnAnswerFailsAtItsTimeLimitAndALateAnswerChangesNothing) {
    E().GetSettings().SetInt(AndroidSDKTool::LoginTimeLimitKey, 5);
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    UserData::Instance().SetOpenId("before");
    Task<bool> login = bridge.Login();
    // The limit is read from the settings, 5 seconds here. At 4.9 the login is still open; at 5.1
    // it has ended as a failure, not as a cancellation.
    E().RunFor(4.9);
    EXPECT_FALSE(login.IsDone());
    E().RunFor(0.2);
    ASSERT_TRUE(login.IsDone());
    EXPECT_FALSE(login.Result());
    EXPECT_TRUE(log_.Contains("loginFail: the channel did not answer within 5 s")) << log_.Dump();

    // The timed-out login is already finished, so an answer now must not change the player's id.
    bridge.LoginCallBack(R"({"success":1,"userId":"late-one"})");
    EXPECT_EQ(UserData::Instance().OpenId(), "before") << "no login waits for it";

    // The next login has its own limit: the first one's timer does not end it.
    E().GetSettings().DeleteKey(AndroidSDKTool::LoginTimeLimitKey);
    EXPECT_DOUBLE_EQ(bridge.LoginTimeLimitSeconds(), 30);
    Task<bool> next = bridge.Login();
    // 29 seconds is far past the old 5-second limit but inside the default 30; two more make 31
    // and end the login.
    E().RunFor(29);
    EXPECT_FALSE(next.IsDone());
    E().RunFor(2);
    ASSERT_TRUE(next.IsDone());
    EXPECT_FALSE(next.Result());

    // Negative, zero, not-a-number and absurdly large limits all fall back to 30, so a bad setting
    // can neither fail every login at once nor leave one waiting without end.
    for (float bad : {-1.f, 0.f, NAN, 1e9f}) {
        E().GetSettings().SetFloat(AndroidSDKTool::LoginTimeLimitKey, bad);
        EXPECT_DOUBLE_EQ(bridge.LoginTimeLimitSeconds(), 30) << bad;
    }
}

TEST_F(AndroidLoginTest, ASuccessWithoutAUserIdIsAFailedLoginAndNoIdIsLoggedWhole) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    UserData::Instance().SetOpenId("before");
    // An empty id, a missing id and an id that is a number instead of text. No frame runs before
    // the check, because the callback finishes the login directly.
    for (const char* body : {R"({"success":1,"userId":""})", R"({"success":1})", R"({"success":1,"userId":7})"}) {
        Task<bool> login = bridge.Login();
        bridge.LoginCallBack(body);
        ASSERT_TRUE(login.IsDone());
        EXPECT_FALSE(login.Result()) << body;
        EXPECT_EQ(UserData::Instance().OpenId(), "before") << body;
    }
    Task<bool> login = bridge.Login();
    bridge.LoginCallBack(R"({"success":1,"userId":"secret-open-id"})");
    // The login must succeed first; the log check after it would prove little if the id had been
    // refused.
    EXPECT_TRUE(login.Result());
    EXPECT_FALSE(log_.Contains("secret-open-id")) << log_.Dump();
}

// The channel's package code sets the three switches; only the known codes do.
TEST_F(AndroidLoginTest, PackCodesSetTheSwitches) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    struct Case {
        const char* code;
        bool realName, pay, ad;
    };
    // The codes are not three independent digits: 101 gives the same switches as 110. One bridge
    // takes all rows in turn, so each row starts from what the previous one left; the empty code
    // and 0000 follow 000 and find everything off.
    const Case cases[] = {{"011", false, true, true}, {"110", true, true, false}, {"101", true, true, false},
                          {"111", true, true, true},  {"000", false, false, false}, {"", false, false, false},
                          {"0000", false, false, false}, {"010", false, true, false}};
    for (const Case& c : cases) {
        EXPECT_TRUE(bridge.ReceiveMessage("GetPackTypeCallBack", c.code));
        EXPECT_EQ((std::array<bool, 3>{bridge.showRealName, bridge.showPay, bridge.showAD}),
                  (std::array<bool, 3>{c.realName, c.pay, c.ad}))
            << "code '" << c.code << "'";
    }
    EXPECT_TRUE(log_.Has("GetPackType 110: showRealName true showPay true showAD false")) << log_.Dump();
}

// Each online parameter applies alone: a bad one keeps its default and the rest still apply.
TEST_F(AndroidLoginTest, OnlineParametersApplyKeyByKey) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Never);
    // A KVVersion equal to this turns anti-addiction off, and a different well-formed one such as
    // 2.3.1 turns it on.
    const std::string same = E().GetDevice().AppVersion();  // the version the game was shipped as
    struct Case {
        std::string body;
        bool antiAddiction;
        int32_t evaluations;
        bool shop;
    };
    // The rows share one config, so order matters. Without success 1 nothing applies, even with a
    // matching version. The third row turns anti-addiction off, and the empty, malformed and
    // numeric versions after it leave it off. Once the count is 7, then -1, an overflowing number
    // and 2.5 keep it at 7, not at the initial 4, while ShowGift_ShowShop in the same message
    // still applies. The cut-off JSON at the end changes nothing.
    const Case cases[] = {
        {R"({"success":0,"KVVersion":")" + same + R"(","ShowGift_ShowShop":"1"})", true, 4, false},
        {R"({"KVVersion":")" + same + R"("})", true, 4, false},
        {R"({"success":1,"KVVersion":")" + same + R"("})", false, 4, false},
        {R"({"success":1,"KVVersion":""})", false, 4, false},
        {R"({"success":1,"KVVersion":"1.0.0; drop"})", false, 4, false},
        {R"({"success":1,"KVVersion":9})", false, 4, false},
        {R"({"success":1,"KVVersion":"2.3.1"})", true, 4, false},
        {R"({"success":1,"EvaluationNumEveryDay":"x","ShowGift_ShowShop":"1"})", true, 4, true},
        {R"({"success":1,"EvaluationNumEveryDay":"7","ShowGift_ShowShop":"0"})", true, 7, false},
        {R"({"success":1,"EvaluationNumEveryDay":"-1"})", true, 7, false},
        {R"({"success":1,"EvaluationNumEveryDay":"99999999999"})", true, 7, false},
        {R"({"success":1,"EvaluationNumEveryDay":"2.5","ShowGift_ShowShop":"1"})", true, 7, true},
        {R"({"success":1,)", true, 7, true},
    };
    KVConfig& config = KVConfig::Instance();
    // The first rows expect no change, which means something only if the switch starts out on.
    ASSERT_TRUE(config.AntiAddiction());
    for (const Case& c : cases) {
        EXPECT_TRUE(bridge.ReceiveMessage("InitOnlineParamCallBack", c.body));
        EXPECT_EQ(config.AntiAddiction(), c.antiAddiction) << c.body;
        EXPECT_EQ(config.EvaluationNumEveryDay, c.evaluations) << c.body;
        EXPECT_EQ(config.ShowGift_ShowShop, c.shop) << c.body;
    }
    EXPECT_TRUE(log_.Has("KVVersion:" + same));
    EXPECT_TRUE(log_.Has("KVConfig.antiAddiction: off"));
    EXPECT_TRUE(log_.Has("KVConfig.antiAddiction: on"));
    EXPECT_FALSE(log_.Contains("drop")) << "a malformed value is not echoed";

    bridge.ReceiveMessage("InitOnlineParamCallBack", R"({"success":1,"promoteFormActive":"1","promotePropEachWin":"5"})");
    EXPECT_TRUE(config.promoteFormActive);
    EXPECT_EQ(config.promotePropEachWin, 5);
}

// Created on Android, the bridge asks for its package and its online parameters, and offers
// the rating as a developer action.
TEST_F(AndroidLoginTest, StartAsksForThePackageAndTheParametersAndOffersTheRatingAction) {
    // Creating the bridge announces the action, so the development flag and the listener have to
    // be in place before Instance() below.
    PlatformUtility::SetDevelopmentBuild(true);
    std::map<std::string, std::function<void()>> actions;
    engine::TaskScope owner;
    engine::Connection c = DebugAction::AddActionEvent().AddListener(
        owner, [&](const std::string& name, std::function<void()> action) { actions[name] = std::move(action); });
    AndroidNativeStandIn::Settings native;
    native.packType = "011";
    native.onlineParams = R"({"success":1,"EvaluationNumEveryDay":"2"})";
    AndroidNativeStandIn::Install(E(), native);
    AndroidSDKTool& bridge = *AndroidSDKTool::Instance();
    const auto& calls = E().GetDevice().Native().Calls();
    // Counted before any frame runs: both requests are made during creation, and their answers
    // have not been delivered yet.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "GetPackType");
    // The arguments are the return address: the object's name and the method the native side must
    // send its answer to. Renaming either without the other loses the answer.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{bridge.gameObject().Name(), "GetPackTypeCallBack"}));
    EXPECT_EQ(calls[1].method, "InitParams");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{bridge.gameObject().Name(), "InitOnlineParamCallBack"}));
    E().RunFrames(2);
    // Package code 011 has the first switch off, so this shows that the answer arrived within the
    // two frames.
    EXPECT_FALSE(bridge.showRealName);
    EXPECT_EQ(KVConfig::Instance().EvaluationNumEveryDay, 2);

    ASSERT_TRUE(actions.count("评价"));
    // The action asks for a rating with no callback to run; the answer must still be accepted and
    // logged.
    actions["评价"]();
    EXPECT_EQ(E().GetDevice().Native().Calls().back().method, "GoRate");
    E().RunFrames(2);
    EXPECT_TRUE(log_.Has("success")) << "answered without a callback: " << log_.Dump();
}

TEST_F(AndroidLoginTest, OffAndroidTheBridgeCallsNothingNative) {
    // Set before the bridge is created, so the requests it makes at creation are covered by the
    // empty call list at the end.
    E().GetDevice().SetProfile(BuildProfile::IOS);
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Success);
    bridge.ShowBanner();
    bridge.ShowInterstitial();
    bridge.GoRate(nullptr);
    int noVideo = 0;
    // With no native side to ask, the no-video callback runs at once and the result callback must
    // not run at all.
    bridge.ShowVideo([](bool) { ADD_FAILURE() << "no answer comes off Android"; }, [&] { ++noVideo; });
    EXPECT_EQ(noVideo, 1);
    EXPECT_EQ(bridge.getTopOffset(), "");
    EXPECT_TRUE(E().GetDevice().Native().Calls().empty());
}

TEST_F(AndroidLoginTest, LogoutRaisesTheEvent) {
    AndroidSDKTool& bridge = Bridge(AndroidNativeStandIn::LoginAnswer::Success);
    int raised = 0;
    engine::TaskScope owner;
    engine::Connection c = bridge.onLogOutEvent.AddListener(owner, [&] { ++raised; });
    // Sent by object name as the native side would; the event is raised once the next frame
    // delivers the message.
    E().GetDevice().Native().SendMessage(bridge.gameObject().Name(), "OnLogout", "");
    E().RunFrames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log_.Has("OnLogout"));
}

}  // namespace
