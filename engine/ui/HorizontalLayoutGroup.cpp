/*
 * Builds its field table once, on first use, from the base layout group's fields, and adds none
 * itself.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/Fields.h"

namespace engine {

const FieldList& HorizontalLayoutGroup::DeclaredFields() {
    static const FieldList table = FieldsOf<HorizontalLayoutGroup>(HorizontalOrVerticalLayoutGroup::DeclaredFields());
    return table;
}

const FieldTable* HorizontalLayoutGroup::Fields() const { return &DeclaredFields(); }

}  // namespace engine
