/*
 * Switches the mark's whole object on or off with the button's state; `anim` is ignored and a
 * missing mark skipped.
 */
#include "ui/widgets/AgreementBtn.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

using namespace engine;

void AgreementBtn::On(bool) {
    if (Image* mark = onMark()) mark->gameObject().SetActive(true);
}

void AgreementBtn::Off(bool) {
    if (Image* mark = onMark()) mark->gameObject().SetActive(false);
}

void AgreementBtn::Declare(FieldsOf<AgreementBtn>& f) {
    f.Field("onMark", &AgreementBtn::onMark_);
}
