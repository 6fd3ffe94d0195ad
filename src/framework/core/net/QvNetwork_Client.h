#pragma once

#include "base/Callback.h"
#include "framework/core/net/QvNetworkEnd.h"
#include "framework/core/shell/Singleton.h"

namespace Qv {

class QvNetworkEntity;

/// The connection to a `QvNetwork_Server`. It keeps the shared entities in step with what the other clients send.
class QvNetwork_Client : public Singleton<QvNetwork_Client>, public QvNetworkEnd {
 public:
  struct ConnectInfo {
    std::string _lastIP;
    int _lastPort = 0;
    /// The last round trip to the server, in milliseconds.
    uint16_t _lastPing = 0;
    /// The number that the server gave us; 0 before.
    int _clientID = 0;
  };

  /// Waits for the connection, five seconds at most.
  void StartClient(std::string szIP, int nPort, const Callback<bool>& onResult);
  void StopClient();
  ConnectInfo ConnectionInfo() const { return _connectInfo; }

  void SendPacket(QvPacket packet);
  /// Every client binds the object it has registered under this id; ours drives it and the others follow.
  void RequestCreateNetInstance(std::string_view szID, Vector3 vPos, Vector3 vEuler);
  void RequestDestroyNetworkInstance(Ref<QvNetworkEntity> entity);

  void Update(float fDelta) override;

 protected:
  void Release() override { StopClient(); }

 private:
  void Connect();
  std::vector<QvPacket> Receive();
  void Dispatch(QvPacket& packet);
  void AnswerPing(const QvPacket& ping);
  void BindEntity(QvPacket& packet);
  void MoveEntity(QvPacket& packet);
  void ChangeEntityStats(QvPacket& packet);
  bool IsOwn(const QvPacket& packet) const { return packet.ClientNumber() == _connectInfo._clientID; }

  ConnectInfo _connectInfo;
  /// Handled in the next frame.
  std::vector<QvPacket> _serverQueue;
  float _pingLeastTime = QvProtocol::PING_CHECK_TERM;
  double _pingSendTime = 0;
  float _timeForTimeout = 0;
};

}  // namespace Qv
