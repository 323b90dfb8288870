#pragma once
// PCG32 (XSH RR): a small, fast generator whose sequence is the same on every standard library.
#include <cstdint>

namespace plat {

class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL) {
        reseed(seed, stream);
    }

    void reseed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL) {
        state_ = 0;
        inc_ = (stream << 1u) | 1u;
        next();
        state_ += seed;
        next();
    }

    uint32_t next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Unbiased draw in [0, bound).
    uint32_t below(uint32_t bound) {
        if (bound == 0) return 0;
        uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            uint32_t r = next();
            if (r >= threshold) return r % bound;
        }
    }

    // Integers a..b-1; a when b <= a.
    int range(int a, int b) {
        if (b <= a) return a;
        auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(below(span)));
    }

    // Floats a..b, both ends included.
    float range(float a, float b) { return a + (b - a) * value(); }

    // A float in [0, 1], both ends included.
    float value() { return static_cast<float>(static_cast<double>(next()) / 4294967295.0); }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace plat
