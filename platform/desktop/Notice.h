#pragma once
// A one-line message to the player on stderr (no display, no audio device, a missing font or
// sound file), printed whatever the log's quiet mode.
#include <string_view>

namespace plat::desktop {

void notice(std::string_view text);

// Keeps what libraries print on stderr while probing devices (audio and display back ends
// trying one system after another) out of the player's terminal while it lives.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace plat::desktop
