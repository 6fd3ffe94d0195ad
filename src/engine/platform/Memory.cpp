#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Memory {

void ReturnFreed() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace Memory
