#pragma once
#include <cstdint>

namespace Base::Physics {

// The kind of a damage collider, fixed when its object is created: a bullet (engine tag
// "Bullet") or anything else, a ball.
enum class Tag : int32_t { Bullet = 0, Ball = 1 };

}  // namespace Base::Physics
