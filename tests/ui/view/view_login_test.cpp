// The login screen: consent on the first start, the refused and finished logins, the channel
// login, the bars, the mask of its first moments, the links and the panels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/DebugAction.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/AndroidSDKTool.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/View_Login.h"
#include "ui/widgets/HyperLinkRichText.h"
#include "framework/RunFlags.h"

using namespace engine;

namespace {

class LoginTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Boot(BuildProfile::Android);
    }
    void Boot(BuildProfile profile, AndroidNativeStandIn::Settings native = {}) {
        E().GetDevice().SetProfile(profile);
        AndroidNativeStandIn::Install(E(), native);
    }
    // Opens the screen with the three actions recorded, as the login state registers them.
    View_Login* OpenLogin() {
        Views().OpenView<View_Login>("View_Login", [this](View_Login* v) {
            // Set in the pre-open callback, which the manager runs before OnPreOpen and OnOpen, so
            // the actions are in place before the first tap.
            v->SetAction<std::string>("OpenAgreement", [this](const std::string& key) { received_.push_back("OpenAgreement " + key); });
            v->SetAction("Login_Failed", [this] { received_.push_back("Login_Failed"); });
            v->SetAction("Login_Finish", [this] { received_.push_back("Login_Finish"); });
        });
        // Gives null instead of failing here, so the caller's ASSERT ends the test and can add the
        // log.
        if (!RunUntilOpen("View_Login")) return nullptr;
        return Opened<View_Login>("View_Login");
    }
    bool FormShown(View_Login& v) { return v.formAgreement->ActiveSelf(); }
    int ChannelLogins() {
        int n = 0;
        // The comparison adds 1 for a native call named Login and 0 for any other.
        for (auto& c : E().GetDevice().Native().Calls()) n += c.method == "Login";
        return n;
    }
    std::vector<std::string> received_;
};

TEST_F(LoginTest, AFreshInstallAsksForConsentBeforeTheLogin) {
    // With an open id stored, the missing consent is the one thing that can hold the login back.
    UserData::Instance().SetOpenId("known-player");
    EXPECT_FALSE(UserData::Instance().IsAgree()) << "no answer yet is no consent";
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(FormShown(*v)) << "the consent form shows on the first start";

    Tap("View_Login/btn_Login");
    EXPECT_EQ(received_, std::vector<std::string>{"Login_Failed"});
    EXPECT_TRUE(Views().IsOpenedView("View_Login")) << "the screen stays";

    Tap("View_Login/formAgreement/agreeBtn");
    E().RunFor(0.2);  // the animated button answers after its spring
    EXPECT_FALSE(FormShown(*v));
    EXPECT_TRUE(UserData::Instance().IsAgree());
    // The fallback of -1 tells a key that was not written from a stored 0 or 1.
    EXPECT_EQ(E().GetSettings().GetInt("IsAgree", -1), 1);

    received_.clear();
    Tap("View_Login/btn_Login");
    EXPECT_EQ(received_, std::vector<std::string>{"Login_Finish"});
    EXPECT_EQ(ChannelLogins(), 0) << "a stored open id skips the channel";
    EXPECT_FALSE(v->btn_Login->gameObject().ActiveSelf()) << "the fake bar takes the button's place";
    EXPECT_TRUE(v->加载slider->gameObject().ActiveSelf());
    // The bar needs 100 frames to reach 100 x 0.005 = 0.5. Running 150 shows that it stops there
    // and does not go on filling.
    E().RunFrames(150);
    EXPECT_NEAR(v->加载slider->Value(), 0.5f, 1e-4) << "100 steps of 0.005";
    EXPECT_EQ(v->加载text->GetText(), "50.0%");
}

TEST_F(LoginTest, ConsentSurvivesAndCanBeWithdrawnByTheDeveloperAction) {
    RunFlags::SetDevelopmentBuild(true);  // offered in development builds only
    std::map<std::string, std::function<void()>> actions;
    TaskScope menu;
    // Attached before the screen opens, so the action is caught when the screen offers it. The
    // scope and the connection are declared after the map, so they are destroyed before the map
    // the listener writes to.
    Connection listening = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& name, std::function<void()> a) { actions[name] = a; });
    UserData::Instance().SetIsAgree(true);
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(FormShown(*v));
    ASSERT_TRUE(actions.count("dis agreement"));
    actions["dis agreement"]();
    EXPECT_FALSE(UserData::Instance().IsAgree());
    Views().CloseView("View_Login");
    // Half a second also outlasts the 200 ms in which a closed login screen still shows its full
    // bar. The second opening then decides about the form anew.
    E().RunFor(0.5);
    v = OpenLogin();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(FormShown(*v));
}

TEST_F(LoginTest, WithoutAPrivacyFormNoConsentIsAsked) {
    AndroidSDKTool::Instance()->showPrivacy = false;
    UserData::Instance().SetOpenId("known-player");
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(FormShown(*v));
    Tap("View_Login/btn_Login");
    EXPECT_EQ(received_, std::vector<std::string>{"Login_Finish"}) << "even while IsAgree is false";
}

TEST_F(LoginTest, TheChannelLoginRunsOnlyWithoutAStoredOpenIdOnAndroid) {
    struct Case {
        const char* what;
        BuildProfile profile;
        std::string openId;
        // Rows that should not reach the channel answer Fail, so a call made by mistake would also
        // show as an unfinished login.
        AndroidNativeStandIn::LoginAnswer answer;
        int channelLogins;
        bool finished;
    };
    using A = AndroidNativeStandIn::LoginAnswer;
    const Case cases[] = {
        {"known player", BuildProfile::Android, "known-player", A::Fail, 0, true},
        {"new player, channel says yes", BuildProfile::Android, "", A::Success, 1, true},
        {"new player, channel says no", BuildProfile::Android, "", A::Fail, 1, false},
        {"editor", BuildProfile::Editor, "", A::Fail, 0, true},
        {"iOS", BuildProfile::IOS, "", A::Fail, 0, true},
        {"mini-game, even without consent", BuildProfile::MiniGame, "", A::Fail, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh engine, user data and native side, so the fixture is taken down
        // and set up inside the loop. The base SetUp is called because this class's own would boot
        // as Android before the row's profile is known. The last SetUp is matched by the TearDown
        // that googletest runs.
        TearDown();
        ViewTest::SetUp();
        AndroidNativeStandIn::Settings native;
        native.login = c.answer;
        Boot(c.profile, native);
        UserData::Instance().SetOpenId(c.openId);
        // The mini-game row gets no consent from the test, so the IsAgree found below must come
        // from the screen.
        if (c.profile != BuildProfile::MiniGame) UserData::Instance().SetIsAgree(true);
        received_.clear();
        log_.Clear();
        View_Login* v = OpenLogin();
        ASSERT_NE(v, nullptr) << log_.Dump();
        if (c.profile == BuildProfile::MiniGame) {
            EXPECT_FALSE(FormShown(*v));
            EXPECT_TRUE(UserData::Instance().IsAgree()) << "the mini-game build agrees for the player";
        }
        Tap("View_Login/btn_Login");
        E().RunFrames(5);
        EXPECT_EQ(ChannelLogins(), c.channelLogins);
        EXPECT_EQ(log_.Contains("渠道登录"), c.channelLogins > 0);
        // A refusal by the channel reports nothing at all: received_ stays empty, without even
        // Login_Failed, which stands for missing consent.
        EXPECT_EQ(received_, c.finished ? std::vector<std::string>{"Login_Finish"} : std::vector<std::string>{});
        if (!c.finished) {
            EXPECT_TRUE(v->btn_Login->Interactable()) << "the player may press again";
            EXPECT_TRUE(v->btn_Login->gameObject().ActiveSelf());
            EXPECT_TRUE(Views().IsOpenedView("View_Login"));
        }
    }
}

TEST_F(LoginTest, TouchesAreBlockedForTheFirst400Milliseconds) {
    ASSERT_NE(OpenLogin(), nullptr);
    // The mask is a view of its own and opens through the same queue, so it needs some frames to
    // appear. The 0.45 seconds that follow outlast its 400 ms.
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_GlobalMask"); }, 1));
    E().RunFor(0.45);
    EXPECT_FALSE(Views().IsOpenedView("View_GlobalMask")) << "the mask clears";
}

TEST_F(LoginTest, AClosedScreenShowsAFullBarFor200MillisecondsUnlessItOpensAgain) {
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr);
    Views().CloseView("View_Login");
    GameObject* deactive = Views().GroupRoot(ViewGroup::DeActive);
    // The move under DeActive marks the end of the queued close, and the 200 ms of the full bar
    // are measured from about there. Waiting 0.25 seconds then passes their end.
    ASSERT_TRUE(E().RunUntil([&] { return v->gameObject().ParentObject() == deactive; }, 1));
    EXPECT_TRUE(v->gameObject().ActiveSelf()) << "shown again after the close, above every group";
    EXPECT_EQ(v->加载text->GetText(), "100.0%");
    E().RunFor(0.25);
    EXPECT_FALSE(v->gameObject().ActiveSelf()) << "hidden after 200 ms";

    ASSERT_NE(OpenLogin(), nullptr);
    Views().CloseView("View_Login");
    // The screen reopens about 100 ms into the 200, with the hide of the first close still to
    // come. The half second after it runs well past that moment, so a hide that ignored the
    // reopening would show.
    E().RunFor(0.1);
    ASSERT_NE(OpenLogin(), nullptr);  // within the 200 ms
    E().RunFor(0.5);
    EXPECT_TRUE(v->gameObject().ActiveSelf()) << "the late hide spares the reopened screen";
    EXPECT_TRUE(Views().IsOpenedView("View_Login"));
}

TEST_F(LoginTest, AgreementLinksOpenOnlyTheAgreementPopups) {
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr);
    E().RunFor(0.5);  // past the mask of the first moments
    HyperLinkRichText& links = *v->HyperLinkRichText;
    Text& label = *links.text();
    std::vector<std::string> ids;
    for (const TextLink& l : label.Links()) ids.push_back(l.id);
    // Compares the order as well as the ids, since both are vectors.
    EXPECT_EQ(ids, View_Login::AgreementKeys()) << "the agreement text links to exactly those popups";

    // A finger on each link, found along the label's line.
    RectTransform& rect = RectTransform::Of(label.gameObject());
    for (const std::string& id : ids) {
        std::optional<Vector2> at;
        // Walks the label's local line y = 0 from -400 to 400 in steps of 4 and takes the first
        // point that lies on the wanted link. A link that does not cross that line, or is narrower
        // than a step, could be missed.
        for (float x = -400; x <= 400 && !at; x += 4)
            if (auto link = links.LinkAt({x, 0}); link && link->id == id) at = Vector2{x, 0};
        ASSERT_TRUE(at) << id;
        UiInput::Current()->Tap(rect.LocalToScreenPoint(*at));
        E().Step();
    }
    EXPECT_EQ(received_, (std::vector<std::string>{"OpenAgreement View_Popup_UserAgreement",
                                                   "OpenAgreement View_Popup_PrivacyPolicy"}))
        << log_.Dump();

    received_.clear();
    // Called directly, because the label holds no such links. Neither a view key outside the
    // agreement list nor a web address may reach the opener.
    v->OpenAgreementLink("View_Shop");
    v->OpenAgreementLink("https://example.com/terms");
    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(log_.Contains("the link 'View_Shop' names no agreement popup; ignored")) << log_.Dump();
}

TEST_F(LoginTest, TheAgeRatingPanelOpensAndClosesAndDisagreeingQuits) {
    View_Login* v = OpenLogin();
    ASSERT_NE(v, nullptr);
    GameObject& panel = *v->obj_RightAgePanel;
    Tap("View_Login/btn_RightAge");
    EXPECT_TRUE(panel.ActiveSelf());
    Tap("View_Login/obj_RightAgePanel/btn_SureRightAge");
    EXPECT_FALSE(panel.ActiveSelf());
    Tap("View_Login/btn_RightAge");
    Tap("View_Login/obj_RightAgePanel/btn_CloseRightAge");
    EXPECT_FALSE(panel.ActiveSelf());

    // Checked before the tap, so the quit found afterwards comes from the disagree button and not
    // from the panel's buttons.
    EXPECT_FALSE(E().QuitRequested());
    Tap("View_Login/formAgreement/disagreeBtn");
    E().RunFor(0.2);
    EXPECT_TRUE(E().QuitRequested());
}

}  // namespace
