#pragma once
// The game in the desktop window: a person plays from the loading scene on, with the mouse,
// touch, keyboard or a game controller, at the display's frame rate (the engine's fixed steps
// as in every run); or a headless run (the first run, or one fight) is drawn in the window and
// one frame of it is written as a PNG screenshot.
#include <memory>
#include <string>

namespace plat {
class Engine;
}
namespace plat::desktop {
class Desktop;
}

namespace DesktopRun {

struct Options {
    bool vsync = true;
    bool sound = true;
    int width = 1280;
    int height = 720;
};

// Opens the window with the game's art table, sounds and background source; null (the reason
// said in one line on stderr) when there is no display.
std::unique_ptr<plat::desktop::Desktop> open(const Options& options);

// Plays the game in the window until it is closed; the engine must be fresh with the scenes
// registered. Stops between two frames, so nothing is left half stored. While it plays, the
// outside links the game opens are handed to the desktop's opener (the scripted runs in the
// window, the headless runs and the tests only record them).
int play(plat::Engine& engine, plat::desktop::Desktop& desktop);

// The first run (as the headless run plays it) drawn in the window for frames frames; the last
// one is written to path. 0 when the screenshot was written.
int screenshotFirstRun(plat::Engine& engine, plat::desktop::Desktop& desktop, int frames, const std::string& path);

// Where the synthesised sounds are read from (HEROFIGHT_SOUNDS, else the build's folder).
std::string soundFolder();

}  // namespace DesktopRun
