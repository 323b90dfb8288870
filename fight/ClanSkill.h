#pragma once
#include <cstdint>

// The side a combatant, skill, effect or projectile belongs to; damage always goes to the
// other side.
enum class ClanSkill : int32_t { Player = 0, Enemy = 1 };
