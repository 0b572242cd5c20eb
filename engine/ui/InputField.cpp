/*
 * Stores the entered text, mirrors it into a label and a placeholder, and reports changes and the
 * end of an edit. Text from code, templates or EnterText is cut to the limit first, then shown.
 * Focus brackets an edit: the end event fires only if the field was focused.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/Fields.h"
#include "engine/base/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string text) const {
    // A template writes the limit directly, past the setter's clamp, so negative values must count
    // as no limit here too.
    if (characterLimit_ <= 0) return text;
    return Utf8Prefix(text, static_cast<size_t>(characterLimit_));
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    if (text == text_) return;
    text_ = std::move(text);
    // The parts are updated before listeners run, so a listener sees label and text agree.
    Show();
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    Show();
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire it
    // twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

bool InputField::EnterText(std::string text) {
    if (!IsInteractable()) return false;
    ActivateInputField();
    SetText(std::move(text));
    DeactivateInputField();
    return true;
}

void InputField::SetTextComponent(Text* t) {
    textComponent_.Set(t);
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_.Set(g);
    Show();
}

void InputField::Show() {
    if (Text* t = TextComponent()) t->SetText(text_);
    if (Graphic* p = Placeholder()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Declare(FieldsOf<InputField>& f) {
    f.Field("characterLimit", &InputField::characterLimit_);
    f.Field("textComponent", &InputField::textComponent_);
    f.Field("placeholder", &InputField::placeholder_);
    // After its parts, so the label shows the text.
    f.Field("text", &InputField::text_).Set(&InputField::SetTextWithoutNotify).Show();
}

}  // namespace engine
