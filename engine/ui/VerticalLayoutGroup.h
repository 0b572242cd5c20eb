#pragma once
// Children in a column, top to bottom.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public WithFields<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : WithFields(true) { SetTypeName("VerticalLayoutGroup"); }
};

}  // namespace engine
