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

const FieldList& CopyText::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<CopyText> f(BehaviourFields());
        f.Field("textToCopy", &CopyText::textToCopy_);
        return f;
    }();
    return table;
}

const FieldTable* CopyText::Fields() const { return &DeclaredFields(); }
