#pragma once
// Children in a column, top to bottom.
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) { SetTypeName("VerticalLayoutGroup"); }

    // Template fields
    static const FieldList& DeclaredFields();
    const FieldTable* Fields() const override;
};

}  // namespace engine
