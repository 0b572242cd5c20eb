#pragma once
// The first screen after start-up: consent to the user agreement and privacy terms, the
// age-rating notice, the login button (the channel login on Android) and a bar that fills
// while the game moves on. It knows nothing of the game flow: it reaches the login state only
// through the named actions "OpenAgreement" (one text: an agreement popup key),
// "Login_Failed" (a login without consent) and "Login_Finish".
//
// Consent is the settings entry "IsAgree"; a player who never answered has not agreed, so the
// form shows on the first start (unless the channel package shows no privacy form).
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class HyperLinkRichText;
class MyBtn;

class View_Login : public engine::WithFields<View_Login, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float kFakeStep = 0.005f;  // per frame, 100 frames
    static constexpr int kFakeSteps = 100;
    static constexpr int kFullBarMilliseconds = 200;
    static constexpr int kBlockMilliseconds = 400;

    // The popups the agreement text may open; a link naming anything else is ignored.
    static const std::vector<std::string>& AgreementKeys();

    engine::Ref<engine::Button> btn_Login;
    engine::Ref<::HyperLinkRichText> HyperLinkRichText;  // the agreement text; its links lead here
    engine::Ref<engine::Button> btn_RightAge;
    engine::Ref<engine::Button> btn_CloseRightAge;
    engine::Ref<engine::Button> btn_SureRightAge;
    engine::Ref<engine::GameObject> obj_RightAgePanel;
    engine::Ref<engine::GameObject> formAgreement;
    engine::Ref<MyBtn> agreeBtn;
    engine::Ref<MyBtn> disagreeBtn;
    engine::Ref<engine::Slider> 加载slider;
    engine::Ref<engine::Text> 加载text;

    // The login button's handler.
    void Login();
    // Hides the login button and grows the bar by 0.5 over 100 frames.
    void 显示进度();
    void 进度有变化(float f);
    void RightAge(bool isShow);
    // The agreement text's link handler: "OpenAgreement" for the agreement popups only.
    void OpenAgreementLink(const std::string& linkId);

    int GetOrder() override { return 0; }

    // Template fields
    static void Declare(engine::FieldsOf<View_Login>& f);

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    static bool ShowsNoPrivacyForm();
    void Agree();
    engine::Task<> LoginTask();
    engine::Task<bool> AndroidLogin();
    engine::Task<> FakeProgress();
    engine::Task<> BlockTouches();
    engine::Task<> HoldFullBar(int openedAt);

    int opens_ = 0;  // opens so far: a close's late hide spares a view opened again meanwhile
    engine::Connection loginClicked_;
    engine::Connection rightAgeShown_;
    engine::Connection rightAgeClosed_;
    engine::Connection rightAgeSure_;
    engine::Connection agreed_;
    engine::Connection disagreed_;
    engine::Connection linkAction_;  // the agreement label's popup links
};
