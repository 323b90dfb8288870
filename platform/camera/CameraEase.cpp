/*
 * Turns linear progress into eased progress for the camera rig, and names the curves for its call
 * log. Both functions are stateless switches over the same enum, so a new curve needs a case in
 * each.
 */
#include "platform/camera/CameraEase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

// Clamping first lets callers pass elapsed / duration without capping it: 1.2 gives the same
// result as 1.
float evaluateEase(CameraEase ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case CameraEase::Linear:
            return t;
        case CameraEase::InSine:
            return 1 - std::cos(t * pi / 2);
        case CameraEase::OutSine:
            return std::sin(t * pi / 2);
        case CameraEase::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case CameraEase::InQuad:
            return t * t;
        case CameraEase::OutQuad:
            return 1 - (1 - t) * (1 - t);
        // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        case CameraEase::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case CameraEase::InCubic:
            return t * t * t;
        case CameraEase::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case CameraEase::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

const char* easeName(CameraEase ease) {
    switch (ease) {
        case CameraEase::Linear:
            return "Linear";
        case CameraEase::InSine:
            return "InSine";
        case CameraEase::OutSine:
            return "OutSine";
        case CameraEase::InOutSine:
            return "InOutSine";
        case CameraEase::InQuad:
            return "InQuad";
        case CameraEase::OutQuad:
            return "OutQuad";
        case CameraEase::InOutQuad:
            return "InOutQuad";
        case CameraEase::InCubic:
            return "InCubic";
        case CameraEase::OutCubic:
            return "OutCubic";
        case CameraEase::InOutCubic:
            return "InOutCubic";
    }
    return "?";
}

}  // namespace plat
