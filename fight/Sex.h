#pragma once
#include <cstdint>

// Selects a combatant's hurt voice.
enum class Sex : int32_t { Male = 0, Female = 1 };
