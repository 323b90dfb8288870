/*
 * Waits out the opening animation, then looks the figure up again, because it may be gone by then.
 */
#include "fight/SpineUIAutoPlay.h"

#include "platform/skeleton/WaitTrackComplete.h"

plat::Routine SpineUIAutoPlay::Anim() {
    plat::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure) co_return;
    co_await plat::wait::trackComplete(figure->setAnimation(0, start, false));
    if (plat::SkeletonGraphic* f = skeletonGraphic.get()) f->setAnimation(0, loop, true);
}
