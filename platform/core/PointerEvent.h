#pragma once
#include "platform/core/Vector2.h"

namespace plat {

// A pointer (touch or mouse) event on the 1920x1080 reference canvas.
struct PointerEvent {
    Vector2 position{};
    int pointerId = 0;
};

}  // namespace plat
