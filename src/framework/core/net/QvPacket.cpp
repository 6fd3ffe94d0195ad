/*
 * Builds and reads binary messages in a fixed buffer. Construction writes the header through the
 * same `Append` that stores the fields, and `Lock` then puts the total length into the first two
 * bytes and closes the packet to writes. `Parse` goes the other way: it copies one complete
 * message into a new packet and leaves the read cursor on the first field. The fields carry no
 * type or name, so the getters must be called in the order in which the fields were added.
 */
#include "framework/core/net/QvPacket.h"

#include <algorithm>
#include <bit>

#include "framework/core/debug/QvDebug.h"
#include "framework/core/net/half.h"

// Fields are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace Qv {

QvPacket::QvPacket(int nClientNumber, QvProtocol::e protocol) : _clientNumber(nClientNumber), _protocol(protocol) {
  // Holds the place of the length until `Lock` knows it. The three writes take 2 + 4 + 2 = 8
  // bytes, which must stay equal to `kHeaderSize` and in the order that `Parse` reads.
  AddData<uint16_t>(0);
  AddData(_clientNumber);
  AddData(_protocol);
}

std::optional<QvPacket> QvPacket::Parse(ByteView received) {
  if (received.size() < kHeaderSize) return std::nullopt;
  // The length counts the header too. Bytes 0x10, 0x01 give 16 + 256 = 272.
  const size_t length = received[0] | received[1] << 8;
  // Comes before the wait for more bytes, because a length above the buffer size could never be
  // satisfied.
  if (length < kHeaderSize || length > QvProtocol::NETWORK_BUFFER_SIZE) throw DataError("impossible packet length");
  if (received.size() < length) return std::nullopt;

  QvPacket packet;
  packet.Append(received.first(length));
  packet._curPointer = sizeof(uint16_t);
  packet._clientNumber = packet.GetData<int32_t>();
  packet._protocol = packet.GetData<uint16_t>();
  return packet;
}

void QvPacket::Append(ByteView field) {
  // `_dataLength` never passes the buffer size, so this subtraction cannot wrap.
  if (field.size() > _buffer.size() - _dataLength) {
    return QvDebug::PrintLog(eMessageType::Error, "[QvPacket] String length over than buffer!");
  }
  if (_isLocked) return QvDebug::PrintLog(eMessageType::Error, "[QvPacket] Is now locked!");
  std::copy(field.begin(), field.end(), _buffer.begin() + _dataLength);
  _dataLength += field.size();
}

void QvPacket::AddData(float value, bool asHalf) { asHalf ? AddData(half(value).bits) : AddData(value); }

void QvPacket::AddData(Vector2 value, bool asHalf) {
  for (const float component : {value.x, value.y}) AddData(component, asHalf);
}

void QvPacket::AddData(Vector3 value, bool asHalf) {
  for (const float component : {value.x, value.y, value.z}) AddData(component, asHalf);
}

void QvPacket::AddData(std::string_view text) {
  Bytes field = {static_cast<uint8_t>(text.size()), static_cast<uint8_t>(text.size() >> 8)};
  field.insert(field.end(), text.begin(), text.end());
  // Prefix and text go in as one field, so a text that does not fit leaves no stray prefix behind.
  Append(field);
}

ByteView QvPacket::Take(size_t size) {
  if (_curPointer + size > _dataLength) throw DataError("the packet ends before its fields do");
  // `std::exchange` moves the cursor on and yields its old place, where the field starts.
  return ToByte().subspan(std::exchange(_curPointer, _curPointer + size), size);
}

float QvPacket::GetFloat(bool asHalf) {
  return asHalf ? static_cast<float>(half::FromBits(GetData<uint16_t>())) : GetData<float>();
}

// Braces evaluate from left to right, so x is read before y; parentheses would not promise that.
Vector2 QvPacket::GetVector2(bool asHalf) { return {GetFloat(asHalf), GetFloat(asHalf)}; }
Vector3 QvPacket::GetVector3(bool asHalf) { return {GetFloat(asHalf), GetFloat(asHalf), GetFloat(asHalf)}; }
std::string QvPacket::GetText() { return std::string(AsText(Take(GetData<uint16_t>()))); }

void QvPacket::Lock() {
  _buffer[0] = static_cast<uint8_t>(_dataLength);
  _buffer[1] = static_cast<uint8_t>(_dataLength >> 8);
  _isLocked = true;
}

}  // namespace Qv
