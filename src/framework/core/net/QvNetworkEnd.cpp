/*
 * Handles a batch of packets one by one, logging those that throw DataError, and then raises one
 * event for the whole batch.
 */
#include "framework/core/net/QvNetworkEnd.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv {

void QvNetworkEnd::DispatchAll(const std::vector<QvPacket>& packets, const std::function<void(QvPacket&)>& dispatch) {
  if (packets.empty()) return;
  // A copy, so `onPacketRecieved` gets the list as it came.
  for (QvPacket packet : packets) {
    try {
      dispatch(packet);
    } catch (const DataError& failure) {
      QvDebug::PrintLog(eMessageType::Warning, Format("[QvPacket] {0} of client {1}: {2}", packet.Protocol(),
                                                      packet.ClientNumber(), failure.what()));
    }
  }
  onPacketRecieved(packets);
}

}  // namespace Qv
