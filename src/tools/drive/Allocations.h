#pragma once

#include <cstdint>

/// How many times this thread has called operator new, which the driver replaces in order to count.
uint64_t AllocationCount();
