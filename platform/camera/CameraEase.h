#pragma once
// The camera's own easing curves (glides, returns, shake smoothing): t in [0, 1] → [0, 1].
namespace plat {

enum class CameraEase { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

float evaluateEase(CameraEase ease, float t);
const char* easeName(CameraEase ease);

}  // namespace plat
