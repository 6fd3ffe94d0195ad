#include "tools/drive/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

uint64_t AllocationCount() { return allocations; }

void CountAllocations(uint64_t more) { allocations += more; }

// The address sanitizer's own operators catch more faults than these would let it, so under it nothing is counted.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
#endif
