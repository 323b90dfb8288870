#pragma once
#include <cstdint>

// The combatant state machine both sides share.
enum class PlayerState : int32_t {
    IDLE = 0,
    MOVE = 1,  // walking
    JUMP = 2,
    DASH = 3,
    BUFF = 4,  // charging mana
    DEFEND = 5,
    FALL = 6,    // dropping to the ground after an airborne skill
    ATTACK = 7,  // the normal combo
    SKILL = 8,
    HIT = 9,
    ACTIVE = 10,  // transforming
    WIN = 11,
    DEAD = 12,
};
