// Linked into the dev (sanitizer) build's window programs only (CMakeLists.txt).
//
// The suppressions of cmake/sanitizers/lsan-system-libraries.supp, built in: LeakSanitizer asks
// for them at start-up, so a window run needs no environment variable to end 0 when only the
// system libraries keep their allocations.
//
// Libraries are never unloaded in these programs: SDL and the graphics drivers unload what
// they loaded when the window closes, and an allocation made by a library that is gone can no
// longer be named (its stack reads "<unknown module>"), nor suppressed by library. Kept
// loaded, whatever such a library still holds stays reachable from its own data, as it would
// be had the process ended with it in place.
#include "lsan_suppressions.inc"

extern "C" {

__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() { return kLeakSuppressions; }

// A suppressed leak is no news: only leaks that fail the run are printed.
__attribute__((used, visibility("default"))) const char* __lsan_default_options() { return "print_suppressions=0"; }

__attribute__((used, visibility("default"))) int dlclose(void*) { return 0; }
}
