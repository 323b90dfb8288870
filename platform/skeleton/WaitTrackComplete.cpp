/*
 * Decides when a waiting routine may resume, by comparing completions with the count begin()
 * stored.
 */
#include "platform/skeleton/WaitTrackComplete.h"

#include "platform/time/Scheduler.h"

namespace plat::wait {

bool TrackCompleteState::ready(const Scheduler& s) const {
    if (s.frame() <= startFrame) return false;
    if (!entry) return true;
    return entry.loop() ? entry.completions() > seen : entry.completions() > 0;
}

}  // namespace plat::wait
