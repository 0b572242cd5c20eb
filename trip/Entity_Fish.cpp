#include "trip/Entity_Fish.h"

using namespace engine;

const FieldList& Entity_Fish::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Entity_Fish> f(BehaviourFields());
        f.Field("长度", &Entity_Fish::长度);
        f.BeforeCopy([](const Entity_Fish& from, Entity_Fish& to) { to.table_Fish = from.table_Fish; });
        return f;
    }();
    return table;
}

const FieldTable* Entity_Fish::Fields() const { return &DeclaredFields(); }
