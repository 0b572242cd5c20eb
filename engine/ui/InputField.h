#pragma once
// A text entry box. There is no keyboard: a click focuses it, EnterText types a whole entry as
// a player would (focus, text, end of edit), and the shown label follows the text. The
// character limit counts characters, not bytes, so Chinese names fit as expected.
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/core/Event.h"
#include "engine/ui/UiRef.h"

namespace engine {

class InputField : public WithFields<InputField, Selectable>, public IPointerClickHandler {
public:
    InputField() { SetTypeName("InputField"); }

    // Text
    const std::string& GetText() const { return text_; }
    // Cut to the limit; notifies OnValueChanged when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }  // 0: no limit
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    Sink<const std::string&> OnValueChanged() { return onValueChanged_; }
    Sink<const std::string&> OnEndEdit() { return onEndEdit_; }

    // Editing
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: OnEndEdit with the text, when the field was focused.
    void DeactivateInputField();
    // Focus, set the text, end the edit. False (and nothing changes) when not interactable.
    bool EnterText(std::string text);

    // Shown parts
    Text* TextComponent() const { return textComponent_.Get(*this); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(*this); }
    void SetPlaceholder(Graphic* g);

    // Pointer events and callbacks
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

    // Template fields
    static void Declare(FieldsOf<InputField>& f);

private:
    std::string Limited(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    UiRef<Text> textComponent_;
    UiRef<Graphic> placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
