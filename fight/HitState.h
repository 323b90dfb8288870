#pragma once
#include <cstdint>

// The kind of the hit reaction that is running.
enum class HitState : int32_t {
    NORMAL = 0,
    PUSH = 1,  // knock-back slide
    FALL = 2,  // knock-down
};
