#pragma once
// A skeleton figure in the world (combatants, effects).
#include "platform/skeleton/SkeletonFigure.h"

namespace plat {

class SkeletonAnimation : public SkeletonFigure {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : SkeletonFigure(std::move(data)) {}
};

}  // namespace plat
