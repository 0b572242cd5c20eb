/*
 * Gives access to the graphic's rect and declares its template fields, where "alpha" is an action
 * that changes only that channel of color_.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::Rect() const { return RectTransform::Of(gameObject()); }

void Graphic::Declare(FieldsOf<Graphic>& f) {
    f.Field("color", &Graphic::color_);
    f.Action("alpha", read::Float, [](Graphic& g, float a) { g.color_.a = a; });  // over the colour's own
    f.Field("raycastTarget", &Graphic::raycastTarget_);
}

}  // namespace engine
