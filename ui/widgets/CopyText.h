#pragma once
// A click on the node puts the text's current content on the system clipboard.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"

class CopyText : public engine::WithFields<CopyText, engine::Behaviour>, public engine::IPointerClickHandler {
public:
    CopyText() { SetTypeName("CopyText"); }

    engine::Text* textToCopy() const { return textToCopy_.Get(*this); }
    void OnPointerClick(engine::PointerEventData& data) override;

    static void Declare(engine::FieldsOf<CopyText>& f);

private:
    engine::UiRef<engine::Text> textToCopy_;
};
