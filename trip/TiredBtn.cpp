/*
 * Puts the holder back to its starting look when Init runs; nothing here works per frame or
 * touches timerFlag beyond declaring it.
 */
#include "trip/TiredBtn.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void TiredBtn::Init() {
    gameObject().SetActive(true);
    // Without a parent, or an Image on it, this step is skipped.
    if (GameObject* parent = gameObject().ParentObject())
        if (Image* image = parent->GetComponent<Image>()) image->SetRaycastTarget(true);
    if (GameObject* g = tire.Get()) g->SetActive(false);
    if (GameObject* g = comingTire.Get()) g->SetActive(false);
}

void TiredBtn::Declare(FieldsOf<TiredBtn>& f) {
    f.Field("tire", &TiredBtn::tire);
    f.Field("comingTire", &TiredBtn::comingTire);
    f.Field("timerFlag", &TiredBtn::timerFlag);
}
