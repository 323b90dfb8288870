/*
 * Checks a wrapper that stores a number XORed with a key while still acting as a plain int, float
 * or bool. The tests read values through the ordinary operators and look at the stored form
 * through maskedBits() and keyBits(). The last one seeds the shared generator to show that
 * creating wrapped values takes nothing from its sequence.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "platform/store/Obscured.h"

namespace {

using plat::Obscured;

TEST(Obscured, IntBehavesLikeAnIntButIsNotHeldPlainly) {
    Obscured<int> price = 300;
    EXPECT_NE(price.maskedBits(), 300u);
    EXPECT_EQ(price.maskedBits() ^ price.keyBits(), 300u);

    // The running value goes 250, 260, 520, 130, 30.
    price -= 50;
    price += 10;
    price *= 2;
    price /= 4;
    price %= 100;
    EXPECT_EQ(price, 30);  // ((300 - 50 + 10) * 2 / 4) % 100
    EXPECT_EQ(price++, 30);
    EXPECT_EQ(++price, 32);
    --price;
    EXPECT_EQ(price--, 31);
    int plain = price;
    EXPECT_EQ(plain, 30);
    EXPECT_EQ(price + 5, 35);

    Obscured<int> other = 31;
    EXPECT_TRUE(price < other);
    EXPECT_TRUE(other > price);
    EXPECT_TRUE(price != other);
    EXPECT_TRUE(price == 30 && 30 == price);
    EXPECT_TRUE(price <= 30 && price >= 30);

    Obscured<int> negative = -20;
    EXPECT_EQ(static_cast<int>(negative), -20);
}

TEST(Obscured, CopiesKeepTheValueUnderAKeyOfTheirOwn) {
    Obscured<int> a = 1000;
    Obscured<int> b = a;
    EXPECT_EQ(b, 1000);
    EXPECT_NE(a.keyBits(), b.keyBits());
    Obscured<int> c;
    EXPECT_EQ(c, 0);
    c = a;
    EXPECT_EQ(c, 1000);
    EXPECT_NE(c.keyBits(), a.keyBits());
}

TEST(Obscured, FloatAndBool) {
    Obscured<float> ratio = 1.5f;
    EXPECT_NE(ratio.maskedBits(), std::bit_cast<uint32_t>(1.5f));
    ratio *= 2.f;
    ratio -= 0.5f;
    EXPECT_FLOAT_EQ(ratio, 2.5f);
    EXPECT_TRUE(ratio > 2.f);
    EXPECT_TRUE(ratio < Obscured<float>(3.f));
    float f = ratio;
    EXPECT_FLOAT_EQ(f, 2.5f);

    Obscured<bool> trial = true;
    EXPECT_TRUE(trial);
    trial = false;
    EXPECT_FALSE(trial);
    EXPECT_TRUE(trial == false);
    if (!trial) SUCCEED();
}

TEST(Obscured, KeysComeFromTheCosmeticStreamAndLeaveTheGameStreamAlone) {
    plat::Random::seed(99);
    // A separate generator with the same seed predicts the first draw; a key taken from the seeded
    // stream would shift it, and the last check would see a later number.
    const int expected = plat::Pcg32(99).range(0, 1000000);
    std::vector<Obscured<int>> prices;
    for (int i = 0; i < 10; ++i) prices.emplace_back(i);
    EXPECT_EQ(plat::Random::range(0, 1000000), expected);
}

}  // namespace
