/*
 * Fills, animates and closes the popups that share this class. The setters turn a name into a
 * child below "Pad", fetch the needed component through Part or LabelOf, and throw when either is
 * absent. Click handlers are kept by path in clicks_, the running log message in logMove_ and
 * logDone_, and the close action in its own slot until OnClose takes it out. OpenMessage shows the
 * usual order: fill the popup in the callback, then let a button close it.
 */
#include "ui/view/View_Popup.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/view/PanelChildren.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/StarList.h"

using namespace engine;

namespace {
std::string PadPath(std::string_view name) { return Str("Pad/", name); }
}  // namespace

// --- lookups ---------------------------------------------------------------------------------

GameObject& View_Popup::AtPath(std::string_view path) const {
    // Starts at the popup's root, so "Pad" itself can be reached, as SetPadButtonAction does.
    if (GameObject* g = gameObject().Find(path)) return *g;
    // A popup without a key is named by its object, so the message still tells which one failed.
    throw std::out_of_range(Str("popup '", key.empty() ? gameObject().Name() : key, "' has no '", path, "'"));
}

GameObject& View_Popup::Child(std::string_view name) const { return AtPath(PadPath(name)); }

// `what` serves only the wording of the error; the type T alone decides which component is
// fetched.
template <class T>
T& View_Popup::Part(GameObject& object, const char* what) const {
    if (T* part = object.GetComponent<T>()) return *part;
    throw std::out_of_range(Str("popup '", key.empty() ? gameObject().Name() : key, "': '", object.Name(),
                                "' has no ", what));
}

Text& View_Popup::LabelOf(GameObject& button) const {
    // Asked for in the pre-open callback, while the popup is still inactive.
    if (Text* label = button.GetComponentInChildren<Text>(true)) return *label;
    throw std::out_of_range(Str("popup '", key, "': '", button.Name(), "' has no label"));
}

// --- setters ---------------------------------------------------------------------------------

void View_Popup::SetText(std::string_view name, const std::string& word) {
    Part<Text>(Child(name), "text").SetText(word);
}

void View_Popup::SetButtonLabel(std::string_view name, const std::string& label) {
    LabelOf(Child(name)).SetText(label);
}

void View_Popup::SetButtonLabelColor(std::string_view name, Color color) { LabelOf(Child(name)).SetColor(color); }

void View_Popup::SetTextColor(std::string_view path, Color color) {
    Part<Text>(AtPath(path), "text").SetColor(color);
}

// The connection is stored under the child's path, so setting an action again overwrites that
// button's entry and leaves the others alone.
void View_Popup::ReplaceClick(Button& button, const std::string& slot, std::function<void()> action) {
    clicks_[slot] = PanelChildren::ReplaceClick(*this, button, std::move(action));
}

void View_Popup::SetButtonAction(std::string_view name, std::function<void()> action) {
    // The slot is the full path: "button_Middle" is kept as "Pad/button_Middle", which cannot
    // collide with the bare "Pad" of the panel's own button.
    ReplaceClick(Part<Button>(Child(name), "button"), PadPath(name), std::move(action));
}

void View_Popup::SetPadButtonAction(std::function<void()> action) {
    ReplaceClick(Part<Button>(AtPath("Pad"), "button"), "Pad", std::move(action));
}

void View_Popup::SetButtonInteractable(std::string_view name, bool value) {
    Part<Button>(Child(name), "button").SetInteractable(value);
}

void View_Popup::SetGameObjectActive(std::string_view name, bool show) { Child(name).SetActive(show); }

void View_Popup::SetImage(std::string_view name, const std::string& sprite) {
    Part<Image>(Child(name), "image").SetSprite(sprite);
}

std::string View_Popup::GetInputFieldText(std::string_view name) {
    return Part<InputField>(Child(name), "input field").GetText();
}

void View_Popup::ClearInputFieldText(std::string_view name) { Part<InputField>(Child(name), "input field").SetText(""); }

void View_Popup::SetStars(int starNum) {
    // Searched from the root and including inactive objects, so the row is found while the popup
    // is still closed.
    StarList* row = gameObject().GetComponentInChildren<StarList>(true);
    if (!row) throw std::out_of_range(Str("popup '", key, "' has no star row"));
    row->star(starNum);
}

void View_Popup::ShowLog(const std::string& context) {
    // Both lookups come before the running move is touched, so a template without the image or its
    // text throws and leaves an earlier message as it was.
    GameObject& image = Child("image_log");
    Text* label = image.GetComponentInChildren<Text>(true);
    if (!label) throw std::out_of_range(Str("popup '", key, "': 'image_log' has no text"));
    logMove_.Kill();  // the older message's end must not hide this one early
    image.SetActive(true);
    label->SetText(context);
    // The end handler holds a Ref, not the reference, because the image may be destroyed before
    // the move ends.
    Ref<GameObject> shown(&image);
    logMove_ = Tweening::DOLocalMoveY(image.GetTransform(), 0, 2);
    logDone_ = logMove_.OnComplete(*this, [shown] {
        if (GameObject* g = shown.Get()) g->SetActive(false);
    });
}

// --- places ----------------------------------------------------------------------------------

Vector2 View_Popup::GetBtnPos() {
    // World position with z dropped.
    Vector3 p = Child("button_Middle").GetTransform().Position();
    return {p.x, p.y};
}

Vector2 View_Popup::GetDoubleBtnPos() {
    Vector3 p = Child("button_Right").GetTransform().Position();
    return {p.x, p.y};
}

GameObject* View_Popup::GetBtnTrans() { return &Child("Buttons"); }

// --- hooks -----------------------------------------------------------------------------------

void View_Popup::OnOpen() {
    // A popup without "Pad" opens as it stands, with no pop-in; unlike the setters, this lookup
    // does not throw.
    GameObject* pad = gameObject().Find("Pad");
    if (!pad) return;
    if (NewcomerGuide::Instance().isInGuide()) {
        // Set outright, because an earlier open's pop-in may have left the panel at another scale.
        pad->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    auto* tween = pad->GetComponent<Tweening::TweenAnimation>();
    // This check must stay ahead of the zero scale: without a tween nothing would bring the panel
    // back from 0, and the popup would be open but invisible.
    if (!tween) return;
    pad->GetTransform().SetLocalScale({0, 0, 0});
    // A pop-in still running from an earlier open is ended first, so that two tweens do not drive
    // the same scale.
    tween->Kill();
    tween->SetEndValue(1.f);
    tween->CreateTween();
}

void View_Popup::OnClose() {
    // Taken out first: a close action that reopens the popup may set the next one.
    engine::OwnedCallback<void()> action = std::move(closeAction_);  // leaves the slot empty
    action.Call();
    // Clears the local copy only. Resetting closeAction_ here would wipe an action set by a reopen
    // during the call.
    action.Reset();
}

void View_Popup::OpenMessage(const std::string& title, const std::string& word, const std::string& button,
                             std::function<void(View_Popup*)> opened) {
    auto* views = wrn::Assets::Scripts::View::ViewManager::Instance();
    if (!views) {
        Log::Warning("View_Popup_Single: no view manager for the message");
        return;
    }
    // The texts are captured by value, so the callback does not depend on the caller's strings
    // still existing when it runs.
    views->OpenView<View_Popup>("View_Popup_Single", [title, word, button, opened](View_Popup* popup) {
        if (!popup) return;
        // Comes before the setters, which may throw, so an opener has its popup pointer even when
        // a child turns out to be missing.
        if (opened) opened(popup);
        // An empty title skips the lookup as well, so a template without "text_Title" works for
        // such a message.
        if (!title.empty()) popup->SetText("text_Title", title);
        popup->SetText("text_Word", word);
        popup->SetButtonLabel("button_Middle", button);
        // The click comes much later than this callback; the Ref is empty by then if the popup has
        // been destroyed, and the click does nothing.
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
    });
}
