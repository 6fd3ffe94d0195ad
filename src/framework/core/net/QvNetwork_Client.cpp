/*
 * Runs the client's side of the connection once a frame. `Update` lets `Receive` collect packets,
 * counts the silence since the last one, dispatches the batch and sends a ping when its term is
 * over. Requests to create or destroy an entity change nothing here until the server's answer
 * comes back through `Dispatch`. Since the server relays packets to their sender too, the handlers
 * use `IsOwn` to tell an echo from another client's packet.
 */
#include "framework/core/net/QvNetwork_Client.h"

#include <cerrno>
#include <cstring>

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/entity/QvNetworkEntity.h"
#include "framework/core/extensions/Extension_Vector.h"
#include "framework/core/net/QvNetwork_InstanceRegister.h"
#include "framework/core/shell/QvFramework.h"

namespace Qv {
namespace {

constexpr int kLongestPing = 9999;

}  // namespace

void QvNetwork_Client::StartClient(std::string szIP, int nPort, const Callback<bool>& onResult) {
  // Leaves `_socket` null, so that a failed `Connect` below reports false.
  StopClient();
  _connectInfo._lastIP = std::move(szIP);
  _connectInfo._lastPort = nPort;
  _timeForTimeout = 0;
  // A time-out queues its notice each frame until it is handled, so one can be left over; it would
  // stop the new connection.
  _serverQueue.clear();
  Connect();
  onResult(IsRunning());
}

void QvNetwork_Client::Connect() {
  auto connection = PacketSocket::Connect(_connectInfo._lastIP, _connectInfo._lastPort, GEnv::NETWORK_TIMEOUT_MILLISEC);
  // After a reset, a failed attempt leaves a closed socket for the time-out to find.
  if (!connection && _socket) connection = std::make_unique<PacketSocket>(-1);
  _socket = std::move(connection);
}

void QvNetwork_Client::StopClient() {
  // The notice has to go out before the socket is destroyed, which closes it.
  if (_socket && _socket->IsConnected()) SendPacket({_connectInfo._clientID, QvProtocol::CLIENT_DISCONNECTED});
  _socket = nullptr;
}

void QvNetwork_Client::SendPacket(QvPacket packet) {
  // A listener may stop the client here, so the connection is tested afterwards.
  onPacketSend_Hijacking(packet);
  if (!_socket || !_socket->IsConnected()) return;
  packet.Lock();
  if (_socket->Send(packet)) return onEveryPacketSend(packet);
  QvDebug::PrintLog(eMessageType::Warning,
                    Format("[QvNetClient] Failed send packet. {0}", std::strerror(_socket->Error())));
}

void QvNetwork_Client::RequestCreateNetInstance(std::string_view szID, Vector3 vPos, Vector3 vEuler) {
  QvPacket request(_connectInfo._clientID, QvProtocol::NETWORKENTITY_INSTANTIATE);
  // `AnnounceEntity` on the server reads the fields in this order.
  request.AddData(szID);
  request.AddData(vPos, true);
  request.AddData(vEuler, true);
  SendPacket(request);
}

void QvNetwork_Client::RequestDestroyNetworkInstance(Ref<QvNetworkEntity> entity) {
  QvPacket request(_connectInfo._clientID, QvProtocol::NETWORKENTITY_DESTROY);
  request.AddData<uint32_t>(entity->EntityUniqueID());
  SendPacket(request);
}

void QvNetwork_Client::Update(float fDelta) {
  if (!_socket) return;
  // Comes before the time is added, since a valid packet sets the count back to 0.
  const std::vector<QvPacket> packets = Receive();
  _timeForTimeout += fDelta;
  if (_timeForTimeout >= QvProtocol::WAIT_FOR_TIMEOUT) {
    QvDebug::PrintLog(eMessageType::Error,
                      Format("[QvNetClient] Connection is timeout! ({0:F2} second)", _timeForTimeout));
    // `Receive` takes this up in the next frame, and `Dispatch` then stops the client.
    _serverQueue.emplace_back(QvProtocol::UNIQUE_ID_SERVER, QvProtocol::SERVER_DISCONNECTED);
  }
  DispatchAll(packets, [this](QvPacket& packet) { Dispatch(packet); });

  _pingLeastTime -= fDelta;
  if (_pingLeastTime > 0) return;
  _pingLeastTime = QvProtocol::PING_CHECK_TERM;
  _pingSendTime = Time::UnscaledNow();
  SendPacket({_connectInfo._clientID, QvProtocol::PROC_PING});
}

std::vector<QvPacket> QvNetwork_Client::Receive() {
  // Empties the queue, so each notice is handled once and ahead of this frame's packets.
  std::vector<QvPacket> packets = std::exchange(_serverQueue, {});
  for (const QvPacket& packet : _socket->Poll()) {
    if (!packet.IsValid()) continue;
    // Set before the batch is dispatched, so `IsOwn` already knows the number there.
    if (packet.Protocol() == QvProtocol::CLIENT_CONNECTED) _connectInfo._clientID = packet.ClientNumber();
    _timeForTimeout = 0;
    packets.push_back(packet);
    onEveryPacketRecieved(packet);
  }
  // Connects once per reset, as whatever socket `Connect` leaves has error 0. A listener above may
  // have stopped the client, hence the null test.
  if (_socket && _socket->Error() == ECONNRESET) Connect();
  return packets;
}

void QvNetwork_Client::Dispatch(QvPacket& packet) {
  switch (packet.Protocol()) {
    case QvProtocol::SERVER_DISCONNECTED:
      StopClient();
      return QvDebug::PrintLog(eMessageType::Warning, "[QvNetClient] Server is disconnected");
    case QvProtocol::CLIENT_DISCONNECTED:
      // Other clients' departures are relayed as well and must not stop this one.
      if (!IsOwn(packet)) return;
      StopClient();
      return QvDebug::PrintLog(eMessageType::Warning, "[QvNetClient] Disconnected by server");
    case QvProtocol::PROC_PING: return AnswerPing(packet);
    case QvProtocol::NETWORKENTITY_INSTANTIATE: return BindEntity(packet);
    case QvProtocol::NETWORKENTITY_DESTROY:
      return QvFramework::RemoveInstantiatedQvNetEntities(packet.GetData<uint32_t>());
    case QvProtocol::NETWORKENTITY_TRANSFORM: return MoveEntity(packet);
    case QvProtocol::NETWORKENTITY_STATCHANGE_HP:
    case QvProtocol::NETWORKENTITY_STATCHANGE_DAMAGE: return ChangeEntityStats(packet);
    default: return;
  }
}

void QvNetwork_Client::AnswerPing(const QvPacket& ping) {
  // The server relays every ping to all, and only the return of our own measures anything.
  if (IsOwn(ping)) {
    // A return after 0.25 seconds gives 250; 12 seconds are held at 9999, which fits the uint16_t.
    _connectInfo._lastPing = Math::Clamp(Math::ToInt((Time::UnscaledNow() - _pingSendTime) * 1000), 0, kLongestPing);
  }
  QvPacket answer(_connectInfo._clientID, QvProtocol::PROC_PING_RESULT);
  answer.AddData(_connectInfo._lastPing);
  SendPacket(answer);
}

void QvNetwork_Client::BindEntity(QvPacket& packet) {
  const auto uniqueID = packet.GetData<uint32_t>();
  const auto entity = QvNetwork_InstanceRegister::Instance()->GetNetworkInstance(packet.GetText());
  if (!entity) return;
  // Both are read before the entity is touched, so a packet that is too short leaves it as it was.
  const Vector3 position = packet.GetVector3(true);
  const Vector3 rotation = packet.GetVector3(true);
  entity->SetUniqueID(uniqueID);
  entity->SetPosition(position);
  entity->SetRotation(rotation);
  entity->SetDrivenByClient(IsOwn(packet), packet.ClientNumber());
}

void QvNetwork_Client::MoveEntity(QvPacket& packet) {
  const auto entity = QvFramework::GetQvNetEntity(packet.GetData<uint32_t>());
  if (!entity) return;
  if (entity->DynamicNetworkDriven()) {
    // Whoever moved the entity last drives it.
    if (entity->IsDrivenByClient() != IsOwn(packet)) entity->SetDrivenByClient(IsOwn(packet), packet.ClientNumber());
    // The echo of our own movement must not become a target for the entity we drive.
    if (IsOwn(packet)) return;
  }
  const Vector3 position = packet.GetVector3(true);
  if (Extension_Vector3::IsNaN(position)) {
    return QvDebug::PrintLog(eMessageType::Error,
                             Format("[QvNetEntity] {0} transform target position is NaN!", entity->ObjectName()));
  }
  entity->SetLerpTarget(position, packet.GetFloat(true));
}

void QvNetwork_Client::ChangeEntityStats(QvPacket& packet) {
  if (IsOwn(packet)) return;
  const auto entity = QvFramework::GetQvNetEntity(packet.GetData<uint32_t>());
  if (!entity) return;
  if (packet.Protocol() == QvProtocol::NETWORKENTITY_STATCHANGE_DAMAGE) {
    const auto [damage, remaining] = packet.GetVector2(true);
    return entity->PacketProc_OnDamage(damage, remaining);
  }
  const auto [current, maximum] = packet.GetVector2(true);
  // The packet holds the current value first, while the method takes it last: 30 of 100 arrives as
  // (30, 100) and goes on as (100, 30).
  entity->PacketProc_OnStatChangeHP(maximum, current);
}

}  // namespace Qv
