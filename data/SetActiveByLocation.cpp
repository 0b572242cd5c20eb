/*
 * Sets the object's active state once, in Start, from the current language and langType.
 */
#include "data/SetActiveByLocation.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

using namespace engine;


void SetActiveByLocation::Start() {
    auto lang = static_cast<int32_t>(LocalizationManager::Instance().Lang());
    // Zero means no language bit lies outside the set: language 2 with set 3 gives 0.
    gameObject().SetActive((lang & ~langType) == 0);
}

void SetActiveByLocation::Declare(FieldsOf<SetActiveByLocation>& f) {
    f.Field("langType", &SetActiveByLocation::langType);
}
