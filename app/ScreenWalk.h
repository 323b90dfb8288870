#pragma once
// What the headless walks through the screens share: the frame loop run one frame at a time,
// the wait for the home screen, and presses by object path that settle a few frames and print
// why they failed. A walk prints what each press opens to `out()` and keeps its own checks.
//
//     ScreenWalk walk(options, 30);          // each press settles 30 frames
//     if (!walk.home()) return 1;            // loading scene, then the home screen
//     if (!walk.press("HomeCanvas/btn_shop")) return 1;
//     walk.hold();                           // the screen stays up for a person watching
//     walk.back();                           // the device back key closes it
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "platform/core/Ref.h"
#include "platform/headless/FrameDriver.h"

namespace plat {
class Component;
class SceneManager;
}  // namespace plat

class ScreenWalk {
public:
    struct Options {
        int maxFrames = 60 * 60 * 5;  // the walk gives up waiting after this many frames in all
        std::FILE* out = stdout;
        int holdFrames = 0;  // frames each opened screen stays up (for a person watching the window)
        // Called with the screen's name each time a walk finds a screen up, before it goes on
        // (a check that looks at every screen); it may run frames but must leave the screen up.
        std::function<void(const char* screen)> onScreen;
    };

    // Drives the current engine (which must exist); each press settles pressFrames frames.
    ScreenWalk(const Options& options, int pressFrames);

    // Loads the loading scene and waits for the home screen (untilHome).
    bool home();
    // Runs frames until the home scene is up with its menu and no loading overlay, then ten
    // more; false, with a sentence, when the first run's tutorial comes first or time ran out.
    bool untilHome();
    // Presses the button at this object path; a failure is printed with its reason.
    bool press(const char* path);
    // Presses the device back key (Escape in the window) and settles as a press does.
    void back();
    void step();
    void settle(int frames);
    void hold() { settle(options_.holdFrames); }

    // False once the walk has used its frames.
    bool timeLeft() const { return frames_ < options_.maxFrames; }
    int frames() const { return frames_; }
    std::FILE* out() const { return options_.out; }
    // Tells onScreen, when set, that the screen is up.
    void reached(const char* screen) const {
        if (options_.onScreen) options_.onScreen(screen);
    }
    // The same, the first time a screen of this name is up only.
    void reachedOnce(const char* screen) {
        if (seen_.insert(screen).second) reached(screen);
    }
    plat::SceneManager& scenes() const { return scenes_; }

    // True when the component exists and its object is shown.
    static bool shown(const plat::Component* component);
    template <class T>
    static bool shown(const plat::Ref<T>& component) {
        return shown(component.get());
    }

private:
    Options options_;
    int pressFrames_;
    plat::SceneManager& scenes_;
    plat::headless::FrameDriver driver_;
    int frames_ = 0;
    std::set<std::string> seen_;
};
