// cmake --preset fuzz && ninja -C build/fuzz content fuzz_Reply
// build/fuzz/bin/fuzz_Reply -max_total_time=300 -close_fd_mask=3 "$(mktemp -d)" tests/fuzz/corpus/Reply

#include "engine/assets/Resources.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameTable.h"
#include "net/PacketCodec.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"

/// The failures that the queue turns into a result code. Any other is a finding.
template <class Work>
static void Attempt(Work work) {
  try {
    work();
  } catch (const DataError&) {
  } catch (const std::logic_error&) {
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  GameTable::LoadDesignTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attempt([&] { PacketCodec("fuzz").Decode({data, size}); });
  Attempt([&] {
    const auto reply = New<ServerResponse_PlayResult>();
    reply->DeserializePacket(std::string(data, data + size));
    const auto player = New<FullUserData>();
    // The second merge finds the records that the first has made.
    for (int round = 0; round < 2; ++round) player->ParseServerUserData(reply);
    player->AllClear();
  });
  return 0;
}
