#include "fight/SpineAutoHide.h"

#include "core/YielderScript.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/WaitTrackComplete.h"

plat::AnimationState* SpineAutoHide::CacheState() {
    plat::SkeletonAnimation* figure = skeletonAnimation.get();
    animationState = figure ? &figure->animationState() : nullptr;
    return animationState;
}

plat::Routine SpineAutoHide::Routine() {
    co_await YielderScript::EndFrame();
    // A copy shown for the first time starts before its first frame: the state is taken here.
    if (plat::AnimationState* state = CacheState()) {
        if (loop) {
            state->setAnimation(0, anim, true);
            co_await YielderScript::GetTime(delay);
        } else {
            co_await plat::wait::trackComplete(state->setAnimation(0, anim, false));
        }
    }
    gameObject().setActive(false);
}
