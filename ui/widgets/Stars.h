#pragma once
// A row of star images: image i's node is shown exactly when i < the count.
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"

class Stars : public engine::WithFields<Stars, engine::Behaviour> {
public:
    Stars() { SetTypeName("Stars"); }

    void SetStar(int star);

    std::vector<engine::UiRef<engine::Image>> stars;

    static void Declare(engine::FieldsOf<Stars>& f);
};
