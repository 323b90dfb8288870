// The window programs' leak check, both ways: opens the game's window (the system's graphics,
// message-bus and input libraries load and keep what they keep), presents a few frames and
// closes it; given "leak" it also loses one allocation of its own. Linked with the window
// programs' suppressions (cmake/sanitizers): without "leak" it ends 0, with it LeakSanitizer
// reports the lost allocation and fails it.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/desktop/Window.h"

namespace {
int* volatile gKept = nullptr;

void loseOne() {
    gKept = new int[16];
    gKept = nullptr;  // nothing refers to it any more
}
}  // namespace

int main(int argc, char** argv) {
    std::string why;
    {
        auto window = plat::desktop::Window::open({}, &why);
        if (!window) {
            std::fprintf(stderr, "leak_probe: no window: %s\n", why.c_str());
            return 1;
        }
        for (int i = 0; i < 3; ++i) {
            window->beginFrame();
            window->present();
        }
    }
    if (argc > 1 && std::string(argv[1]) == "leak") loseOne();
    return 0;
}
