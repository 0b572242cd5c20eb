#pragma once
// A row of toggles showing a star count: toggle i is on exactly when i < the count.
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRef.h"

class StarList : public engine::WithFields<StarList, engine::Behaviour> {
public:
    StarList() { SetTypeName("StarList"); }

    // The write-only star count.
    void star(int value);

    std::vector<engine::UiRef<engine::Toggle>> toggle_stars;

    static void Declare(engine::FieldsOf<StarList>& f);
};
