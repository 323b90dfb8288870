#pragma once
// A routine wait on a track entry's completion:
//     co_await plat::wait::trackComplete(figure->setAnimation(0, "animation", false));
// It resumes (in the routines phase of a later frame) once the entry has completed: a
// non-looping entry that already has completed resumes at once, a looping one at the next end
// of a cycle. An entry that is replaced before it completes never resumes the routine, which
// then ends with its object; an empty entry (a failed set) resumes at once.
#include "platform/skeleton/TrackEntry.h"
#include "platform/time/Routine.h"

namespace plat::wait {

class TrackCompleteState : public WaitState {
public:
    explicit TrackCompleteState(TrackEntry e) : entry(std::move(e)) {}
    void begin(const Scheduler&) override { seen = entry.completions(); }
    bool ready(const Scheduler& s) const override;
    TrackEntry entry;
    int seen = 0;
};

struct TrackComplete {
    TrackEntry entry;
    Awaiter<TrackCompleteState> operator co_await() const {
        return Awaiter<TrackCompleteState>(TrackCompleteState(entry));
    }
};

inline TrackComplete trackComplete(TrackEntry entry) { return {std::move(entry)}; }

}  // namespace plat::wait
