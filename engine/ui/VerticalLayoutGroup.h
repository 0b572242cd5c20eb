#pragma once
// Children in a column, top to bottom.
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) { SetTypeName("VerticalLayoutGroup"); }

    // Template and copy
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
