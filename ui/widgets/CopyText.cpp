/*
 * Copies the label's text as it stands at the click; without a label or an engine the click does
 * nothing.
 */
#include "ui/widgets/CopyText.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/device/Device.h"

using namespace engine;

void CopyText::OnPointerClick(PointerEventData&) {
    Text* text = textToCopy();
    Engine* e = Engine::Current();
    if (text && e) e->GetDevice().SetClipboard(text->GetText());
}

void CopyText::Declare(FieldsOf<CopyText>& f) {
    f.Field("textToCopy", &CopyText::textToCopy_);
}
