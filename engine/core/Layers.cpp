/*
 * Maps layer names to numbers through one process-wide table; looking up an unknown name claims a
 * slot, so its number depends on the order of first requests.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match slot 3, the first unnamed one.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    // Slots 3, 6 and 7 are never handed out: the first new name gets 8, the 25th gets -1.
    for (int i = 8; i < 32; ++i)
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    Log::Error(Str("no free layer for '", name, "'"));
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Names()[layer];
}

}  // namespace engine
