#pragma once
#include <cstdint>

namespace Base::Physics {

// The kind of a hit: a combo hit, or a skill, collider or particle hit.
enum class SpeciesDamage : int32_t { Normal = 0, Skill = 1 };

}  // namespace Base::Physics
