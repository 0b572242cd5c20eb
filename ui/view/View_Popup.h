#pragma once
// The one view class behind every popup. Each variant ("View_Popup_Single", "View_Popup_Double",
// ...) is a template of its own carrying this component; callers fill it in their pre-open
// callback by child paths below the panel "Pad" ("text_Title", "button_Middle/text").
//
// Every setter looks the child up on each call. A name the template lacks throws
// std::out_of_range naming the popup and the path: from a pre-open callback that ends the
// open, and the popup stays closed.
//
// The pop-in plays the tween component on "Pad" (the tween engine's component animates its own
// object): "Pad" is set to scale 0, the tween is rebuilt with end value 1 and played. During
// the newcomer guide "Pad" shows at full size at once.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class View_Popup : public engine::WithFields<View_Popup, wrn::Assets::Scripts::View::View> {
public:
    // Runs once when the popup next closes (unless its owner died first), then is cleared. A
    // new close action replaces the last.
    [[nodiscard]] engine::Connection SetCloseAction(const engine::Owner& owner, std::function<void()> action) {
        return closeAction_.Connect(owner, std::move(action));
    }

    // "View_Popup_Single" in the Default group: `title` (left as the template has it when
    // empty), `word`, and `button` labelling the one button, which closes it.
    // `opened` runs first in the pre-open step (an opener that keeps a list of the views it opened).
    static void OpenMessage(const std::string& title, const std::string& word, const std::string& button,
                            std::function<void(View_Popup*)> opened = {});

    // Texts and colours
    void SetText(std::string_view name, const std::string& word);
    // The button's label: the first text on the button's object or below it.
    void SetButtonLabel(std::string_view name, const std::string& label);
    void SetButtonLabelColor(std::string_view name, engine::Color color);
    // `path` is below the popup's root, not below "Pad".
    void SetTextColor(std::string_view path, engine::Color color);

    // Buttons: an action replaces every click handler the button had; a click runs it and logs
    // the button's name.
    void SetButtonAction(std::string_view name, std::function<void()> action);
    void SetPadButtonAction(std::function<void()> action);
    void SetButtonInteractable(std::string_view name, bool value);

    // Objects, images, input, stars
    void SetGameObjectActive(std::string_view name, bool show);
    void SetImage(std::string_view name, const std::string& sprite);
    std::string GetInputFieldText(std::string_view name);
    void ClearInputFieldText(std::string_view name);
    // The first star row on the popup or below it.
    void SetStars(int starNum);

    // Shows `context` on "Pad/image_log" while the image moves to local y 0 over 2 s, then
    // hides it. A newer message replaces a showing one.
    void ShowLog(const std::string& context);

    // Places
    engine::Vector2 GetBtnPos();        // world x, y of "Pad/button_Middle"
    engine::Vector2 GetDoubleBtnPos();  // world x, y of "Pad/button_Right"
    engine::GameObject* GetBtnTrans();  // "Pad/Buttons"

    int GetOrder() override { return 6; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::GameObject& Child(std::string_view name) const;  // "Pad/" + name
    engine::GameObject& AtPath(std::string_view path) const;  // below the root
    template <class T>
    T& Part(engine::GameObject& object, const char* what) const;
    engine::Text& LabelOf(engine::GameObject& button) const;
    void ReplaceClick(engine::Button& button, const std::string& slot, std::function<void()> action);

    std::map<std::string, engine::Connection> clicks_;  // by child path: the handler set here
    Tweening::Tween logMove_;                           // the running ShowLog move
    engine::Connection logDone_;                        // hides the message at its end
    engine::OwnedCallback<void()> closeAction_;
};
