#pragma once
// Easing curves: map the linear progress t in [0, 1] of a tween to the progress of its value.
// Out-back and out-elastic overshoot 1 on the way; every curve gives 0 at 0 and 1 at 1.
namespace plat {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    OutBack,
    OutElastic,
    OutQuint,
};

// The curve a tween uses unless told otherwise (a sequence's own timeline is linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluateEase(Ease ease, float t);

}  // namespace plat
