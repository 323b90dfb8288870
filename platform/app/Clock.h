#pragma once
// The wall clock: local date and time. Tests inject a fixed or stepping source.
#include <functional>

#include "platform/app/DateTime.h"

namespace plat {

class Clock {
public:
    static DateTime now();
    static DateTime today() { return now().date(); }

    // A fixed time, advanced by hand.
    static void setFixed(DateTime t);
    static void advance(int64_t seconds);
    static void useSystem();
};

}  // namespace plat
