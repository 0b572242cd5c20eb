#pragma once
// Puts the text of a text id, between two fixed texts, on its object's Text, and again after
// every language change while it is enabled.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Component.h"

class LocalizationStr : public engine::WithFields<LocalizationStr, engine::Behaviour> {
public:
    uint16_t id = 0;
    std::string beforeStr;
    std::string afterStr;

    void Apply();

    static void Declare(engine::FieldsOf<LocalizationStr>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Connection langChanged_;  // while enabled
    engine::Connection initOver_;
};
