/*
 * Reports a broken invariant on stderr, flushed because abort need not flush open streams.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

void assertFailed(const char* file, int line, const char* sentence) {
    std::fprintf(stderr, "%s:%d: %s\n", file, line, sentence);
    std::fflush(stderr);
    std::abort();
}

}  // namespace plat
