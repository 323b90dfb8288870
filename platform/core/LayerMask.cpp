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

LayerMask LayerMask::getMask(std::initializer_list<std::string_view> list) {
    uint32_t bits = 0;
    for (auto n : list)
        if (int l = nameToLayer(n); l >= 0) bits |= 1u << l;
    return LayerMask(bits);
}

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::nameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace plat
