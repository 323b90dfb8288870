#pragma once
#include <cstdint>

namespace Base {

// The phase of a fight.
enum class GameState : int32_t {
    Before = 0,   // set-up and the ready banner; no timer
    Playing = 1,  // the timer, combo expiry and the AI run
    Motion = 2,   // a skill cinematic: registered particle systems stand still
    Waiting = 3,  // a knock-down is in progress
    After = 4,    // the fight is over (or a team change is under way)
};

}  // namespace Base
