/*
 * A set of layers held as one bit each in a 32-bit word, empty by default.
 */
#pragma once
// Masks of the layers 0..31.
#include <cstdint>

namespace plat {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}
    static constexpr LayerMask all() { return LayerMask(0xffffffffu); }
    // Layer 5 gives 1 << 5 = 32. A layer outside 0..31 gives an empty mask, avoiding an undefined
    // shift.
    static constexpr LayerMask of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }

    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits_ >> layer) & 1u; }
    constexpr uint32_t value() const { return bits_; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits_ | o.bits_); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    uint32_t bits_ = 0;
};

}  // namespace plat
