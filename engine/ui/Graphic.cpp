#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::Rect() const { return RectTransform::Of(gameObject()); }

const FieldList& Graphic::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Graphic> f(BehaviourFields());
        f.Field("color", &Graphic::color_);
        f.Action("alpha", read::Float, [](Graphic& g, float a) { g.color_.a = a; });  // over the colour's own
        f.Field("raycastTarget", &Graphic::raycastTarget_);
        return f;
    }();
    return table;
}

const FieldTable* Graphic::Fields() const { return &DeclaredFields(); }

}  // namespace engine
