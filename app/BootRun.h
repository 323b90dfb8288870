#pragma once
// A headless start of the game as a player sees it: the loading scene and its bar, the home
// scene, and where the game goes from there, printed as it happens.
#include <cstdio>

namespace BootRun {

struct Options {
    int maxFrames = 20000;
    std::FILE* out = stdout;
};

// Runs the engine (which must exist) from the loading scene until the game settles on the
// home scene or on the tutorial fight; 0 on success.
int run(const Options& options);

}  // namespace BootRun
