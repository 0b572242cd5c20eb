/*
 * Registers the two hint objects as template fields; BackAction is not among them.
 */
#include "trip/View_Continue.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

void View_Continue::Declare(engine::FieldsOf<View_Continue>& f) {
    f.Field("guide", &View_Continue::guide);
    f.Field("guideNew", &View_Continue::guideNew);
}
