#pragma once
// The colour of the fishing line drawn for an equipped line id. The trip paints its line with
// it and the screens above ask GlobalData, which forwards here.
#include <cstdint>

#include "engine/math/Color.h"

namespace LineColors {

// Opaque RGB by line id; white for an id with no colour of its own.
engine::Color32 根据鱼线Id获取颜色(int32_t id);

}  // namespace LineColors
