/*
 * Moves packets over non-blocking TCP through two byte buffers. `Send` appends a packet to
 * `_unsent`, and `Flush` passes on what the system takes. `Poll` flushes the rest, reads into
 * `_unparsed` and cuts whole packets off its front. A failed transfer ends in `Close`, after which
 * `IsConnected` is false and `Error` keeps the first reason.
 */
#include "framework/core/net/PacketSocket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Qv {
namespace {

// With SOCK_NONBLOCK a call that would wait fails with EAGAIN instead, so `Accept`, `Send` and
// `Poll` do not hold up the frame.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
/// A peer can make neither a frame nor our memory grow without end.
constexpr size_t kMostBytesPerPoll = 64 << 10;
constexpr size_t kMostUnsentBytes = 4 << 20;

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

void SwitchOn(int descriptor, int level, int option) {
  const int on = 1;
  setsockopt(descriptor, level, option, &on, sizeof on);
}

std::optional<sockaddr_in> Endpoint(const std::string& address, int port) {
  sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  // Port 70000 is cut to 4464 by the cast above, so the range is checked before the endpoint is
  // used. Host names fail too, as inet_pton takes numeric addresses.
  if (!std::in_range<uint16_t>(port) || inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) != 1) return {};
  return endpoint;
}

std::unique_ptr<PacketSocket> Own(int descriptor) {
  if (descriptor < 0) return nullptr;
  SwitchOn(descriptor, IPPROTO_TCP, TCP_NODELAY);
  return std::make_unique<PacketSocket>(descriptor);
}

}  // namespace

std::unique_ptr<PacketSocket> PacketSocket::Connect(const std::string& address, int port, int timeoutMilliseconds) {
  const auto endpoint = Endpoint(address, port);
  auto opened = Own(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
  if (!endpoint || !opened) return nullptr;
  const int descriptor = opened->_descriptor;
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&*endpoint), sizeof *endpoint) == 0) return opened;

  pollfd writable{.fd = descriptor, .events = POLLOUT};
  // A refused connection also reports POLLERR or POLLHUP, so the events must equal POLLOUT
  // exactly.
  const bool connected =
      errno == EINPROGRESS && poll(&writable, 1, timeoutMilliseconds) == 1 && writable.revents == POLLOUT;
  return connected ? std::move(opened) : nullptr;
}

std::unique_ptr<PacketSocket> PacketSocket::Listen(const std::string& address, int port, int backlog) {
  const auto endpoint = Endpoint(address, port);
  auto opened = Own(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
  if (!endpoint || !opened) return nullptr;
  const int descriptor = opened->_descriptor;
  // Has to come before bind, which could otherwise fail while old connections on the port linger
  // in TIME_WAIT.
  SwitchOn(descriptor, SOL_SOCKET, SO_REUSEADDR);
  const bool listening = bind(descriptor, reinterpret_cast<const sockaddr*>(&*endpoint), sizeof *endpoint) == 0 &&
                         listen(descriptor, backlog) == 0;
  return listening ? std::move(opened) : nullptr;
}

std::unique_ptr<PacketSocket> PacketSocket::Accept() {
  return Own(accept4(_descriptor, nullptr, nullptr, kSocketFlags));
}

int PacketSocket::LocalPort() const {
  sockaddr_in endpoint{};
  socklen_t size = sizeof endpoint;
  getsockname(_descriptor, reinterpret_cast<sockaddr*>(&endpoint), &size);
  return ntohs(endpoint.sin_port);
}

bool PacketSocket::Send(const QvPacket& packet) {
  if (!IsConnected()) return false;
  const ByteView bytes = packet.ToByte();
  _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
  Flush();
  // Measured after the flush, so it counts what a slow peer has left waiting.
  if (_unsent.size() > kMostUnsentBytes) Close(ENOBUFS);
  return IsConnected();
}

void PacketSocket::Flush() {
  if (_unsent.empty()) return;
  const ssize_t sent = send(_descriptor, _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
  if (sent >= 0) {
    _unsent.erase(_unsent.begin(), _unsent.begin() + sent);
  } else if (!WouldBlock()) {
    Close(errno);
  }
}

std::vector<QvPacket> PacketSocket::Poll() {
  Flush();
  std::array<uint8_t, QvProtocol::NETWORK_BUFFER_SIZE> chunk;
  while (IsConnected() && _unparsed.size() < kMostBytesPerPoll) {
    const ssize_t received = recv(_descriptor, chunk.data(), chunk.size(), 0);
    if (received < 0 && WouldBlock()) break;
    // Zero bytes mean that the peer closed in an orderly way. What came before is still parsed
    // below.
    if (received <= 0) Close(received < 0 ? errno : 0);
    if (received > 0) _unparsed.insert(_unparsed.end(), chunk.begin(), chunk.begin() + received);
  }

  std::vector<QvPacket> packets;
  // `rest` is a view into `_unparsed`, which therefore stays unchanged until the loop is done.
  // With 100 bytes and packets of 40 and 50, 10 remain for the next call.
  ByteView rest = _unparsed;
  try {
    while (const auto packet = QvPacket::Parse(rest)) {
      rest = rest.subspan(packet->DataLength());
      packets.push_back(*packet);
    }
  } catch (const DataError&) {
    rest = {};
    Close(EPROTO);
  }
  _unparsed.erase(_unparsed.begin(), _unparsed.end() - std::ssize(rest));
  return packets;
}

void PacketSocket::Close(int error) {
  // Later errors are ignored, so the first reason stands.
  if (!IsConnected()) return;
  close(std::exchange(_descriptor, -1));
  _error = error;
  _unsent.clear();
}

}  // namespace Qv
