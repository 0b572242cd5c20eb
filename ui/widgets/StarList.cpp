#include "ui/widgets/StarList.h"

#include "engine/assets/Fields.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void StarList::star(int value) {
    for (size_t i = 0; i < toggle_stars.size(); ++i)
        if (Toggle* t = toggle_stars[i].Get(*this)) t->SetIsOn(static_cast<int>(i) < value);
}

const FieldList& StarList::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<StarList> f(BehaviourFields());
        widgets::RefListField(f, "toggle_stars", &StarList::toggle_stars);
        return f;
    }();
    return table;
}

const FieldTable* StarList::Fields() const { return &DeclaredFields(); }
