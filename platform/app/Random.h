#pragma once
// The game's random numbers: one seeded game stream for every draw the game makes, and
// separate cosmetic streams so engine internals never move the game's draws.
#include <cstdint>

#include "platform/app/Pcg32.h"

namespace plat {

enum class CosmeticStream { Shake, Particles, ObscuredKeys, Count };

class Random {
public:
    static void seed(uint64_t seed);
    static uint64_t currentSeed();

    // Integers a..b-1; a when b <= a.
    static int range(int a, int b);
    // Floats a..b, both ends included.
    static float range(float a, float b);
    // [0, 1] inclusive.
    static float value();

    // A cosmetic stream, apart from the game stream.
    static Pcg32& cosmetic(CosmeticStream stream);
};

}  // namespace plat
