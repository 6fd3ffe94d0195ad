// cmake --preset fuzz && ninja -C build/fuzz content fuzz_Reply
// build/fuzz/bin/fuzz_Reply -max_total_time=300 -close_fd_mask=3 "$(mktemp -d)" tests/fuzz/corpus/Reply
//
// The first byte picks the call whose reply class reads the rest; the calls are taken in the order of their names.

#include "engine/assets/Resources.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "fuzz/ReplyReading.h"
#include "game/definitions/GameTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  GameTable::LoadDesignTables();
  ReplyReading::Calls();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAsReplyOfEveryKind({data, size});
  return 0;
}
