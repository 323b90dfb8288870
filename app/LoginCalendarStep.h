#pragma once
// What the headless runs do when the home screen starts with the login calendar up: claim the
// day, then take its amount on the reward popup's no-thanks button once it shows, as a player
// does. Each call makes at most one press and prints what it did.
#include <cstdio>
#include <functional>

class LoginCalendarStep {
public:
    // True while the calendar or its popup still needs a press (call again a few frames
    // later); false once neither is up.
    // seen, when set, is told of each screen on the way before it is pressed: the reward
    // popup while its video offer's ring runs, then once the ring has run out.
    static bool next(std::FILE* out, const std::function<void(const char* screen)>& seen = {});
};
