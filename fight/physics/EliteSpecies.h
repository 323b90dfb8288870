#pragma once
#include <cstdint>

namespace Base::Creeps {

// Which of the four elites of a creep family a script or template belongs to.
enum class EliteSpecies : int32_t { Elite1 = 0, Elite2 = 1, Elite3 = 2, Elite4 = 3 };

}  // namespace Base::Creeps
