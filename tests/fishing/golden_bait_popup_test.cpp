// The golden-bait popup: a watched video sets the uses to 5, calls the screen back and closes;
// a failed or missing video says so and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Text.h"
#include "fishing/黄金鱼饵领取弹窗.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/SDKManager.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr const char* kConfirm = "黄金鱼饵领取弹窗/bg/确定按钮";

// Each test gets a fresh popup, a placeholder screen and 2 uses left. claimed_ counts the calls
// back into that screen.
class GoldenBaitPopupTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Editor);  // videos are answered at once, watched
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        // The placement id is stored under the key the popup's placement name leads to, and
        // Reported() looks for the same id, so reports of other placements are not counted.
        E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + 黄金鱼饵领取弹窗::kPlacement,
                                    "goldenbait0000000000ab");
        GameObject* made = E().GetAssets().Instantiate("黄金鱼饵领取弹窗", &root_->gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        popup_ = made->GetComponent<黄金鱼饵领取弹窗>();
        ASSERT_NE(popup_, nullptr);
        screen_ = GameObject::Create("View_Game");
        // Starting from 2 separates the possible results: setting gives 5, adding 5 would give 7.
        UserData::Instance().Set黄金鱼饵次数(2);
    }
    void Open() {
        // Running 0.3 seconds lets the opening animation finish, so the body stands at full scale
        // when a test goes on.
        popup_->开启弹窗(*screen_, [this] { ++claimed_; });
        E().RunFor(0.3);
    }
    // The placement reports of the given kind (1 shown, 2 clicked).
    int Reported(int type) const {
        int n = 0;
        // The kind is tested first, so the properties are looked up with at() only on placement
        // reports; at() throws when a key is absent.
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Placement &&
                r.properties.at("id") == AnalyzeManager::Value(std::string("goldenbait0000000000ab")) &&
                r.properties.at("type") == AnalyzeManager::Value(int32_t{type}))
                ++n;
        return n;
    }
    std::string Message() {
        if (!E().RunUntil([] { return ViewManager::Instance()->IsOpenedView("View_Popup_Single"); }, 5)) return "<none>";
        return GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word")->GetComponent<Text>()->GetText();
    }
    // Switches from the editor's immediate answer to the native side, which replies to a video
    // request with the given result.
    void Android(AndroidNativeStandIn::Answer video) {
        E().GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Settings native;
        native.video = video;
        AndroidNativeStandIn::Install(E(), native);
        E().RunFrames(1);
    }

    黄金鱼饵领取弹窗* popup_ = nullptr;
    GameObject* screen_ = nullptr;
    int claimed_ = 0;
};

// The reward and the call back come in the frame after the press, while the popup itself stays
// active until its body has shrunk to zero.
TEST_F(GoldenBaitPopupTest, AWatchedVideoSetsFiveUsesCallsBackAndCloses) {
    Open();
    EXPECT_TRUE(popup_->gameObject().ActiveSelf());
    EXPECT_EQ(popup_->bgTrs->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(Reported(AnalyzeManager::PlacementShown), 1);

    ASSERT_TRUE(Input().Press(kConfirm));
    E().Step();
    EXPECT_EQ(Reported(AnalyzeManager::PlacementClicked), 1);
    EXPECT_EQ(UserData::Instance().黄金鱼饵次数(), 5) << "set to 5, not 2 + 5";
    EXPECT_EQ(claimed_, 1);
    EXPECT_TRUE(popup_->gameObject().ActiveSelf()) << "the body scales back first";
    E().RunFor(0.25);
    EXPECT_FALSE(popup_->gameObject().ActiveSelf());
    EXPECT_EQ(popup_->bgTrs->GetTransform().LocalScale(), (Vector3{0, 0, 0}));

    // Opened again within the closing wait, it stays open.
    Open();
    popup_->关闭弹窗();
    // Only 0.1 seconds of the closing time pass before the popup is opened again. The 0.4 seconds
    // that follow reach beyond the moment the first closing would have hidden it.
    E().RunFor(0.1);
    popup_->开启弹窗(*screen_, nullptr);
    E().RunFor(0.4);
    EXPECT_TRUE(popup_->gameObject().ActiveSelf());
}

TEST_F(GoldenBaitPopupTest, AFailedOrMissingVideoSaysSoAndChangesNothing) {
    struct Case {
        AndroidNativeStandIn::Answer answer;
        int32_t text;
    };
    for (Case c : {Case{AndroidNativeStandIn::Answer::Fail, 44409}, Case{AndroidNativeStandIn::Answer::NoVideo, 44410}}) {
        Android(c.answer);
        Open();
        ASSERT_TRUE(Input().Press(kConfirm));
        EXPECT_EQ(Message(), LocalizationManager::Instance().GetStrByIdNew(c.text)) << c.text;
        // Half a second is longer than the popup needs to close, so a closing started by mistake
        // would be visible by now.
        E().RunFor(0.5);
        EXPECT_EQ(UserData::Instance().黄金鱼饵次数(), 2) << c.text;
        EXPECT_EQ(claimed_, 0) << c.text;
        EXPECT_TRUE(popup_->gameObject().ActiveSelf()) << c.text << ": the offer stays";
        // The message is closed before the next round, otherwise Message() would find the old one
        // and read its text.
        ViewManager::Instance()->CloseView("View_Popup_Single");
        E().RunFrames(2);
    }
    // The loop compares with whatever the table holds for an id, so the two texts are also checked
    // word for word.
    EXPECT_EQ(LocalizationManager::Instance().GetStrByIdNew(44409), "广告未成功播放");
    EXPECT_EQ(LocalizationManager::Instance().GetStrByIdNew(44410), "广告未准备好，请稍后再试");
}

TEST_F(GoldenBaitPopupTest, TheUsesAreTheClaimersEvenWhenTheScreenIsGone) {
    Open();
    Destroy(screen_);
    // The frame lets the destruction of the screen take effect before the press. The uses live in
    // the user data and are still set to 5, while the call back is tied to the screen and is
    // dropped.
    E().Step();
    ASSERT_TRUE(Input().Press(kConfirm));
    E().Step();
    EXPECT_EQ(UserData::Instance().黄金鱼饵次数(), 5);
    EXPECT_EQ(claimed_, 0) << "no call into a screen that is gone";
}

}  // namespace
