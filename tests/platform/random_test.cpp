#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct IntCase {
    int a, b;
    int lo, hi;  // expected bounds, inclusive
};

TEST(Random, IntegerRangeIsHalfOpenAndDegeneratesToA) {
    const IntCase cases[] = {{0, 10, 0, 9}, {-5, 5, -5, 4}, {3, 4, 3, 3}, {7, 7, 7, 7}, {9, 2, 9, 9}};
    plat::Random::seed(42);
    for (const auto& c : cases) {
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            int v = plat::Random::range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            sawLo |= v == c.lo;
            sawHi |= v == c.hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.a << ".." << c.b;
    }
}

// value() divides a 32-bit draw by 2^32 - 1, so both ends can come out; a draw of either end
// is too rare to wait for, so this checks the range never leaves them and collapses when empty.
TEST(Random, FloatRangeStaysWithinItsEndsAndCollapsesWhenEmpty) {
    plat::Pcg32 g(1);
    for (int i = 0; i < 10000; ++i) {
        float v = g.range(2.f, 3.f);
        ASSERT_GE(v, 2.f);
        ASSERT_LE(v, 3.f);
    }
    EXPECT_FLOAT_EQ(plat::Pcg32(1).range(5.f, 5.f), 5.f);
}

// Fights, saves and traces depend on these exact numbers: a change to the generator breaks
// every stored trace, so the reference output is pinned. The first block is the generator's
// published reference sequence (seed 42, stream 54).
TEST(Random, ReferenceOutputIsPinned) {
    plat::Pcg32 g(42, 54);
    for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(g.next(), expected);
    plat::Random::seed(7);
    for (int expected : {593, 489, 104, 102, 328, 515, 361, 12}) EXPECT_EQ(plat::Random::range(0, 1000), expected);
    plat::Random::seed(7);
    for (float expected : {0.823437631f, 0.268893212f, 0.67585057f, 0.335983962f})
        EXPECT_FLOAT_EQ(plat::Random::value(), expected);
}

TEST(Random, SameSeedSameSequenceAndCosmeticStreamsAreSeparate) {
    plat::Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(plat::Random::range(0, 1000));
    plat::Random::seed(7);
    for (int i = 0; i < 10; ++i) {
        // Draws on a cosmetic stream must not move the game stream.
        plat::Random::cosmetic(plat::CosmeticStream::Shake).next();
        EXPECT_EQ(plat::Random::range(0, 1000), first[static_cast<size_t>(i)]);
    }
}

}  // namespace
