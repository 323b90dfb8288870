#pragma once
// Heap allocations counted by a replaced global operator new (linked into every benchmark).
#include <cstdint>

uint64_t benchAllocCount();
