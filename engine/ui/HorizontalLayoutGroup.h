#pragma once
// Children in a row, left to right.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public WithFields<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : WithFields(false) { SetTypeName("HorizontalLayoutGroup"); }
};

}  // namespace engine
