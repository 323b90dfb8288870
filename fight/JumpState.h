#pragma once
#include <cstdint>

// Jump phases. A vertical jump starts in IDLE_START and then uses the FRONT_ phases.
enum class JumpState : int32_t {
    IDLE = 0,
    BACK_START = 1,
    BACK_UP = 2,
    BACK_DOWN = 3,
    BACK_END = 4,
    IDLE_START = 5,
    FRONT_START = 6,
    FRONT_UP = 7,
    FRONT_DOWN = 8,
    FRONT_END = 9,
};
