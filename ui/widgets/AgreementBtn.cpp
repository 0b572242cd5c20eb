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

const FieldList& AgreementBtn::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<AgreementBtn> f(StateBtn::BaseFields());
        f.Field("onMark", &AgreementBtn::onMark_);
        return f;
    }();
    return table;
}

const FieldTable* AgreementBtn::Fields() const { return &DeclaredFields(); }
