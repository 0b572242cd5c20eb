/*
 * Prints a Rect as its stored corner and size, not its far edges.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
