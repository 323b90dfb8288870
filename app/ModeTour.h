#pragma once
// A headless walk through mode selection as a player makes it: from the home screen, Play,
// then each mode tab and Next, printing the screen each mode opens (training goes on through
// the hero pick's Fight into a training fight); the home scene is loaded
// again between modes. Then the home screen's spin button and one wheel turn. What Next stores
// (the story hero pick seen, the tournament level) stays stored, as it would for a player. Needs
// a data folder whose first run (the tutorial) is done.
#include "app/ScreenWalk.h"

namespace ModeTour {

using Options = ScreenWalk::Options;

// Runs the engine (which must exist) from the loading scene; 0 when every mode's Next opened
// its screen.
int run(const Options& options);

}  // namespace ModeTour
