#pragma once
// A skeleton effect that plays and hides itself: each time it is shown it waits for the end
// of the frame, then either loops its animation for delay game seconds or plays it once to
// its end, and deactivates its object (a pooled copy goes back to its pool).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Routine.h"

class SpineAutoHide : public plat::Behaviour {
public:
    float delay = 0;
    bool loop = false;
    plat::Ref<plat::SkeletonAnimation> skeletonAnimation;
    std::string anim;

protected:
    void onStart() override { CacheState(); }
    void onEnable() override { startRoutine(Routine()); }

private:
    plat::Routine Routine();
    // The figure's animation state; null when there is no figure.
    plat::AnimationState* CacheState();

    plat::AnimationState* animationState = nullptr;
};
