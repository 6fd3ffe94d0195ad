#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "net/IServerOperation.h"
#include "net/PacketCodec.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"

namespace ReplyReading {

/// The failures that the queue turns into a result code. Any other is a finding.
template <class Work>
void Attempt(Work work) {
  try {
    work();
  } catch (const DataError&) {
  } catch (const std::logic_error&) {
  }
}

/// Every merge that a reply of this class can meet.
inline void Merge(FullUserData& player, const Ptr<IServerRequest>& request, const Ptr<IServerResponse>& reply) {
  if (const auto game = reply.As<ServerResponse_Game>()) player.ParseServerUserData(game);
  if (const auto boxes = reply.As<ServerResponse_RandomBox>())
    player.ParseServerUserData(request, boxes->rewards, true);
  if (const auto purchase = reply.As<ServerResponse_Purchase>()) player.ParseServerUserData(request, purchase);
  if (const auto post = reply.As<ServerResponse_AcceptPost>()) player.ParseServerUserData(request, post);
}

/// The calls in the order of their names.
inline const std::vector<ServerCalls::Factory>& Calls() {
  static const std::vector<ServerCalls::Factory> calls = [] {
    std::vector<ServerCalls::Factory> all;
    for (const auto& [method, create] : ServerCalls::All()) all.push_back(create);
    return all;
  }();
  return calls;
}

}  // namespace ReplyReading

/// Reads untrusted bytes as a packet, then as the reply of the call that the first byte picks, merged twice into a
/// fresh player: the second merge finds the records that the first has made. Needs the design tables and texts.
inline void ReadAsReplyOfEveryKind(ByteView input) {
  using namespace ReplyReading;
  Attempt([&] { PacketCodec("fuzz").Decode(input); });
  if (input.size() == 0) return;

  const Ptr<IServerRequest> request = Calls().at(input[0] % Calls().size())();
  const Ptr<IServerResponse> reply = request->NewOperation()->MakeResult();
  Attempt([&] {
    reply->DeserializePacket(std::string(input.begin() + 1, input.end()));
    const auto player = New<FullUserData>();
    for (int round = 0; round < 2; ++round) Merge(*player, request, reply);
    player->AllClear();
  });
}
