// cmake --preset fuzz && ninja -C build/fuzz fuzz_Sheet
// build/fuzz/bin/fuzz_Sheet -max_total_time=300 "$(mktemp -d)" tests/fuzz/corpus/Sheet

#include "fuzz/SheetReading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAsSheetInEveryForm({data, size});
  return 0;
}
