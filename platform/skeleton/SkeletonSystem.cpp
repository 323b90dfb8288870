/*
 * Walks the registered figures once per animate() call and advances each one that is built and
 * active by the frame time, scaled with its own timeScale.
 */
#include "platform/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "platform/skeleton/SkeletonFigure.h"
#include "platform/time/Engine.h"
#include "platform/time/Time.h"

namespace plat {

SkeletonSystem::SkeletonSystem() { figures_.reserve(64); }

SkeletonSystem& SkeletonSystem::current() { return Engine::current().system<SkeletonSystem>(); }

void SkeletonSystem::add(SkeletonFigure& figure) { figures_.emplace_back(&figure); }

void SkeletonSystem::animate() {
    if (awake_ == 0) return;
    const float dt = Time::deltaTime();
    bool dead = false;
    const size_t n = figures_.size();
    for (size_t i = 0; i < n; ++i) {
        SkeletonFigure* f = figures_[i].get();
        if (!f) {
            dead = true;
            continue;
        }
        if (!f->isValid() || !f->isActiveAndEnabled()) continue;
        f->animationState().update(dt * f->timeScale);
    }
    // Empty references go only after the walk, since erasing inside it would shift the indices;
    // figures added during the walk lie past n and wait.
    if (dead) std::erase_if(figures_, [](const Ref<SkeletonFigure>& r) { return !r; });
}

}  // namespace plat
