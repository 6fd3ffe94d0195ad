// cmake --preset fuzz && ninja -C build/fuzz content fuzz_Reply
// build/fuzz/bin/fuzz_Reply -max_total_time=300 -close_fd_mask=3 "$(mktemp -d)" tests/fuzz/corpus/Reply
//
// The first byte picks the call whose reply class reads the rest; the calls are taken in the order of their names.

#include <vector>

#include "engine/assets/Resources.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameTable.h"
#include "net/IServerOperation.h"
#include "net/PacketCodec.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"

namespace {

/// The failures that the queue turns into a result code. Any other is a finding.
template <class Work>
void Attempt(Work work) {
  try {
    work();
  } catch (const DataError&) {
  } catch (const std::logic_error&) {
  }
}

std::vector<ServerCalls::Factory> calls;

/// Every merge that a reply of this class can meet.
void Merge(FullUserData& player, const Ptr<IServerRequest>& request, const Ptr<IServerResponse>& reply) {
  if (const auto game = reply.As<ServerResponse_Game>()) player.ParseServerUserData(game);
  if (const auto boxes = reply.As<ServerResponse_RandomBox>())
    player.ParseServerUserData(request, boxes->rewards, true);
  if (const auto purchase = reply.As<ServerResponse_Purchase>()) player.ParseServerUserData(request, purchase);
  if (const auto post = reply.As<ServerResponse_AcceptPost>()) player.ParseServerUserData(request, post);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  GameTable::LoadDesignTables();
  for (const auto& [method, create] : ServerCalls::All()) calls.push_back(create);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attempt([&] { PacketCodec("fuzz").Decode({data, size}); });
  if (size == 0) return 0;

  const Ptr<IServerRequest> request = calls.at(data[0] % calls.size())();
  const Ptr<IServerResponse> reply = request->NewOperation()->MakeResult();
  Attempt([&] {
    reply->DeserializePacket(std::string(data + 1, data + size));
    const auto player = New<FullUserData>();
    // The second merge finds the records that the first has made.
    for (int round = 0; round < 2; ++round) Merge(*player, request, reply);
    player->AllClear();
  });
  return 0;
}
