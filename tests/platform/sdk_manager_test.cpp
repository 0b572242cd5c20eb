// The SDK facade's routes over every build profile, the interstitial budget on the local clock,
// and the mini-game bridge behind it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "platform/AdQuayAggregate.h"
#include "platform/IOS_SDK.h"
#include "platform/KVConfig.h"
#include "platform/MiniGameADSDK.h"
#include "platform/MiniGameStandIn.h"
#include "platform/PlatformUtility.h"
#include "platform/SDKManager.h"
#include "tests/common/GameFixture.h"

using namespace engine;
using Answer = AndroidNativeStandIn::Answer;

namespace {

// Calls the static SDKManager facade under different build profiles and checks what the screens
// hear and which native calls go out. Android() prepares a scripted native side and a bridge with
// an empty call list, so CallsOf counts only what the test itself caused. Off Android the answers
// come from the iOS bridge, the mini-game bridge or the facade at once. Video gathers the answers
// to a request in an Answers record, which has to outlive the request.
class SDKManagerTest : public test::GameTest {
protected:
    void Android(Answer video = Answer::Success, Answer rate = Answer::Success) {
        E().GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Settings native;
        native.video = video;
        native.rate = rate;
        AndroidNativeStandIn::Install(E(), native);
        bridge_ = AndroidSDKTool::Instance();
        E().RunFrames(1);  // the package answer ("111": every switch on)
        // Drops the calls made during start-up, so the counts begin at zero.
        E().GetDevice().Native().ClearCalls();
    }
    int CallsOf(const std::string& method) {
        int n = 0;
        for (auto& c : E().GetDevice().Native().Calls()) n += c.method == method;
        return n;
    }
    // What one video request was answered, as the screens see it.
    struct Answers {
        // A list rather than a flag, so a second answer to the same request shows up as a second
        // entry.
        std::vector<bool> results;
        int noVideo = 0;
    };
    // The callbacks keep a reference to the record, so it must stay alive for as long as the
    // request can be answered.
    void Video(Answers& a) {
        SDKManager::ShowRewardedVideo(
            "placement", [&a](bool ok) { a.results.push_back(ok); }, [&a] { ++a.noVideo; });
    }
    // Null until Android() has run; the tests that do not call it must not use it.
    AndroidSDKTool* bridge_ = nullptr;
};

TEST_F(SDKManagerTest, EachProfileSetsExactlyItsOwnFlag) {
    // The flags stand in the order editor, iOS, Android, WebGL, mini-game, the same order as the
    // calls below, so each row holds a single true.
    const std::pair<BuildProfile, std::array<bool, 5>> cases[] = {
        {BuildProfile::Editor, {true, false, false, false, false}},
        {BuildProfile::IOS, {false, true, false, false, false}},
        {BuildProfile::Android, {false, false, true, false, false}},
        {BuildProfile::WebGL, {false, false, false, true, false}},
        {BuildProfile::MiniGame, {false, false, false, false, true}},
    };
    for (const auto& [profile, flags] : cases) {
        E().GetDevice().SetProfile(profile);
        EXPECT_EQ((std::array<bool, 5>{PlatformUtility::IsEditor(), PlatformUtility::IsIOS(),
                                       PlatformUtility::IsAndroid(), PlatformUtility::IsWebGL(),
                                       PlatformUtility::isWX()}),
                  flags)
            << BuildProfileName(profile);
    }
}

// The budget runs on the local clock from the facade's creation at T.
TEST_F(SDKManagerTest, InterstitialsKeepTheirBudgetOnTheLocalClock) {
    Android();
    // Read just before the facade is asked for, with no frame in between, so the times below can
    // be compared exactly.
    const DateTime t = E().GetWallClock().Now();
    SDKManager& facade = SDKManager::Instance();
    EXPECT_EQ(facade.插屏广告可播时间, t.AddMinutes(3));
    // How far the clock has been moved so far. The steps give minutes from T, while Advance takes
    // a difference: going from step 3 to step 5 moves it by 2 minutes.
    TimeSpan at;
    struct Step {
        double minute;
        bool showAD;
        int nativeCalls;  // "ShowInterstitial" so far
        int left;
        double next;  // minutes after T
    };
    // The budget starts at 5 with 3 minutes between ads. At 2:59 it is too early and nothing
    // changes; at 3 an ad plays, leaving 4 and the next at 6, so the request at 5 is refused. At 9
    // the switch is off: no native call is made, yet the budget still drops to 2 and the next time
    // moves to 12. After 15 nothing is left, so even at 600 no ad plays and the time stays at 18.
    const Step steps[] = {
        {2 + 59.0 / 60, true, 0, 5, 3}, {3, true, 1, 4, 6}, {5, true, 1, 4, 6},  {6, true, 2, 3, 9},
        {9, false, 2, 2, 12},           {12, true, 3, 1, 15}, {15, true, 4, 0, 18}, {600, true, 4, 0, 18},
    };
    for (const Step& s : steps) {
        E().GetWallClock().Advance(TimeSpan::FromMinutes(s.minute) - at);
        at = TimeSpan::FromMinutes(s.minute);
        bridge_->showAD = s.showAD;
        SDKManager::ShowInterstitial("placement");
        EXPECT_EQ(CallsOf("ShowInterstitial"), s.nativeCalls) << "T+" << s.minute;
        EXPECT_EQ(facade.插屏广告剩余次数, s.left) << "T+" << s.minute;
        EXPECT_EQ(facade.插屏广告可播时间, t.AddMinutes(s.next)) << "T+" << s.minute;
    }
}

// Android answers as the stand-in scripts it; a screen's callbacks run once, and only one
// request waits at a time.
TEST_F(SDKManagerTest, RewardedVideosOnAndroidAreAnsweredOnceEach) {
    struct Case {
        const char* name;
        Answer answer;
        std::optional<std::string> message;  // sent by hand after the request
        std::vector<bool> results;
        int noVideo;
    };
    const Case cases[] = {
        {"success", Answer::Success, {}, {true}, 0},
        {"success twice", Answer::Twice, {}, {true}, 0},
        {"empty body", Answer::Never, "{}", {false}, 0},
        {"failure", Answer::Fail, {}, {false}, 0},
        {"no video", Answer::NoVideo, {}, {}, 1},
        {"malformed", Answer::Malformed, {}, {false}, 0},
        {"late", Answer::Late, {}, {true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Android(c.answer);
        Answers a;
        Video(a);
        // Checked before any frame runs: the native call goes out within the request itself.
        EXPECT_EQ(CallsOf("ShowVideo"), 1);
        if (c.message) E().GetDevice().Native().SendMessage(bridge_->gameObject().Name(), "VideoCallback", *c.message);
        // Long enough for the late answer to arrive before the results are compared.
        E().RunFor(5);
        EXPECT_EQ(a.results, c.results);
        EXPECT_EQ(a.noVideo, c.noVideo);
        EXPECT_FALSE(bridge_->VideoWaiting());
        // A stray answer later pays nothing again.
        E().GetDevice().Native().SendMessage(bridge_->gameObject().Name(), "VideoCallback", R"({"success":1})");
        E().GetDevice().Native().SendMessage(bridge_->gameObject().Name(), "NoVideo", "");
        // The request is already closed, so both stray messages must be ignored; the results are
        // compared again after them.
        E().RunFrames(2);
        EXPECT_EQ(a.results, c.results);
        EXPECT_EQ(a.noVideo, c.noVideo);
    }
    EXPECT_TRUE(log_.Has("VideoSuccess"));
    EXPECT_TRUE(log_.Has("VideoFail"));
    EXPECT_TRUE(log_.Contains("VideoCallback with no video waiting: ignored"));
}

TEST_F(SDKManagerTest, ASecondVideoWhileOneWaitsGetsNoVideoAndTheFirstKeepsItsAnswer) {
    Android(Answer::Never);
    Answers first, second;
    Video(first);
    Video(second);
    EXPECT_EQ(second.noVideo, 1) << "at once";
    EXPECT_TRUE(second.results.empty());
    // The second request was turned away before it reached the native side.
    EXPECT_EQ(CallsOf("ShowVideo"), 1);
    E().GetDevice().Native().SendMessage(bridge_->gameObject().Name(), "VideoCallback", R"({"success":1})");
    E().RunFrames(1);
    EXPECT_EQ(first.results, std::vector<bool>{true});
    EXPECT_EQ(first.noVideo, 0);
    EXPECT_EQ(second.noVideo, 1);

    // Answered: the next request goes to the channel again, even from inside the answer.
    Answers third, fourth;
    // The callback of the third request makes the fourth. The bridge must therefore clear its
    // waiting state before it calls out, or the fourth would be told that there is no video.
    SDKManager::ShowRewardedVideo(
        "placement", [&](bool ok) { third.results.push_back(ok); Video(fourth); }, [&] { ++third.noVideo; });
    E().GetDevice().Native().SendMessage(bridge_->gameObject().Name(), "VideoCallback", R"({"success":0})");
    E().RunFrames(1);
    EXPECT_EQ(third.results, std::vector<bool>{false});
    EXPECT_EQ(fourth.noVideo, 0);
    EXPECT_TRUE(bridge_->VideoWaiting());
    // The first, third and fourth requests; the second never got this far.
    EXPECT_EQ(CallsOf("ShowVideo"), 3);
}

// Off Android a request the platform cannot serve is answered at once.
TEST_F(SDKManagerTest, RewardedVideosOffAndroid) {
    struct Case {
        BuildProfile profile;
        bool iosReady;
        std::vector<bool> results;
        int noVideo;
    };
    // The editor pays at once, and three rows are refused at once. The ready iOS row must come
    // last: it hears nothing yet and leaves its callback in the bridge for the checks after the
    // loop.
    const Case cases[] = {
        {BuildProfile::Editor, false, {true}, 0},  {BuildProfile::WebGL, false, {}, 1},
        {BuildProfile::MiniGame, false, {}, 1},    {BuildProfile::IOS, false, {}, 1},
        {BuildProfile::IOS, true, {}, 0},  // kept by the bridge until its video closes
    };
    // The run started as the editor, so the iOS bridge never started its aggregator: hand it one.
    IOS_SDK* bridge = IOS_SDK::Instance();
    ASSERT_TRUE(bridge);
    // Needed only when the bridge has no aggregator, as the ready case has to show its video
    // through one.
    if (!bridge->kvAdAggregate) bridge->kvAdAggregate = bridge->gameObject().AddComponent<AdQuay::Aggregate>();
    for (const Case& c : cases) {
        E().GetDevice().SetProfile(c.profile);
        if (c.profile == BuildProfile::IOS) bridge->isVideoReady = c.iosReady;
        Answers a;
        Video(a);
        EXPECT_EQ(a.results, c.results) << BuildProfileName(c.profile) << c.iosReady;
        EXPECT_EQ(a.noVideo, c.noVideo) << BuildProfileName(c.profile) << c.iosReady;
    }
    IOS_SDK* ios = bridge;
    ASSERT_TRUE(ios->onVideoFinish);
    Answers a;
    // Replaces the request kept from the last case, whose Answers record ended with the loop; only
    // after this may onVideoFinish be called.
    SDKManager::ShowRewardedVideo("placement", [&a](bool ok) { a.results.push_back(ok); }, [&a] { ++a.noVideo; });
    ios->onVideoFinish(false);
    EXPECT_EQ(a.results, std::vector<bool>{false}) << "the bridge's word is passed on";
    EXPECT_TRUE(E().GetDevice().Native().Calls().empty()) << "no Android call off Android";
}

TEST_F(SDKManagerTest, BannersFollowThePackageSwitchOnAndroidAndOnlyLogInTheEditor) {
    Android();
    SDKManager::ShowBanner("placement");
    SDKManager::CloseBanner();
    EXPECT_EQ(CallsOf("ShowBanner"), 1);
    EXPECT_EQ(CallsOf("HideBanner"), 1);
    // Handed straight to the bridge, so it takes effect without a frame. It replaces the "111" of
    // the start-up, and with it the ad switch is off.
    bridge_->ReceiveMessage("GetPackTypeCallBack", "110");
    SDKManager::ShowBanner("placement");
    SDKManager::CloseBanner();
    EXPECT_EQ(CallsOf("ShowBanner"), 1) << "a package without ads drops it";
    EXPECT_EQ(CallsOf("HideBanner"), 1);

    E().GetDevice().SetProfile(BuildProfile::Editor);
    log_.Clear();
    SDKManager::ShowBanner("placement");
    SDKManager::CloseBanner();
    SDKManager::ShowSplash();
    SDKManager::DisplaySKOverlay("app");
    SDKManager::DismissSKOverlay();
    EXPECT_TRUE(log_.Has("ShowBanner"));
    EXPECT_TRUE(log_.Has("CloseBanner"));
    // These are the ShowBanner and HideBanner from the Android part; the list was not cleared, so
    // the editor's five calls added none.
    EXPECT_EQ(E().GetDevice().Native().Calls().size(), 2u);
}

TEST_F(SDKManagerTest, TheRatingGoesThroughEachPlatformsBridge) {
    // A running total over all the platforms below: each part checks it against the count the part
    // before left.
    int rated = 0;
    auto rateOk = [&rated] { ++rated; };

    E().GetDevice().SetProfile(BuildProfile::Editor);
    SDKManager::GoRate(rateOk);
    EXPECT_EQ(rated, 1) << "at once in the editor";

    // The store is scripted to answer twice, and the total may still rise only from 1 to 2.
    Android(Answer::Success, Answer::Twice);
    SDKManager::GoRate(rateOk);
    EXPECT_EQ(CallsOf("GoRate"), 1);
    E().RunFrames(2);
    EXPECT_EQ(rated, 2) << "once, though the store answered twice";

    E().GetDevice().SetProfile(BuildProfile::MiniGame);
    SDKManager::GoRate(rateOk);
    EXPECT_EQ(rated, 2) << "the comment page answers in a later frame";
    E().RunFrames(2);
    EXPECT_EQ(rated, 3);
    EXPECT_TRUE(log_.Has("评论完"));
    // The platform keeps the callback: a second word from it calls it again.
    MiniGameADSDK* mini = MiniGameADSDK::Instance();
    // Unlike on Android, the callback is not dropped after its first use, so this message raises
    // the total to 4.
    E().GetDevice().Native().SendMessage(mini->gameObject().Name(), "GoRateCallBack", "");
    E().RunFrames(1);
    EXPECT_EQ(rated, 4);

    MiniGameStandIn::Install(E(), {MiniGameStandIn::RateAnswer::Never});
    SDKManager::GoRate(rateOk);
    E().RunFor(10);
    EXPECT_EQ(rated, 4) << "a page that never answers rates nothing";

    E().GetDevice().SetProfile(BuildProfile::IOS);
    SDKManager::GoRate(rateOk);
    // Fatal, because calling an empty std::function on the next line would throw.
    ASSERT_TRUE(IOS_SDK::Instance()->onRateSuccess);
    IOS_SDK::Instance()->onRateSuccess();
    EXPECT_EQ(rated, 5);
}

TEST_F(SDKManagerTest, TheMiniGameBridgeCompletesVideosOnlyInTheEditor) {
    E().GetDevice().SetProfile(BuildProfile::Editor);
    MiniGameADSDK* mini = MiniGameADSDK::Instance();
    int watched = 0, none = 0;
    mini->ShowRewardedVideo("p", [&] { ++watched; }, [&] { ++none; });
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(log_.Has("编辑器下调用 直接完成回调 p"));
    mini->ShowBanner("p");
    EXPECT_TRUE(log_.Has("编辑器下调用 ShowBanner p"));
    E().GetDevice().SetProfile(BuildProfile::MiniGame);
    // Under the real profile the same request goes to the second callback at once, and the count
    // of watched videos stays at 1.
    mini->ShowRewardedVideo("p", [&] { ++watched; }, [&] { ++none; });
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(none, 1);
    Task<bool> can = mini->CanRate();
    // The task has to be finished already, as no frame runs before its result is read.
    ASSERT_TRUE(can.IsDone());
    EXPECT_FALSE(can.Result());
}

TEST_F(SDKManagerTest, PlacementIdsComeFromTheSettingsOnly) {
    EXPECT_EQ(SDKManager::PlacementId("landing_sale"), "") << "none is built in";
    EXPECT_TRUE(log_.Contains("ad placement AdPlacement_landing_sale: not set"));
    // The setting's key is the placement name with "AdPlacement_" in front of it.
    E().GetSettings().SetString("AdPlacement_landing_sale", "a1b2c3d4e5f6a7b8c9d0e1");
    EXPECT_EQ(SDKManager::PlacementId("landing_sale"), "a1b2c3d4e5f6a7b8c9d0e1");
    // A value with a space and a line break is not accepted as an id, and the caller gets the same
    // empty text as for a missing one.
    E().GetSettings().SetString("AdPlacement_landing_sale", "bad id\n");
    EXPECT_EQ(SDKManager::PlacementId("landing_sale"), "");
}

}  // namespace
