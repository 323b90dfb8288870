#pragma once
#include <cstdint>

namespace Base::Physics {

// Whether a collider's ball hits push the victim.
enum class SpeciesPush : int32_t { Push = 0, UnPush = 1 };

}  // namespace Base::Physics
