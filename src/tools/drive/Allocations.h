#pragma once

#include <cstdint>

/// How many times this thread has called operator new, which the driver replaces in order to count.
uint64_t AllocationCount();
/// Counts for this thread what another thread allocated on its behalf.
void CountAllocations(uint64_t more);
