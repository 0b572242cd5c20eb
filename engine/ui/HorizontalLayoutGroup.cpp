#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void HorizontalLayoutGroup::ApplyFields(const Json& fields, TemplateContext&) { ApplyLineFields(fields); }

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
    auto c = std::make_unique<HorizontalLayoutGroup>();
    CopyLineFields(*c);
    return c;
}

}  // namespace engine
