#pragma once
// The window a run is drawn in, as the executable's main sees it. The desktop executable
// (herofight) opens one through SDL (app/DesktopWindow.cpp); the headless one
// (herofight-headless) is built without the desktop libraries and has none (app/NoWindow.cpp),
// so a headless run does not load them at all.
#include <memory>
#include <string>

namespace plat {
class Engine;
}

class Window {
public:
    struct Options {
        bool vsync = true;
        bool sound = true;
        bool forScreenshot = false;  // the run asked for --screenshot
    };

    // The window, or null (the reason said in one line on stderr) when there is no display or
    // no window in this executable.
    static std::unique_ptr<Window> open(const Options& options);

    virtual ~Window() = default;

    // Draws the engine's frames from now on; captureAt writes the frame-th frame as a PNG.
    virtual void attach(plat::Engine& engine) = 0;
    virtual void captureAt(int frame, const std::string& path) = 0;
    virtual bool captured() const = 0;
    virtual void setDrawing(bool on) = 0;

    // Plays the game in the window until it is closed (the engine fresh, scenes registered).
    virtual int play(plat::Engine& engine) = 0;
    // The first run drawn for frames frames, the last written to path; 0 when written.
    virtual int screenshotFirstRun(plat::Engine& engine, int frames, const std::string& path) = 0;
};
