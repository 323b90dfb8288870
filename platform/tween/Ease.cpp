/*
 * Maps a tween's linear progress to eased progress, one formula per curve, holding input outside 0
 * to 1 at the ends.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace plat {

float evaluateEase(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The ends are returned exactly because the elastic formula does not land on 1: at t = 1 it
    // gives about 1.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result about 1.088, already past the end value.
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * (2 * pi) / period) + 1;
        }
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
    }
    return t;
}

}  // namespace plat
