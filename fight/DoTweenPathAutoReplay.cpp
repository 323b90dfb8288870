/*
 * Rewinds the listed path tweens on each enable, skipping references that yield null.
 */
#include "fight/DoTweenPathAutoReplay.h"

namespace Other::Effect {

void DoTweenPathAutoReplay::onEnable() {
    for (const auto& ref : doTweenPaths)
        if (plat::TweenPath* path = ref.get()) path->rewind();
}

}  // namespace Other::Effect
