#pragma once
#include <cstdint>

// Walking direction relative to the way the combatant faces.
enum class MoveState : int32_t { IDLE = 0, BACK = 1, FRONT = 2 };
