#pragma once
// Shows its object at its first frame only when the current language is one of its set, and
// hides it otherwise; later language changes are not followed.
#include <cstdint>
#include <memory>

#include "data/LocalizationManager.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class SetActiveByLocation : public engine::WithFields<SetActiveByLocation, engine::Behaviour> {
public:
    int32_t langType = static_cast<int32_t>(LangType::simplified);  // LangType bits

    static void Declare(engine::FieldsOf<SetActiveByLocation>& f);

protected:
    void Start() override;
};
