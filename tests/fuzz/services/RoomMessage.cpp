// cmake --preset fuzz && ninja -C build/fuzz fuzz_RoomMessage
// build/fuzz/bin/fuzz_RoomMessage -max_total_time=300 "$(mktemp -d)" tests/fuzz/corpus/RoomMessage
//
// Whatever a peer sends is either refused with a DataError or read into a message that encodes again within the
// bounds and reads back to the same bytes.

#include <cstdlib>

#include "services/rooms/RoomCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RoomMessage message{.kind = RoomMessage::Kind::Hello};
  try {
    message = RoomCodec::Decode({data, size});
  } catch (const DataError&) {
    return 0;
  }
  const Bytes again = RoomCodec::Encode(message);
  if (RoomCodec::Encode(RoomCodec::Decode(again)) != again) std::abort();
  return 0;
}
