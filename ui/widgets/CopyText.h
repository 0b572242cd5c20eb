#pragma once
// A click on the node puts the text's current content on the system clipboard.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"

class CopyText : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    CopyText() { SetTypeName("CopyText"); }

    engine::Text* textToCopy() const { return textToCopy_.Get(*this); }
    void OnPointerClick(engine::PointerEventData& data) override;

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

private:
    engine::UiRef<engine::Text> textToCopy_;
};
