#pragma once
// Children in a row, left to right.
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) { SetTypeName("HorizontalLayoutGroup"); }

    // Template fields
    static const FieldList& DeclaredFields();
    const FieldTable* Fields() const override;
};

}  // namespace engine
