#pragma once
// A headless tournament as a player plays it: from the home screen, Play, the tournament tab,
// Next, the hero pick's Fight, then each bracket match fought by the player bot, back on the
// bracket after each fight, until the tournament is over; a champion claims the reward.
// Prints each step. Needs a data folder whose first run (the tutorial) is done.
#include "app/ScreenWalk.h"

namespace TournamentRun {

// holdFrames: frames the bracket stays up between matches (for a person watching).
struct Options : ScreenWalk::Options {
    Options() { maxFrames = 60 * 60 * 60; }  // eight whole fights
};

// Runs the engine (which must exist) from the loading scene; 0 when the tournament was
// played to its end (claimed, or lost with the champion shown).
int run(const Options& options);

}  // namespace TournamentRun
