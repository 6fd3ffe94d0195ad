#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/Vector.h"

namespace Qv {

/// The kinds of packet, and the limits that both ends share.
struct QvProtocol {
  PLAIN_ENUM(e, INVALID_PROTOCOL, SERVER_DISCONNECTED, CLIENT_CONNECTED, CLIENT_DISCONNECTED, PROC_PING,
             PROC_PING_RESULT, NETWORKENTITY_INSTANTIATE, NETWORKENTITY_DESTROY, NETWORKENTITY_TRANSFORM,
             NETWORKENTITY_STATCHANGE_HP, NETWORKENTITY_STATCHANGE_DAMAGE, MAX);

  static constexpr int NETWORK_BUFFER_SIZE = 4096;
  static constexpr int UNIQUE_ID_SERVER = 0;
  static constexpr float PING_CHECK_TERM = 5;
  static constexpr float WAIT_FOR_TIMEOUT = 20;

  static bool IsValid(uint16_t value) { return value < MAX; }
  static e ConvertProtocol(uint16_t value) { return IsValid(value) ? static_cast<e>(value) : MAX; }
};

/// A message of the socket layer: length, client number and protocol, then its fields, all little-endian. The buffer
/// is part of the packet, so making one allocates nothing.
class QvPacket {
 public:
  static constexpr int kHeaderSize = 8;

  QvPacket(int nClientNumber, QvProtocol::e protocol);
  /// The packet at the start of received bytes, or none while it is incomplete. An impossible length throws DataError.
  static std::optional<QvPacket> Parse(ByteView received);

  int ClientNumber() const { return _clientNumber; }
  QvProtocol::e Protocol() const { return QvProtocol::ConvertProtocol(_protocol); }
  int DataLength() const { return _dataLength; }
  bool IsValid() const { return _protocol != QvProtocol::INVALID_PROTOCOL; }

  // A field that does not fit, or comes after `Lock`, is logged and left out.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void AddData(Number value) {
    Append({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void AddData(float value, bool asHalf);
  void AddData(Vector2 value, bool asHalf);
  void AddData(Vector3 value, bool asHalf);
  void AddData(std::string_view text);

  // Each reads the next field. Reading past the end of the packet throws DataError.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  Number GetData() {
    if constexpr (std::is_same_v<Number, bool>) return GetData<uint8_t>() != 0;
    Number value;
    std::copy_n(Take(sizeof value).data(), sizeof value, reinterpret_cast<uint8_t*>(&value));
    return value;
  }
  float GetFloat(bool asHalf);
  Vector2 GetVector2(bool asHalf);
  Vector3 GetVector3(bool asHalf);
  std::string GetText();
  void ResetCursorPosition(bool bToPacketDataPos) { _curPointer = bToPacketDataPos ? kHeaderSize : 0; }

  /// Writes the length into the header, for sending.
  void Lock();
  ByteView ToByte() const { return {_buffer.data(), _dataLength}; }

 private:
  QvPacket() = default;
  void Append(ByteView field);
  ByteView Take(size_t size);

  std::array<uint8_t, QvProtocol::NETWORK_BUFFER_SIZE> _buffer{};
  size_t _curPointer = kHeaderSize;
  int32_t _clientNumber = 0;
  uint16_t _protocol = 0;
  uint16_t _dataLength = 0;
  bool _isLocked = false;
};

}  // namespace Qv
