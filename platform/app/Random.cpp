/*
 * Keeps one game stream and an array of cosmetic streams, all restarted together by seed(); draws
 * from one never advance another.
 */
#include "platform/app/Random.h"

#include <array>
#include <cstddef>

namespace plat {
namespace {
uint64_t gSeed = 1;
Pcg32 gGame{1};
std::array<Pcg32, static_cast<std::size_t>(CosmeticStream::Count)> gCosmetic = {Pcg32{101, 1}, Pcg32{102, 2},
                                                                                Pcg32{103, 3}};
}  // namespace

void Random::seed(uint64_t seed) {
    gSeed = seed;
    gGame.reseed(seed);
    // Both the seed and the stream number depend on the index, so cosmetic streams differ from
    // each other under one game seed.
    for (std::size_t i = 0; i < gCosmetic.size(); ++i)
        gCosmetic[i].reseed(seed ^ (0x9e3779b97f4a7c15ULL * (i + 1)), i + 1);
}
uint64_t Random::currentSeed() { return gSeed; }
int Random::range(int a, int b) { return gGame.range(a, b); }
float Random::range(float a, float b) { return gGame.range(a, b); }
float Random::value() { return gGame.value(); }
Pcg32& Random::cosmetic(CosmeticStream stream) { return gCosmetic[static_cast<std::size_t>(stream)]; }

}  // namespace plat
