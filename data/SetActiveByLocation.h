#pragma once
// Shows its object at its first frame only when the current language is one of its set, and
// hides it otherwise; later language changes are not followed.
#include <cstdint>
#include <memory>

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

class SetActiveByLocation : public engine::Behaviour {
public:
    int32_t langType = static_cast<int32_t>(LangType::simplified);  // LangType bits

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

protected:
    void Start() override;
};
