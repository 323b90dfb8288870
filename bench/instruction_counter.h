#pragma once
// Instructions retired in user space by the calling thread, from the processor's hardware
// counter (perf_event_open). Where the machine gives no such counter (many virtual machines,
// a restrictive perf_event_paranoid) instructionsAvailable() is false and the count stays 0:
// benchmarks then leave their instructions_per_frame counter out.
#include <cstdint>

bool benchInstructionsAvailable();
uint64_t benchInstructionCount();
