/*
 * Prints short messages on stderr and can point descriptor 2 at /dev/null for an object's
 * lifetime, flushing around each switch.
 */
#include "platform/desktop/Notice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace plat::desktop {

void notice(std::string_view text) {
    std::fprintf(stderr, "herofight: %.*s\n", static_cast<int>(text.size()), text.data());
}

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
}

QuietStderr::~QuietStderr() {
    std::fflush(stderr);
    // A failed dup left saved_ negative and stderr untouched.
    if (saved_ >= 0) {
        ::dup2(saved_, 2);
        ::close(saved_);
    }
}

}  // namespace plat::desktop
