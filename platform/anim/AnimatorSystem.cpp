/*
 * Holds raw pointers to the enabled animators and advances them all once a frame with one shared
 * delta time. Removal blanks the animator's slot and compact closes the gaps once no pass is
 * running, so slots stay steady under the loop.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/time/Time.h"

namespace plat {

AnimatorSystem::AnimatorSystem() { animators_.reserve(64); }

void AnimatorSystem::add(Animator& animator) {
    if (animator.registered_) return;
    animator.registered_ = true;
    animator.slot_ = animators_.size();
    animators_.push_back(&animator);
    ++live_;
}

void AnimatorSystem::remove(Animator& animator) {
    if (!animator.registered_) return;
    animator.registered_ = false;
    if (animator.slot_ < animators_.size() && animators_[animator.slot_] == &animator) {
        animators_[animator.slot_] = nullptr;
        dirty_ = true;
    }
    --live_;
    // Compacting during a pass would shift later animators down past the loop index, and one would
    // miss its frame.
    if (!running_) compact();
}

void AnimatorSystem::animate() {
    const float dt = Time::deltaTime();
    running_ = true;
    // Animators enabled by an event handler start with the next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i)
        if (Animator* a = animators_[i]) a->advance(dt);
    running_ = false;
    compact();
}

void AnimatorSystem::compact() {
    if (!dirty_) return;
    size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        // Slots [A, null, C] become [A, C] and C's slot goes from 2 to 1.
        a->slot_ = out;
        animators_[out++] = a;
    }
    animators_.resize(out);
    dirty_ = false;
}

}  // namespace plat
