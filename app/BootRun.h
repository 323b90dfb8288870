#pragma once
// A headless start of the game as a new player sees it, printed as it happens: the loading
// scene and its bar, the home scene, and on the first run the tutorial (a bot follows the
// pointing hand, then fights the tutorial's real fight) and its result panel; back home, the
// next story level launched through the run state and fought by the bot with an owned hero,
// its result panel, the payout in the wallet and the stored progress. A later run on the same
// data folder skips the tutorial and plays the next story level.
#include <cstdio>

#include "app/PlayerBot.h"

namespace BootRun {

struct Options {
    int maxFrames = 60 * 60 * 12;  // twelve minutes of game at 60 frames a second
    std::FILE* out = stdout;
    bool playStory = true;  // false: stop once the game settles on the home scene or the tutorial
    PlayerBot::Policy bot = PlayerBot::Policy::Fighter;  // how the player's side fights
};

// Runs the engine (which must exist) from the loading scene; 0 when the run got through.
int run(const Options& options);

}  // namespace BootRun
