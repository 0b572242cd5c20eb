#pragma once
// Developer test of the second UI system: named developer actions that open and close the test
// forms "UIFormTest", "UIFormTest1" and "UIFormTest2" (the last two as children of the first) and
// drop parked copies.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/form/UIFormDefault.h"

class UISystemTest : public engine::WithFields<UISystemTest, engine::Behaviour> {
public:
    UISystemTest() { SetTypeName("UISystemTest"); }

    void Start() override;

    engine::Ref<UIFormDefault> form;  // the form "open0" opened

private:
    // Runs `work` as a task of this component; a failure is logged.
    void Run(std::function<engine::Task<>(UISystemTest&)> work);
};
