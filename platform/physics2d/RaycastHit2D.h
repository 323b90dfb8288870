#pragma once
// What a line cast found. The collider pointer is for use at once, not to keep.
#include "platform/core/Vector2.h"

namespace plat {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float fraction = 0;  // along the line, 0 at its start
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace plat
