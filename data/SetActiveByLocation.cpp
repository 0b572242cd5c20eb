#include "data/SetActiveByLocation.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

using namespace engine;


void SetActiveByLocation::Start() {
    auto lang = static_cast<int32_t>(LocalizationManager::Instance().Lang());
    gameObject().SetActive((lang & ~langType) == 0);
}

const FieldList& SetActiveByLocation::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<SetActiveByLocation> f(BehaviourFields());
        f.Field("langType", &SetActiveByLocation::langType);
        return f;
    }();
    return table;
}

const FieldTable* SetActiveByLocation::Fields() const { return &DeclaredFields(); }
