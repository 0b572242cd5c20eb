/*
 * Sets a row of star nodes active or inactive from one count, in a single pass over the list.
 */
#include "ui/widgets/Stars.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void Stars::SetStar(int star) {
    // The cast keeps the comparison signed, so a count of -1 hides the images instead of showing
    // them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* image = stars[i].Get(*this)) image->gameObject().SetActive(static_cast<int>(i) < star);
}

void Stars::Declare(FieldsOf<Stars>& f) {
    widgets::RefListField(f, "stars", &Stars::stars);
}
