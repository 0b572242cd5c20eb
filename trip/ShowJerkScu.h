#pragma once
// The badge of a successful drag: it shows for `closeTime` seconds each time it is shown.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class ShowJerkScu : public engine::WithFields<ShowJerkScu, engine::Behaviour> {
public:
    ShowJerkScu() { SetTypeName("ShowJerkScu"); }

    float closeTime = 0;  // seconds; set on the screen's template
    float time = 0;       // seconds shown

    static void Declare(engine::FieldsOf<ShowJerkScu>& f);

protected:
    void OnEnable() override { time = 0; }
    void Update() override;
};
