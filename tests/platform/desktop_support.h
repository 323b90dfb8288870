#pragma once
// An X server for the window tests: the one in DISPLAY, or a private Xvfb started once for the
// test process (and stopped at its end). Tests skip, saying why, only where none can start.
#include <string>

namespace desktoptest {

// True when a display is there to open windows on; otherwise *why says what is missing.
bool haveDisplay(std::string* why);

}  // namespace desktoptest
