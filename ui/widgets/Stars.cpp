#include "ui/widgets/Stars.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void Stars::SetStar(int star) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* image = stars[i].Get(*this)) image->gameObject().SetActive(static_cast<int>(i) < star);
}

const FieldList& Stars::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Stars> f(BehaviourFields());
        widgets::RefListField(f, "stars", &Stars::stars);
        return f;
    }();
    return table;
}

const FieldTable* Stars::Fields() const { return &DeclaredFields(); }
