#include "platform/desktop/Notice.h"

#include <cstdio>

namespace plat::desktop {

void notice(std::string_view text) {
    std::fprintf(stderr, "herofight: %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace plat::desktop
