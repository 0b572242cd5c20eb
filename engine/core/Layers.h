#pragma once
// Layer names. The usual built-in ones are fixed; other names get the next free layer.
#include <string>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    // -1 for an empty name; a new name takes the next free layer up to 31.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int Mask(std::string_view name) {
        int l = NameToLayer(name);
        return l < 0 ? 0 : 1 << l;
    }
};

}  // namespace engine
