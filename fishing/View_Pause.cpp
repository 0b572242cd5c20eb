/*
 * Raises the player's choices as named actions and keeps the sound toggle in step with the stored
 * mute setting. Listeners are added once in OnInit, so an opening only refreshes the toggle.
 * Enabling the popup also decides whether the newcomer guide's arrow is due; if it is, the return
 * button is lifted onto its own overriding canvas and a click guide opens on it. Pressing return,
 * the guide's own callback or disabling the popup lowers the button again.
 */
#include "fishing/View_Pause.h"

#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/SoundManager.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {
constexpr const char* kClickGuide = "ViewClickGuide";
}

void View_Pause::Declare(FieldsOf<View_Pause>& f) {
    f.Field("button_Continue", &View_Pause::button_Continue);
    f.Field("button_Restart", &View_Pause::button_Restart);
    f.Field("buttonReturn", &View_Pause::buttonReturn);
    f.Field("toggle_SFX", &View_Pause::toggle_SFX);
}

void View_Pause::OnInit() {
    if (Button* b = button_Continue.Get()) continueClicked_ = b->OnClick().AddListener(*this, [this] { Continue(); });
    if (Button* b = button_Restart.Get()) restartClicked_ = b->OnClick().AddListener(*this, [this] { Restart(); });
    if (Button* b = buttonReturn.Get()) returnClicked_ = b->OnClick().AddListener(*this, [this] { Return(); });
    // Once for the popup's life: the view manager reuses this object for every pause, and a
    // listener per opening would pile up copies that each write the setting.
    if (Toggle* t = toggle_SFX.Get())
        muteChanged_ = t->OnValueChanged().AddListener(*this, [this](bool on) { OnMuteChanged(on); });
}

void View_Pause::OnOpen() {
    // Showing the stored setting is no change of it.
    if (Toggle* t = toggle_SFX.Get()) t->SetIsOnWithoutNotify(UserData::Instance().Mute());
}

void View_Pause::Continue() { RunAction("Continue"); }
void View_Pause::Restart() { RunAction("Restart"); }

// Raises the action first, then takes the arrow down; the guide view is closed by name whether or
// not this opening showed it.
void View_Pause::Return() {
    RunAction("Return");
    CancelGuideClick();
}

void View_Pause::OnMuteChanged(bool value) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetMute(value);
    else
        UserData::Instance().SetMute(value);  // no sound to silence: keep the player's choice
}

// --- the guide's arrow ------------------------------------------------------------------------

void View_Pause::OnEnable() {
    // Starts from a known state: an arrow left from an earlier showing is closed and the button
    // lowered, so the early return below leaves nothing raised.
    CancelGuideClick();
    UserData& user = UserData::Instance();
    Button* back = buttonReturn.Get();
    // The arrow is due only while step 20 is complete and step 21 is not; before 20 or after 21
    // the popup opens plain.
    if (!back || !user.IsTouristInfoCompleteNew(kGuideStepBefore) || user.IsTouristInfoCompleteNew(kGuideStep)) return;
    SetReturnOnTop(true);
    ShowGuideClick(RectTransform::Of(back->gameObject()), Vector2Int{0, -1}, 1);
}

void View_Pause::OnDisable() { SetReturnOnTop(false); }

void View_Pause::ShowGuideClick(RectTransform& targetRect, Vector2Int dir, float arrowScale) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The guide view may call back after this popup is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    Ref<View_Pause> self(this);
    ViewClickGuideData data{[self] {
                                if (View_Pause* pause = self.Get()) pause->CancelGuideClick();
                            },
                            Ref<RectTransform>(&targetRect), dir, false, arrowScale};
    views->OpenViewAsync<ViewClickGuide>(kClickGuide, ViewGroup::Default, std::move(data)).Forget();
}

void View_Pause::CancelGuideClick() {
    SetReturnOnTop(false);
    if (ViewManager* views = ViewManager::Instance()) views->CloseView(kClickGuide);
}

void View_Pause::SetReturnOnTop(bool on) {
    Button* back = buttonReturn.Get();
    if (!back) return;
    Canvas* own = back->gameObject().GetComponent<Canvas>();
    // The canvas is made the first time the button is raised and then kept; later calls only
    // switch its override. Lowering a button that has none does nothing. The order is set only
    // here, so a canvas the button already carried keeps its own.
    if (!own) {
        if (!on) return;
        own = back->gameObject().AddComponent<Canvas>();
        own->SetSortingOrder(ViewManager::kSortingOrder + 1);
    }
    own->SetOverrideSorting(on);
}
