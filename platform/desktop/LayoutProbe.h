#pragma once
// A look into the window for tests that play as a person: when the environment names a folder
// (HEROFIGHT_PROBE), every few frames the window writes there what is on screen, in screen
// pixels (the X screen the window is on), so a test can move the pointer to where a button is
// drawn and read what a player reads; and when the test leaves a file "shot" there naming a PNG
// path, the next frame drawn is written to that path and the request removed.
//
// layout.txt, one item a line (fields separated by tabs; texts on one line):
//     frame <n> | scene <name> | window <x> <y> <w> <h>
//     button <path> <x> <y> <w> <h> <live 0/1>     shown buttons; live: a press there reaches it
//     text <path> <x> <y> <w> <h> <text>           shown, non-empty texts
//     image <path> <x> <y> <w> <h> <sprite> <fill> shown images (bars read their fill)
//     uifigure <path> <x> <y> <w> <h> <skeleton>  shown figures of the UI (a pointing hand)
//     figure <path> <x> <y>                         skeleton figures in the world, at their feet
#include <string>

namespace plat::desktop {

class Window;

class LayoutProbe {
public:
    // The folder from HEROFIGHT_PROBE; empty when it is not set (no probe).
    static std::string folderFromEnvironment();

    explicit LayoutProbe(std::string folder) : folder_(std::move(folder)) {}

    // After a frame is drawn: writes the layout every few frames; returns the path of a
    // screenshot asked for (empty when none), which the caller writes from this frame.
    std::string frame(const Window& window, int frameNumber);

private:
    void write(const Window& window, int frameNumber);

    std::string folder_;
};

}  // namespace plat::desktop
