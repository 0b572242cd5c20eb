// The iOS bridge against scripted aggregator and maker-SDK messages: start-up, the rewarded
// video's routes, the online parameters, the network answer and the rating flag.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "platform/IOS_SDK.h"
#include "platform/KVConfig.h"
#include "platform/SDKManager.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

// Drives the iOS bridge by sending text messages to its game object by name, as the native side
// would, then reads the bridge's fields, the log, KVConfig or UserData. SetUp puts the bridge, its
// KVTools and its AdQuay::Aggregate on one object, so one address serves the messages of all
// three. Send runs a frame after each message, and the checks that follow look at the state after
// that frame. Params first stores the online values in the tools and then announces them, as the
// bridge reads them only once told.
class IosSdkTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set before the components are added, so the bridge starts as it does in an iOS build.
        E().GetDevice().SetProfile(BuildProfile::IOS);
        GameObject* g = GameObject::Create("IOS_SDK");
        tools_ = g->AddComponent<KVTools>();
        ad_ = g->AddComponent<AdQuay::Aggregate>();
        sdk_ = g->AddComponent<IOS_SDK>();
        // Both wrappers are assigned before the frame below, so Start finds them in place. The
        // bridge that has to look for them itself is covered in the start-up test.
        sdk_->kvAdAggregate = ad_;
        sdk_->kvTools = tools_;
        E().RunFrames(1);  // Start
    }
    // Messages are addressed by object name, so this name must stay the one given to Create in
    // SetUp.
    void Send(const char* method, const std::string& text = "") {
        E().GetDevice().Native().SendMessage("IOS_SDK", method, text);
        E().RunFrames(1);
    }
    // Online parameters as the maker SDK would answer them, then its message.
    void Params(std::map<std::string, std::string> params) {
        // The message carries only "ok", not the values, so they have to be in the tools before it
        // is sent.
        tools_->SetNativeParams(std::move(params));
        Send("GetParamBack", "ok");
    }

    KVTools* tools_ = nullptr;
    AdQuay::Aggregate* ad_ = nullptr;
    IOS_SDK* sdk_ = nullptr;
};

TEST_F(IosSdkTest, StartUpWarnsLogsTheVersionAndTakesTheKeysFromTheSettingsOnly) {
    EXPECT_TRUE(log_.Has("正在初始化KVSDK")) << log_.Dump();
    EXPECT_TRUE(log_.Has("version: " + E().GetDevice().AppVersion())) << log_.Dump();
    EXPECT_TRUE(sdk_->isShowBanner);
    EXPECT_EQ(sdk_->KvKey(), "") << "no built-in key";
    EXPECT_TRUE(log_.Contains("no maker SDK key set"));

    // A bridge made without its template finds its wrappers itself and answers the same.
    E().GetSettings().SetString(IOS_SDK::KvKeySetting, "0123456789abcdef0123456789abcdef");
    // The first bridge is gone, and a frame has passed, before the second one is made, so the
    // answers below come from the new one.
    Destroy(&sdk_->gameObject());
    E().RunFrames(1);
    // Only IOS_SDK is added here, without KVTools or an aggregate; the frame after it lets Start
    // fill both pointers and take the key stored above. The object has another name, so Send
    // cannot reach it and the message below is addressed by hand.
    IOS_SDK* bare = GameObject::Create("bare")->AddComponent<IOS_SDK>();
    E().RunFrames(1);
    EXPECT_EQ(bare->KvKey(), "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(bare->kvAdAggregate && bare->kvTools);
    E().GetDevice().Native().SendMessage("bare", "OnVideoLoadSuccess", "视频");
    E().RunFrames(1);
    EXPECT_TRUE(bare->isVideoReady);
}

TEST_F(IosSdkTest, VideoRoutes) {
    struct Route {
        const char* name;
        std::vector<const char*> messages;  // after the video zone has loaded and the request
        bool ready;                          // the zone loaded before the request
        const char* answers;                 // what the callbacks heard
    };
    // Only a completion while a loaded video is pending pays. In the first row the load message
    // sets the ready flag, the completion and the close give one "true ", and the repeated close
    // adds nothing. In the "not loaded" row the request is refused at once with "noVideo ", and
    // the completion and close that follow must not add to it.
    const Route routes[] = {
        {"complete then close", {"OnVideoComplete", "OnVideoClose", "OnVideoClose"}, true, "true "},
        {"close alone", {"OnVideoClose"}, true, ""},
        {"skip", {"OnVideoSkip", "OnVideoClose"}, true, ""},
        {"not loaded", {"OnVideoComplete", "OnVideoClose"}, false, "noVideo "},
        {"load failed", {}, false, "noVideo "},
    };
    // The routes share one bridge, so each begins with a load message that sets the ready flag
    // either way and ends by checking that nothing is left for the next.
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        log_.Clear();
        Send(r.ready ? "OnVideoLoadSuccess" : "OnVideoLoadError", "视频");
        EXPECT_EQ(sdk_->isVideoReady, r.ready);
        // The callbacks hold a reference to this string, which ends with the iteration; the bridge
        // must therefore have let go of them by then.
        std::string heard;
        sdk_->ShowVideo([&](bool ok) { heard += ok ? "true " : "false "; }, [&] { heard += "noVideo "; });
        for (const char* m : r.messages) Send(m, "视频");
        EXPECT_EQ(heard, r.answers);
        EXPECT_FALSE(sdk_->onVideoFinish) << "no callback is kept once answered or refused";
        // A flag still up here would carry one route's completion into the next.
        EXPECT_FALSE(sdk_->videoShowSuccess);
    }
    // The skip tells the player why there is no reward.
    log_.Clear();
    // No request is made here: the text must come from the skip message alone.
    Send("OnVideoLoadSuccess", "视频");
    Send("OnVideoSkip", "视频");
    EXPECT_TRUE(log_.Has(LocalizationManager::Instance().GetStrByIdNew(IOS_SDK::VideoSkippedText))) << log_.Dump();
}

TEST_F(IosSdkTest, EachRequestReplacesThePendingOneAndTheShopSwitchRefuses) {
    Send("OnVideoLoadSuccess", "视频");
    std::string heard;
    sdk_->ShowVideo([&](bool) { heard += "first "; });
    // Asked while the first is unanswered: the first callback is dropped without a word, and the
    // single completion answers only this one.
    sdk_->ShowVideo([&](bool) { heard += "second "; });
    Send("OnVideoComplete", "视频");
    Send("OnVideoClose", "视频");
    EXPECT_EQ(heard, "second ");

    // The switch is read where the build shows it: a web build with the shop off.
    heard.clear();
    // The video is loaded first, so the refusal below can come only from the shop switch.
    Send("OnVideoLoadSuccess", "视频");
    sdk_->ShowVideo([&](bool) { heard += "pending "; });
    // Changed only after the iOS request was accepted, so the refusal meets a bridge that already
    // holds a callback and has to drop that one too.
    E().GetDevice().SetProfile(BuildProfile::WebGL);
    KVConfig::Instance().ShowGift_ShowShop = false;
    sdk_->ShowVideo([&](bool) { heard += "kept "; }, [&] { heard += "noVideo "; });
    EXPECT_FALSE(sdk_->onVideoFinish) << "a refused request keeps no callback, nor the one before it";
    // Neither "pending " nor "kept " may be heard now; the text stays at the "noVideo " of the
    // refusal.
    Send("OnVideoComplete", "视频");
    Send("OnVideoClose", "视频");
    EXPECT_EQ(heard, "noVideo ");
}

TEST_F(IosSdkTest, OnlineParametersApplyKeyByKey) {
    const std::string version = E().GetDevice().AppVersion();
    KVConfig& config = KVConfig::Instance();
    // The limit has to start on, or the check after the first message would not show a change.
    ASSERT_TRUE(config.AntiAddiction());

    // A bad number drops no key after it.
    Params({{"KVVersion", version}, {"EvaluationNumEveryDay", "4x"}, {"promoteFormActive", "1"},
            {"promotePropEachWin", "7"}});
    // A KVVersion equal to the app's own version turns the limit off.
    EXPECT_FALSE(config.AntiAddiction());
    // "4x" is taken by its leading digits, giving 4, and the log names the key.
    EXPECT_EQ(config.EvaluationNumEveryDay, 4);
    EXPECT_TRUE(config.promoteFormActive);
    EXPECT_EQ(config.promotePropEachWin, 7);
    EXPECT_TRUE(log_.Contains("\"EvaluationNumEveryDay\" is not a whole number")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("the minors' limit is now off")) << "a change of the switch is logged";

    // Only a well-formed version moves the minors' limit.
    struct Case {
        const char* kvVersion;
        bool limitAfter;
    };
    // The order matters, as each case starts from the state the one before left. The limit is off
    // at first and the four ill-formed versions leave it off; "9.9.9" is well formed but not the
    // app's version, so it turns the limit on; "" and "x" then leave it on.
    const Case cases[] = {{"", false}, {"1.0.0 ", false}, {"abc", false}, {"1..0", false}, {"9.9.9", true},
                          {"", true},  {"x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kvVersion);
        Params({{"KVVersion", c.kvVersion}});
        EXPECT_EQ(config.AntiAddiction(), c.limitAfter);
    }
    Params({{"KVVersion", version}, {"EvaluationNumEveryDay", "2"}, {"promotePropEachWin", "-"}});
    EXPECT_FALSE(config.AntiAddiction());
    EXPECT_EQ(config.EvaluationNumEveryDay, 2);
    // "-" holds no digit at all, so the 7 from the first message stays, while "2" replaces the
    // earlier 4.
    EXPECT_EQ(config.promotePropEachWin, 7);

    // The promotion link is only ever an https address.
    UserData& user = UserData::Instance();
    const std::string before = user.ToPromoteURL();
    // Two wrong schemes, an https address with no host and one with a space in it: each leaves the
    // stored link as it was.
    for (const char* bad : {"http://promo.example/x", "javascript:alert(1)", "https://", "https:// x"}) {
        Params({{"webchange", bad}});
        EXPECT_EQ(user.ToPromoteURL(), before) << bad;
    }
    Params({{"webchange", "https://promo.example/app"}});
    EXPECT_EQ(user.ToPromoteURL(), "https://promo.example/app");
}

TEST_F(IosSdkTest, NetworkFollowsTheDevicesReachability) {
    struct Case {
        NetworkReachability reach;
        bool networking;
        const char* kind;
        const char* line;
    };
    const Case cases[] = {
        {NetworkReachability::ViaLocalAreaNetwork, true, "wifi", "当前为Wifi网络"},
        {NetworkReachability::ViaCarrierDataNetwork, true, "mobile", "当前为运行商网络（2g、3g、4g）"},
        {NetworkReachability::NotReachable, false, "", "没有连接网络"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // No frame runs after this, so the answer has to follow the device at the moment of the
        // call.
        E().GetDevice().SetReachability(c.reach);
        EXPECT_EQ(sdk_->IsNetworking(), c.networking);
        EXPECT_TRUE(log_.Has(c.line));
        EXPECT_EQ(sdk_->NetWork(), c.kind);
    }
}

TEST_F(IosSdkTest, EvaluatedIsTheSettingAboveZeroAndFeedbackReachesItsCallback) {
    EXPECT_FALSE(IOS_SDK::Evaluated());
    E().GetSettings().SetInt(IOS_SDK::EvaluatedKey, 3);
    EXPECT_TRUE(IOS_SDK::Evaluated());
    IOS_SDK::SetEvaluated(false);
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(E().GetSettings().GetInt(IOS_SDK::EvaluatedKey, -1), 0);
    EXPECT_FALSE(IOS_SDK::Evaluated());

    int fed = 0;
    // The callback is given to the bridge, but the answer arrives as a KVTools message, so the
    // bridge has to have linked the two.
    sdk_->FeedBack([&] { ++fed; });
    Send("OnFeedBackSuccess", "ignored");
    EXPECT_EQ(fed, 1) << "the maker SDK's feedback answer reaches the bridge's callback";
}

// The facade's rating on iOS goes through the bridge and the maker's tools; the store's answer
// comes back once, however often the message repeats.
TEST_F(IosSdkTest, ARatingAskedThroughTheFacadeIsReportedOnce) {
    int rated = 0;
    SDKManager::GoRate([&] { ++rated; });
    Send("RateBlock");
    Send("RateBlock");
    EXPECT_EQ(rated, 1);
    // The callback is released with the first answer, which is why the second RateBlock finds
    // nothing to call.
    EXPECT_FALSE(sdk_->onRateSuccess);
}

}  // namespace
