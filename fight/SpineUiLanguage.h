#pragma once
// A skeleton-animated logo shown in the player's language: AutoPlay() hides the figure, picks
// the English or Vietnamese skin, and at the end of the frame shows it and plays its
// animation once.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/time/Routine.h"

namespace Base {

class SpineUiLanguage : public plat::Behaviour {
public:
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    std::string anim;
    std::string eng;
    std::string vi;

    void AutoPlay();

private:
    plat::Routine PlayAnim();
};

}  // namespace Base
