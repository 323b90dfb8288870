#pragma once
// An X server for the window tests, and input as the window gets it: the one in DISPLAY, or a private Xvfb started once
// for the test process (and stopped at its end). Tests skip, saying why, only where none can start.
#include <SDL.h>

#include <string>

namespace desktoptest {

// True when a display is there to open windows on; otherwise *why says what is missing.
bool haveDisplay(std::string* why);

// Puts a key press or release on SDL's queue, as the window would get it from the keyboard.
void pushKey(Uint32 type, SDL_Keycode key);

}  // namespace desktoptest
