#pragma once

#include "base/Bytes.h"
#include "services/rooms/RoomTransport.h"

/// The wire form of room messages. Both ends hold it to the same bounds, so a message that encodes is one that the
/// other side accepts.
namespace RoomCodec {

/// The largest encoded message.
constexpr size_t kMaxMessageBytes = size_t{64} << 10;
/// The longest text, and the largest payload of a custom value.
constexpr size_t kMaxTextBytes = size_t{16} << 10;
/// Values and property entries in one message, nested ones included.
constexpr size_t kMaxValues = 2048;
/// Lists inside lists.
constexpr int kMaxDepth = 8;

/// Throws DataError for a message beyond the bounds.
Bytes Encode(const RoomMessage& message);
/// Throws DataError for bytes that are damaged, truncated, beyond the bounds or followed by more.
RoomMessage Decode(ByteView bytes);

}  // namespace RoomCodec
