#pragma once
// A headless versus fight as a player plays it: from the home screen, Play, the versus tab,
// Next, the versus select (the player's hero tapped and picked, a locked hero's dialog opened
// and closed, the CPU's hero tapped), Fight, one boost taken in the boost dialog, its Fight,
// the fight played by the player bot to its end panel, and home again, which reopens the
// versus select. Prints each step. Needs a data folder whose first run (the tutorial) is done.
#include "app/ScreenWalk.h"

namespace VersusRun {

// holdFrames: frames each screen stays up (for a person watching).
struct Options : ScreenWalk::Options {
    Options() { maxFrames = 60 * 60 * 20; }  // one whole fight
};

// Runs the engine (which must exist) from the loading scene; 0 when the fight was played and
// the home screen reopened the versus select.
int run(const Options& options);

}  // namespace VersusRun
