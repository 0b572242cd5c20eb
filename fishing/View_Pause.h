#pragma once
// The pause popup of the fishing screen: continue, restart the cast, back to the lobby, and the
// sound switch. The fishing state opens it ("View_Pause", Default group, no open data), stops
// the trip and binds the three choices as the named actions "Continue", "Restart" and
// "Return"; the popup only raises them and mirrors the mute setting.
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"
#include "ui/view/ViewClickGuide.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine

class View_Pause : public engine::WithFields<View_Pause, wrn::Assets::Scripts::View::View> {
public:
    // The guide points at the return button between these two steps.
    static constexpr int32_t kGuideStepBefore = 20;
    static constexpr int32_t kGuideStep = 21;

    View_Pause() { SetTypeName("View_Pause"); }

    // Plain buttons: the trip's time stands still while this is open, and an animated
    // button's spring would never end.
    engine::Ref<engine::Button> button_Continue;
    engine::Ref<engine::Button> button_Restart;
    engine::Ref<engine::Button> buttonReturn;
    engine::Ref<engine::Toggle> toggle_SFX;  // on while the sound is muted

    int GetOrder() override { return 1; }

    // The three choices
    void Continue();
    void Restart();
    void Return();
    void OnMuteChanged(bool value);

    // The newcomer guide's arrow on the return button.
    void ShowGuideClick(engine::RectTransform& targetRect, Vector2Int dir, float arrowScale);
    void CancelGuideClick();

    static void Declare(engine::FieldsOf<View_Pause>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetReturnOnTop(bool on);

    engine::Connection continueClicked_, restartClicked_, returnClicked_;
    engine::Connection muteChanged_;  // added once, whatever the number of openings
};
