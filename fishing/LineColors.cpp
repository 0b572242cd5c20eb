/*
 * Turns a line id into a fixed opaque colour by a chain of tests in which the first match wins and
 * white is left for the rest.
 */
#include "fishing/LineColors.h"

namespace LineColors {

engine::Color32 根据鱼线Id获取颜色(int32_t id) {
    // Both ends count: in(2004, 2006) takes 2004, 2005 and 2006.
    auto in = [id](int lo, int hi) { return id >= lo && id <= hi; };
    if (id == 2001) return {82, 82, 82, 255};
    if (id == 2002) return {0, 255, 0, 255};
    if (id == 2003 || id == 2103) return {0, 0, 255, 255};
    if (in(2004, 2006) || in(2104, 2105)) return {144, 0, 255, 255};
    if (in(2007, 2008) || in(2106, 2107)) return {255, 170, 0, 255};
    if (in(2009, 2011) || in(2108, 2110)) return {255, 0, 0, 255};
    if (id == 2012 || in(2111, 2112)) return {255, 247, 0, 255};
    if (in(2101, 2102)) return {255, 22, 22, 255};
    return {255, 255, 255, 255};
}

}  // namespace LineColors
