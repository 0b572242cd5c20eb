#pragma once
// Children in a row, left to right.
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) { SetTypeName("HorizontalLayoutGroup"); }

    // Template and copy
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
