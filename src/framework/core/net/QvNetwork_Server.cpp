/*
 * Accepts connections, gathers the packets of all clients and relays them, once a frame. `Update`
 * works in that order, so dispatching starts after every client has been read. `Receive` drops
 * packets that do not carry their sender's own number, so `Dispatch` can rely on it. What
 * `Dispatch` neither answers nor drops goes to every client still listed, the sender included.
 * Client numbers start at 1 and are not reused until `StopServer`.
 */
#include "framework/core/net/QvNetwork_Server.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {
namespace {

constexpr float kStartReportDelay = 1;
constexpr int kLastClientNumber = 65534;

void Warn(std::string_view text) { QvDebug::PrintLog(eMessageType::Warning, text); }

}  // namespace

void QvNetwork_Server::StartServer(int nPort, int nMaxConnects, Callback<bool> onResult, const std::string& address) {
  StopServer();
  _socket = PacketSocket::Listen(address, nPort, nMaxConnects);
  if (!_socket) return onResult(false);
  Utils::SafeInvokeDelay(kStartReportDelay, std::move(onResult), true);
}

void QvNetwork_Server::StopServer() {
  // Needs both the socket and the client list, so it goes before they are cleared.
  if (_socket) SendPacket({QvProtocol::UNIQUE_ID_SERVER, QvProtocol::SERVER_DISCONNECTED});
  _socket = nullptr;
  _connectedClient.clear();
  _lastClientUniqueID = 1;
}

void QvNetwork_Server::SendPacket(QvPacket packet, int nUniqueID) {
  onPacketSend_Hijacking(packet);
  if (!_socket) return;
  packet.Lock();
  // A listener may remove clients while we walk.
  for (const auto& client : std::vector(_connectedClient)) {
    if (nUniqueID >= 0 && client->_uniqueID != nUniqueID) continue;
    client->_socket->Send(packet);
    // Raised for each recipient: a packet to three clients gives three of these events, but one
    // `onPacketSend_Hijacking`.
    onEveryPacketSend(packet);
  }
}

Ptr<QvClientInfo> QvNetwork_Server::FindConnectedClient(int nUniqueID) const {
  for (const auto& client : _connectedClient) {
    if (client->_uniqueID == nUniqueID) return client;
  }
  return nullptr;
}

void QvNetwork_Server::RemoveConnectedClient(int nUniqueID) {
  // An unknown number gives null, which matches no entry, so nothing is erased.
  std::erase(_connectedClient, FindConnectedClient(nUniqueID));
}

void QvNetwork_Server::Update(float fDelta) {
  AcceptClients();
  std::vector<QvPacket> packets;
  // The copy keeps the walk and the client valid if a listener removes one.
  for (const auto& client : std::vector(_connectedClient)) Receive(*client, fDelta, packets);
  DispatchAll(packets, [this](QvPacket& packet) { Dispatch(packet); });
}

void QvNetwork_Server::AcceptClients() {
  // `_socket` is tested each time, as a listener called by `SendPacket` may stop the server.
  while (auto connection = _socket ? _socket->Accept() : nullptr) {
    const int number = _lastClientUniqueID++;
    if (number == kLastClientNumber) {
      QvDebug::PrintLog(eMessageType::Error, "[QvNetServer] Client unique id is full! Please fix it!");
    }
    // Must be in the list before the next line, since `SendPacket` looks for its recipient there.
    _connectedClient.push_back(New<QvClientInfo>(number, std::move(connection)));
    SendPacket({number, QvProtocol::CLIENT_CONNECTED}, number);
  }
}

void QvNetwork_Server::Receive(QvClientInfo& client, float fDelta, std::vector<QvPacket>& packets) {
  // A closed socket yields no more packets, so a client lost without a goodbye ends in the
  // time-out below.
  client._timeForTimeout += fDelta;
  for (const QvPacket& packet : client._socket->Poll()) {
    // Otherwise one client could disconnect another or drive its entities.
    if (packet.ClientNumber() != client._uniqueID) {
      Warn(Format("[QvNetServer] Client {0} sent a packet as client {1}.", client._uniqueID, packet.ClientNumber()));
      continue;
    }
    client._timeForTimeout = 0;
    packets.push_back(packet);
    onEveryPacketRecieved(packet);
  }
  if (client._timeForTimeout < QvProtocol::WAIT_FOR_TIMEOUT) return;
  client._timeForTimeout = 0;
  packets.emplace_back(client._uniqueID, QvProtocol::CLIENT_DISCONNECTED);
}

void QvNetwork_Server::Dispatch(QvPacket& packet) {
  const int sender = packet.ClientNumber();
  switch (packet.Protocol()) {
    case QvProtocol::INVALID_PROTOCOL: return Warn("[QvNetServer] Recieved invalid protocol packet!");
    case QvProtocol::SERVER_DISCONNECTED:
      Warn(Format("[QvNetServer] Client {0} sends server disconnected!", sender));
      return SendPacket(packet, sender);
    case QvProtocol::CLIENT_CONNECTED: return SendPacket(packet, sender);
    case QvProtocol::NETWORKENTITY_INSTANTIATE: return AnnounceEntity(packet);
    case QvProtocol::CLIENT_DISCONNECTED:
      Warn(Format("[QvNetServer] Client {0} has disconnected.", sender));
      // Removed before the relay, so the others are told and the leaver is not.
      RemoveConnectedClient(sender);
      break;
    case QvProtocol::PROC_PING_RESULT:
      if (const auto client = FindConnectedClient(sender)) client->_lastPingResult = packet.GetData<uint16_t>();
      break;
    default: break;
  }
  SendPacket(packet);
}

void QvNetwork_Server::AnnounceEntity(QvPacket& request) {
  const std::string registeredID = request.GetText();
  const Vector3 position = request.GetVector3(true);
  const Vector3 rotation = request.GetVector3(true);
  // Keeps the requester's number, by which `BindEntity` decides who drives the entity.
  QvPacket announcement(request.ClientNumber(), QvProtocol::NETWORKENTITY_INSTANTIATE);
  // All fields are read by now, so a request that is too short uses up no id.
  announcement.AddData<uint32_t>(QvFramework::CreateEntityUniqueID());
  announcement.AddData(registeredID);
  announcement.AddData(position, true);
  announcement.AddData(rotation, true);
  SendPacket(announcement);
}

}  // namespace Qv
