#pragma once
// A one-line message to the player on stderr (no display, no audio device, a missing font or
// sound file), printed whatever the log's quiet mode.
#include <string_view>

namespace plat::desktop {

void notice(std::string_view text);

}  // namespace plat::desktop
