/*
 * Gives the local time from a fixed value if one is set, else from a source function, else from
 * the system.
 */
#include "platform/app/Clock.h"

#include <ctime>

namespace plat {
namespace {
std::function<DateTime()> gSource;
bool gFixed = false;
DateTime gFixedTime;

DateTime systemNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}
}  // namespace

DateTime Clock::now() {
    if (gFixed) return gFixedTime;
    if (gSource) return gSource();
    return systemNow();
}

void Clock::setFixed(DateTime t) {
    gFixed = true;
    gFixedTime = t;
}

void Clock::advance(int64_t seconds) {
    // A running clock is first frozen at its current time, so afterwards it moves only by hand.
    if (!gFixed) setFixed(now());
    gFixedTime = gFixedTime.addSeconds(seconds);
}

void Clock::useSystem() {
    gFixed = false;
    gSource = nullptr;
}

}  // namespace plat
