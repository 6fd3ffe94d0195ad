/*
 * Asks a time server for the time with a single UDP datagram. Exchange sends the request and
 * returns the reply only if each step worked; GetNetworkTime reads the transmit time out of it and
 * converts it to local time. A failure of any kind ends in the device clock and a false result.
 */
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>

#include "base/Clock.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"

namespace Qv {
namespace {

using Packet = std::array<uint8_t, 48>;
constexpr uint8_t kVersion3Client = 0x1B;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;
constexpr timeval kReceiveTimeout{.tv_sec = 3, .tv_usec = 0};

std::optional<Packet> Exchange(const TimeUtils::NetworkTimeServer& server) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0) return std::nullopt;
  // Frees the address list on every way out below.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  const int udp = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (udp < 0) return std::nullopt;
  // The remaining 47 bytes are zero. The reply is received into the same buffer.
  Packet packet{kVersion3Client};
  // The chain stops at the first step that fails, and a reply shorter than 48 bytes counts as
  // none. Without the timeout a lost datagram would block recv for good. Connecting a UDP socket
  // only fixes its peer, so that send and recv need no address.
  const bool answered = setsockopt(udp, SOL_SOCKET, SO_RCVTIMEO, &kReceiveTimeout, sizeof kReceiveTimeout) == 0 &&
                        connect(udp, address->ai_addr, address->ai_addrlen) == 0 &&
                        send(udp, packet.data(), packet.size(), 0) == std::ssize(packet) &&
                        recv(udp, packet.data(), packet.size(), 0) == std::ssize(packet);
  close(udp);
  return answered ? std::optional(packet) : std::nullopt;
}

uint64_t BigEndianAt(const Packet& packet, size_t offset) {
  uint64_t value = 0;
  // The first byte weighs most: 0, 0, 1, 2 gives 258.
  for (size_t i = offset; i < offset + sizeof(uint32_t); ++i) value = value << 8 | packet[i];
  return value;
}

}  // namespace

TimeUtils::NetworkTimeServer TimeUtils::networkTimeServer;

bool TimeUtils::GetNetworkTime(DateTime& time) {
  const std::optional<Packet> answer = Exchange(networkTimeServer);
  if (!answer) {
    QvDebug::PrintLog(eMessageType::Error, "[TimeUtils] Failed get time from NTP Server!");
    time = Clock::UtcNow();
    return false;
  }
  // The fraction counts 1/2^32 of a second, so 0x80000000 becomes 500 ms. The seconds count from
  // 1900.
  const uint64_t milliseconds =
      BigEndianAt(*answer, kTransmitSecondsAt) * 1000 + (BigEndianAt(*answer, kTransmitFractionAt) * 1000 >> 32);
  time = DateTime(1900, 1, 1).AddMilliseconds(static_cast<double>(milliseconds)).ToLocalTime();
  return true;
}

uint32_t TimeUtils::SwapEndianness(uint64_t x) { return __builtin_bswap32(static_cast<uint32_t>(x)); }

}  // namespace Qv
