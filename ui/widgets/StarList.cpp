/*
 * Spreads one count over a row of toggles taken from the template.
 */
#include "ui/widgets/StarList.h"

#include "engine/assets/Fields.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void StarList::star(int value) {
    // The signed comparison makes a negative count switch every toggle off.
    for (size_t i = 0; i < toggle_stars.size(); ++i)
        if (Toggle* t = toggle_stars[i].Get(*this)) t->SetIsOn(static_cast<int>(i) < value);
}

void StarList::Declare(FieldsOf<StarList>& f) {
    widgets::RefListField(f, "toggle_stars", &StarList::toggle_stars);
}
