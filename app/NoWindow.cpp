// Window::open of the headless executable: there is no window; a run asking for a screenshot is
// told where the window is.
#include <cstdio>

#include "app/Window.h"

std::unique_ptr<Window> Window::open(const Options& options) {
    if (options.forScreenshot)
        std::fprintf(stderr, "herofight-headless: no window in this executable; --screenshot needs herofight\n");
    return nullptr;
}
