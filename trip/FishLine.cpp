#include "trip/FishLine.h"

#include "engine/core/GameObject.h"

using namespace engine;

void FishLine::SetLine(GameObject* start, GameObject* end) {
    m_StartPoint = start;
    m_EndPoint = end;
}

const FieldList& FishLine::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<FishLine> f(BehaviourFields());
        return f;
    }();
    return table;
}

const FieldTable* FishLine::Fields() const { return &DeclaredFields(); }
