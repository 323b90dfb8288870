#pragma once
// A number held masked in memory, so a memory scanner does not find the plain value: the bits
// are XOR-ed with a key drawn per instance from a cosmetic random stream (the game's own draws
// never move). Reads and writes behave like the plain type:
//     Obscured<int> price = 300;  price -= 50;  if (price < 100) ...;  int p = price;
#include <bit>
#include <cstdint>
#include <type_traits>

#include "platform/app/Random.h"

namespace plat {

template <class T>
class Obscured {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>,
                  "Obscured holds an int, a float or a bool");

public:
    Obscured() : Obscured(T{}) {}
    Obscured(T value) : key_(Random::cosmetic(CosmeticStream::ObscuredKeys).next()) { set(value); }  // NOLINT
    // A copy takes the value under a key of its own.
    Obscured(const Obscured& other) : Obscured(other.value()) {}
    Obscured& operator=(const Obscured& other) {
        set(other.value());
        return *this;
    }
    Obscured& operator=(T value) {
        set(value);
        return *this;
    }

    operator T() const { return value(); }  // NOLINT: used wherever a T is
    T value() const { return fromBits(masked_ ^ key_); }

    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator+=(T v) {
        return assign(value() + v);
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator-=(T v) {
        return assign(value() - v);
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator*=(T v) {
        return assign(value() * v);
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator/=(T v) {
        return assign(value() / v);
    }
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, int>>>
    Obscured& operator%=(T v) {
        return assign(value() % v);
    }

    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator++() {
        return assign(value() + T(1));
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    Obscured& operator--() {
        return assign(value() - T(1));
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    T operator++(int) {
        T old = value();
        assign(old + T(1));
        return old;
    }
    template <class U = T, class = std::enable_if_t<!std::is_same_v<U, bool>>>
    T operator--(int) {
        T old = value();
        assign(old - T(1));
        return old;
    }

    friend bool operator==(const Obscured& a, const Obscured& b) { return a.value() == b.value(); }
    friend bool operator==(const Obscured& a, T b) { return a.value() == b; }
    friend auto operator<=>(const Obscured& a, const Obscured& b) { return a.value() <=> b.value(); }
    friend auto operator<=>(const Obscured& a, T b) { return a.value() <=> b; }

    // The masked bits and key, for tests that check the plain value is not held.
    uint32_t maskedBits() const { return masked_; }
    uint32_t keyBits() const { return key_; }

private:
    Obscured& assign(T v) {
        set(v);
        return *this;
    }
    void set(T v) { masked_ = toBits(v) ^ key_; }

    static uint32_t toBits(T v) {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<uint32_t>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1u : 0u;
        else
            return static_cast<uint32_t>(v);
    }
    static T fromBits(uint32_t b) {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<float>(b);
        else if constexpr (std::is_same_v<T, bool>)
            return (b & 1u) != 0;
        else
            return static_cast<int>(b);
    }

    uint32_t key_;
    uint32_t masked_ = 0;
};

}  // namespace plat
