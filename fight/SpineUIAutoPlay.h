#pragma once
// A UI figure's entrance: before its first frame it plays its opening animation once, then
// its loop for good.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Routine.h"

class SpineUIAutoPlay : public plat::Behaviour {
public:
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    std::string start;
    std::string loop;

protected:
    void onStart() override { startRoutine(Anim()); }

private:
    plat::Routine Anim();
};
