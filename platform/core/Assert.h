#pragma once
// Development-build checks of the engine's invariants. A failed check prints its file, line
// and a sentence saying what was misused to stderr, then aborts; release builds (NDEBUG)
// compile the checks out.

namespace plat {
[[noreturn]] void assertFailed(const char* file, int line, const char* sentence);
}

#ifdef NDEBUG
#define PLAT_ASSERT(condition, sentence) static_cast<void>(0)
#else
#define PLAT_ASSERT(condition, sentence) \
    ((condition) ? static_cast<void>(0) : ::plat::assertFailed(__FILE__, __LINE__, sentence))
#endif
