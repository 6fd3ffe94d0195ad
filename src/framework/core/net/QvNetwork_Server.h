#pragma once

#include "base/Callback.h"
#include "framework/core/net/QvNetworkEnd.h"
#include "framework/core/shell/Singleton.h"

namespace Qv {

/// The server's record of one connection.
struct QvClientInfo {
  int _uniqueID = 0;
  std::unique_ptr<PacketSocket> _socket;
  float _timeForTimeout = 0;
  uint16_t _lastPingResult = 0;
};

/// Accepts clients, numbers them and relays their packets to all. It also hands out the ids of shared entities.
class QvNetwork_Server : public Singleton<QvNetwork_Server>, public QvNetworkEnd {
 public:
  static constexpr int kEveryClient = -1;

  /// `onResult` gets true a second later, or false at once. Port 0 takes any free one.
  void StartServer(int nPort, int nMaxConnects, Callback<bool> onResult, const std::string& address = "0.0.0.0");
  void StopServer();
  int Port() const { return _socket ? _socket->LocalPort() : 0; }

  /// A negative number means every client.
  void SendPacket(QvPacket packet, int nUniqueID = kEveryClient);
  Ptr<QvClientInfo> FindConnectedClient(int nUniqueID) const;
  void RemoveConnectedClient(int nUniqueID);

  void Update(float fDelta) override;

 protected:
  void Release() override { StopServer(); }

 private:
  void AcceptClients();
  void Receive(QvClientInfo& client, float fDelta, std::vector<QvPacket>& packets);
  void Dispatch(QvPacket& packet);
  void AnnounceEntity(QvPacket& request);

  std::vector<Ptr<QvClientInfo>> _connectedClient;
  int _lastClientUniqueID = 1;
};

}  // namespace Qv
