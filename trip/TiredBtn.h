#pragma once
// A holder on the fishing screen for the tired marks; only the screen's template calls Init.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TiredBtn : public engine::WithFields<TiredBtn, engine::Behaviour> {
public:
    TiredBtn() { SetTypeName("TiredBtn"); }

    // Shows this object, lets the image on its parent take touches again, hides both marks.
    void Init();

    engine::Ref<engine::GameObject> tire;
    engine::Ref<engine::GameObject> comingTire;
    float timerFlag = 0;

    static void Declare(engine::FieldsOf<TiredBtn>& f);
};
