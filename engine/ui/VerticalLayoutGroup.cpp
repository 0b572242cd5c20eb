#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void VerticalLayoutGroup::ApplyFields(const Json& fields, TemplateContext&) { ApplyLineFields(fields); }

std::unique_ptr<Component> VerticalLayoutGroup::Clone() const {
    auto c = std::make_unique<VerticalLayoutGroup>();
    CopyLineFields(*c);
    return c;
}

}  // namespace engine
