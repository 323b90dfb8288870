#pragma once
// One entry of a camera's follow list.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace plat {

struct CameraTarget {
    Ref<Transform> target;
    float horizontalInfluence = 1;
    float verticalInfluence = 1;
    float blendDuration = 0;  // seconds over which its influence rises from 0 when added
    Vector2 offset{};
};

}  // namespace plat
