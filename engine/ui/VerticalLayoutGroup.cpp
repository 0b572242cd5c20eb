/*
 * Builds the column group's field table once, on first use, starting from the fields of its base
 * group.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/Fields.h"

namespace engine {

const FieldList& VerticalLayoutGroup::DeclaredFields() {
    static const FieldList table = FieldsOf<VerticalLayoutGroup>(HorizontalOrVerticalLayoutGroup::DeclaredFields());
    return table;
}

const FieldTable* VerticalLayoutGroup::Fields() const { return &DeclaredFields(); }

}  // namespace engine
