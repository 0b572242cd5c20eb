#pragma once
// The small settings panel: a sound switch (on means muted) and a vibration switch (on means
// no vibration), both kept across starts in the settings store, the privacy page and the
// support address to copy. The lobby opens it by kKey in the Default group without open data.
//
// The privacy page and the support address are settings of the store (kPrivacyUrlKey,
// kFeedBackEmailKey) with the defaults below, so an update of either needs no new build.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class MyBtn;
class StateBtnSetting;

class View_Setting : public engine::WithFields<View_Setting, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_Setting";
    static constexpr const char* kPrivacyUrlKey = "PrivacyURL";
    static constexpr const char* kFeedBackEmailKey = "FeedBackEmail";
    static constexpr const char* kDefaultPrivacyUrl = "https://www.example.com/fish/privacy.html";
    static constexpr const char* kDefaultFeedBackEmail = "support@example.com";
    static constexpr size_t kMaxEmailLength = 254;
    static constexpr const char* kShakeKey = "Shake";  // 1: vibration off, as "Mute" 1 is muted

    View_Setting() { SetTypeName("View_Setting"); }

    engine::Ref<StateBtnSetting> btn_SFX;    // on: muted
    engine::Ref<StateBtnSetting> btn_Shake;  // on: vibration suppressed
    engine::Ref<MyBtn> closeBtn;
    engine::Ref<MyBtn> sureBtn;  // closes like closeBtn
    engine::Ref<MyBtn> copyBtn;
    engine::Ref<MyBtn> privicyBtn;
    engine::Ref<engine::RectTransform> frame;   // pops in on opening
    engine::Ref<engine::Text> feedBackEmailTxt;  // shows the address copyBtn copies; optional

    // The configured addresses; a stored value that is not a plausible one logs a line and
    // gives the default.
    static std::string PrivacyUrl();
    static std::string feedBackEmail();

    // The vibration switch: the stored choice, or the save data's flag for the run while the
    // player has never set it. The lobby's registration hands this to the vibration patterns.
    static bool VibrationOff();
    // Stores the choice and keeps the save data's flag for the run in step.
    static void SetVibrationOff(bool off);

    // What the buttons run.
    void OnSFXClick(bool on);
    void OnShakeClick(bool on);
    void OnPrivicyClick();
    void OnClickCopy();
    void CloseMenu();

    static void Declare(engine::FieldsOf<View_Setting>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    engine::Connection sfxSwitched_, shakeSwitched_;
    engine::Connection closeClicked_, sureClicked_, copyClicked_, privacyClicked_;
};
