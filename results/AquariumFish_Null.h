#pragma once
// A free slot of the aquarium screen's slot list: nothing but its look. Pooled.
#include "engine/assets/WithFields.h"
#include "ui/view/AquariumFish.h"

class AquariumFish_Null : public engine::WithFields<AquariumFish_Null, AquariumFish<AquariumFish_Null>> {
public:
    AquariumFish_Null() { SetTypeName("AquariumFish_Null"); }
    void Init() override {}
    static void Declare(engine::FieldsOf<AquariumFish_Null>&) {}
};
