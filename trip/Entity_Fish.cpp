#include "trip/Entity_Fish.h"

using namespace engine;

void Entity_Fish::Declare(FieldsOf<Entity_Fish>& f) {
    f.Field("长度", &Entity_Fish::长度);
    f.BeforeCopy([](const Entity_Fish& from, Entity_Fish& to) { to.table_Fish = from.table_Fish; });
}
