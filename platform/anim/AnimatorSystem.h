#pragma once
// Advances every active animator in the animator phase of the frame (phase 8), in the order
// they were enabled.
#include <cstddef>
#include <vector>

#include "platform/time/EngineSystem.h"

namespace plat {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Animators;

    AnimatorSystem();
    void animate() override;

    size_t animatorCount() const { return live_; }

    // Used by Animator.
    void add(Animator& animator);
    void remove(Animator& animator);

private:
    void compact();
    std::vector<Animator*> animators_;
    size_t live_ = 0;
    bool dirty_ = false;
    bool running_ = false;
};

}  // namespace plat
