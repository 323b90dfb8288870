#pragma once
// Advances every skeleton figure in the animate phase (8), in the order they were first
// activated; figures on inactive objects, disabled figures and figures not built stay still.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/EngineSystem.h"

namespace plat {

class SkeletonFigure;

class SkeletonSystem : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Skeletons;

    SkeletonSystem();
    static SkeletonSystem& current();

    void add(SkeletonFigure& figure);
    void animate() override;

private:
    friend class SkeletonFigure;
    std::vector<Ref<SkeletonFigure>> figures_;
    // Figures built and enabled: with none, no figure would move and the walk is left out.
    int awake_ = 0;
};

}  // namespace plat
