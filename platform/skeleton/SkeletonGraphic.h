#pragma once
// A skeleton figure drawn on a canvas (menu heroes, logos, story tellers); a canvas group
// above it fades it like any other UI element.
#include "platform/skeleton/SkeletonFigure.h"

namespace plat {

class SkeletonGraphic : public SkeletonFigure {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : SkeletonFigure(std::move(data)) {}
};

}  // namespace plat
