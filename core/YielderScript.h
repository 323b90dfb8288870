#pragma once
// Shared waits that timed routines await instead of making new ones each time.
#include <map>

#include "platform/time/Routine.h"

class YielderScript {
public:
    static const plat::wait::EndOfFrame& EndFrame();
    // The same object for every request of the same number of seconds.
    static const plat::wait::Seconds& GetTime(float time);
};
