#include "engine/ui/Mask.h"

#include "engine/assets/Fields.h"

namespace engine {

const FieldList& Mask::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Mask> f(BehaviourFields());
        f.Field("showMaskGraphic", &Mask::showMaskGraphic_);
        return f;
    }();
    return table;
}

const FieldTable* Mask::Fields() const { return &DeclaredFields(); }

}  // namespace engine
