#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#endif

namespace Memory {

void ReturnFreed() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

namespace {

#if defined(__linux__)
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
/// A stretch of a large page is gathered once no more than one in this many of its small pages is out of memory.
/// Gathering takes the rest in, so a stretch half in memory would come to hold twice as much; and the more a run of
/// battles scatters the heap, the more stretches lie half in memory, so that each battle held more than the one before.
constexpr ptrdiff_t kOneOutOf = 8;
// Older headers lack it; a system that lacks it refuses the call, which leaves the pages as they were.
constexpr int kCollapse = 25;

/// The span of addresses that the heap takes, which an earlier gathering leaves in several parts.
std::pair<uintptr_t, uintptr_t> HeapSpan() {
  uintptr_t first = UINTPTR_MAX, last = 0;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (!line.ends_with("[heap]")) continue;
    unsigned long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2) return {};
    first = std::min<uintptr_t>(first, from);
    last = std::max<uintptr_t>(last, to);
  }
  return last == 0 ? std::pair<uintptr_t, uintptr_t>{} : std::pair{first, last};
}

bool LargePagesTurnedOff() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(setting, modes);
  return modes.empty() || modes.find("[never]") != std::string::npos;
}
#endif

}  // namespace

void GatherIntoLargePages() {
#if defined(__linux__)
  if (LargePagesTurnedOff()) return;
  const auto [first, last] = HeapSpan();
  const uintptr_t start = (first + kLargePage - 1) & ~(kLargePage - 1), end = last & ~(kLargePage - 1);
  if (end <= start) return;
  // Only what lies nearly all in memory: a large page over the parts that the heap has given back, or never touched,
  // takes them in, which over the whole heap is tens of megabytes after a battle or two. Nor are the pages marked for
  // the system's own gathering, which would fill those parts in the background.
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0 || kLargePage % uintptr_t(pageSize) != 0) return;
  const uintptr_t page = uintptr_t(pageSize);
  std::vector<unsigned char> resident((end - start) / page);
  if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0) return;
  const auto isNearlyAllInMemory = [&](uintptr_t block) {
    const auto pages = resident.begin() + ptrdiff_t((block - start) / page);
    const ptrdiff_t count = ptrdiff_t(kLargePage / page);
    const ptrdiff_t out = std::count_if(pages, pages + count, [](unsigned char state) { return !(state & 1); });
    return out * kOneOutOf <= count;
  };
  for (uintptr_t from = start; from < end;) {
    if (!isNearlyAllInMemory(from)) {
      from += kLargePage;
      continue;
    }
    uintptr_t to = from + kLargePage;
    while (to < end && isNearlyAllInMemory(to)) to += kLargePage;
    madvise(reinterpret_cast<void*>(from), to - from, kCollapse);
    from = to;
  }
#endif
}

}  // namespace Memory
