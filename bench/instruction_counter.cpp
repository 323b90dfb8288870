/*
 * Counts user-space instructions through one perf event descriptor, opened on first use and kept
 * for the process; if opening fails, the failure is kept too and every count reads 0.
 */
#include "instruction_counter.h"

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace {
int openCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Pid 0 with cpu -1 follows the calling thread on any CPU; threads it starts are not counted.
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

int counter() {
    static const int fd = openCounter();
    return fd;
}
}  // namespace

bool benchInstructionsAvailable() { return counter() >= 0; }

uint64_t benchInstructionCount() {
    uint64_t value = 0;
    if (counter() < 0 || read(counter(), &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return 0;
    return value;
}
