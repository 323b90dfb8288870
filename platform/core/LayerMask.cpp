/*
 * Keeps one process-wide table of 32 layer names, filled on first use, and finds a layer by name.
 */
#include "platform/core/LayerMask.h"

#include <array>

namespace plat {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them. With
    // duplicates the lowest layer wins.
    if (name.empty()) return -1;
    auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace plat
