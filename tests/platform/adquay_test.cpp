// The ad-aggregation wrapper's messages and its test panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdQuayAggregate.h"
#include "platform/AdQuayExample.h"
#include "platform/IOS_SDK.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

// Plays the native ad library by sending text messages to a scene object and checks what comes out
// the other end. A message goes to the aggregate by object name and method, the aggregate turns it
// into an event, and the listeners are the test's own lambdas, the iOS bridge or the example
// panel. The panel tests add a status line and buttons on top of the same aggregate. Timing is
// game time, moved on by hand.
class AdQuayTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Native messages find their receiver by object name, so "Aggregate" here must match the
        // name used in Send.
        ad_ = GameObject::Create("Aggregate")->AddComponent<AdQuay::Aggregate>();
    }
    // The message is handed over when a frame runs, so the frame here lets callers check results
    // straight after Send.
    void Send(const char* method, const std::string& text = "") {
        E().GetDevice().Native().SendMessage("Aggregate", method, text);
        E().RunFrames(1);
    }
    AdQuay::Aggregate* ad_ = nullptr;
};

TEST_F(AdQuayTest, ErrorMessagesSplitIntoZoneAndError) {
    std::string heard;
    Connection c = ad_->VideoLoadErrorCallback.AddListener(*ad_, [&](const std::string& zone, const std::string& error) {
        heard += "[" + zone + "|" + error + "]";
    });
    // The text before the first comma is the zone and the text up to the next comma is the error.
    // So "视频,no fill,code 3" gives "no fill" and drops the rest, no comma gives an empty error,
    // and ",late" gives an empty zone; the event is raised in all four cases.
    Send("OnVideoLoadError", "视频,timeout");
    Send("OnVideoLoadError", "视频");
    Send("OnVideoLoadError", "视频,no fill,code 3");
    Send("OnVideoLoadError", ",late");
    EXPECT_EQ(heard, "[视频|timeout][视频|][视频|no fill][|late]");

    // Each handler raises its own event; the video display keeps its one spelling.
    std::string shown;
    // Both listeners append to one string, so the comparison also shows that each ran once and in
    // the order sent.
    Connection d = ad_->VideolDisplayCallback.AddListener(*ad_, [&](const std::string& zone) { shown += zone; });
    Connection r = ad_->LoadRemoteConfigSuccessCallback.AddListener(*ad_, [&] { shown += "+config"; });
    Send("OnVideolDisplay", "视频");
    Send("OnLoadRemoteConfigSucccess");
    EXPECT_EQ(shown, "视频+config");
    EXPECT_FALSE(ad_->PresentVideo("视频"));
    EXPECT_FALSE(ad_->IsVideoAvaliable("视频")) << "only the editor pretends a video is there";
}

TEST_F(AdQuayTest, AnErrorWithoutACommaStillClearsTheBridgesReadiness) {
    E().GetDevice().SetProfile(BuildProfile::IOS);
    IOS_SDK* sdk = ad_->gameObject().AddComponent<IOS_SDK>();
    // Linked before the first frame, so the bridge already has its aggregate when that frame runs.
    sdk->kvAdAggregate = ad_;
    E().RunFrames(1);
    Send("OnVideoLoadSuccess", "视频");
    ASSERT_TRUE(sdk->isVideoReady);
    // Without a comma the error part is empty, yet the event must still go out, or the bridge
    // would keep reporting a video that failed to load.
    Send("OnVideoLoadError", "视频");
    EXPECT_FALSE(sdk->isVideoReady);
}

class AdQuayPanelTest : public AdQuayTest {
protected:
    // Builds the panel by hand in place of a loaded scene. Every reference is filled in before the
    // frame at the end, so the panel's first frame finds its aggregate, text and buttons.
    void SetUp() override {
        AdQuayTest::SetUp();
        GameObject* panel = GameObject::Create("Panel");
        example_ = panel->AddComponent<AdQuay::Example>();
        example_->kvAd = ad_;
        example_->outputText = GameObject::Create("output", &panel->GetTransform())->AddComponent<Text>();
        auto button = [&](const char* name) {
            return GameObject::Create(name, &panel->GetTransform())->AddComponent<Button>();
        };
        example_->showBannerButton = button("showBanner");
        example_->hideBannerButton = button("hideBanner");
        example_->showInterstitialButton = button("showInterstitial");
        example_->showVideoButton = button("showVideo");
        E().RunFrames(1);
    }
    std::string Output() { return example_->outputText->GetText(); }
    AdQuay::Example* example_ = nullptr;
};

TEST_F(AdQuayPanelTest, EventsWriteTheStatusLineAndLoadsEnableTheButtons) {
    EXPECT_FALSE(example_->hideBannerButton->Interactable());
    EXPECT_FALSE(example_->showInterstitialButton->Interactable());
    EXPECT_FALSE(example_->showVideoButton->Interactable());
    EXPECT_TRUE(example_->showBannerButton->Interactable());
    struct Step {
        const char* method;
        const char* text;
        const char* line;
    };
    // The steps run in order on one panel, so button states add up over the table. The load
    // successes switch buttons on, and the later video display switches the video button off
    // again.
    const Step steps[] = {
        {"OnLoadRemoteConfigSucccess", "", "聚合配置获取成功"},
        {"OnBannerLoadSuccess", "banner", "获取banner广告成功"},
        {"OnVideoLoadSuccess", "视频", "获取视频广告成功"},
        {"OnInterstitialLoadSuccess", "插屏", "获取插屏广告成功"},
        {"OnVideolDisplay", "视频", "视频广告正在展示"},
        {"OnVideoClick", "视频", "视频广告展示被点击"},
        {"OnVideoComplete", "视频", "视频广告展示完成"},
        {"OnVideoSkip", "视频", "视频广告展示被跳过"},
        {"OnSplashClose", "splash", "splash广告被关闭"},
    };
    for (const Step& s : steps) {
        Send(s.method, s.text);
        EXPECT_EQ(Output(), s.line) << s.method;
    }
    EXPECT_TRUE(example_->hideBannerButton->Interactable());
    EXPECT_TRUE(example_->showInterstitialButton->Interactable());
    EXPECT_FALSE(example_->showVideoButton->Interactable()) << "a video on show cannot be shown again";
}

// Each failed load starts a 30-second wait in game time, after which the panel asks again and the
// status line changes to the loading text. That line is how the test sees the retry.
TEST_F(AdQuayPanelTest, AFailedLoadIsAskedForAgainAfterThirtySecondsOfGameTime) {
    Send("OnVideoLoadSuccess", "视频");
    ASSERT_TRUE(example_->showVideoButton->Interactable());
    Send("OnVideoLoadError", "视频,timeout");
    EXPECT_EQ(Output(), "获取视频广告失败");
    EXPECT_FALSE(example_->showVideoButton->Interactable());

    // A paused game holds the retry.
    Time::SetTimeScale(0);
    // 40 seconds is longer than the wait, so a timer running on real time would have fired here.
    E().RunFor(40);
    EXPECT_EQ(Output(), "获取视频广告失败");
    Time::SetTimeScale(1);
    // 29.5 seconds after the pause the retry is still due; one more second brings the total to
    // 30.5 and passes the limit.
    E().RunFor(29.5);
    EXPECT_EQ(Output(), "获取视频广告失败");
    E().RunFor(1);
    EXPECT_EQ(Output(), "正在获取视频广告");

    // A panel that goes away takes its retry with it.
    Send("OnBannerLoadError", "banner");
    // The banner error has just started a wait. Running 31 seconds past the panel's end would let
    // a leftover timer touch a destroyed object; reaching the last line is the whole check.
    // example_ must not be used after this.
    Destroy(&example_->gameObject());
    E().RunFor(31);
    SUCCEED();
}

}  // namespace
