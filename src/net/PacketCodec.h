#pragma once

#include "base/Bytes.h"

/// The form of a packet on the wire: JSON, deflated, then encrypted under a key that changes with every transaction.
class PacketCodec {
 public:
  /// No packet may inflate to more than this.
  static constexpr size_t kMaxTextSize = size_t{16} << 20;

  /// Throws `DataError` when either text is empty.
  PacketCodec(std::string_view passPhrase, std::string_view transactionId);
  /// With the pass phrase of the design tables.
  explicit PacketCodec(std::string_view transactionId);

  static Bytes GenerateCustomHash(std::string_view passPhrase, std::string_view transactionId);

  Bytes Encode(std::string_view text) const;
  /// Throws `DataError` for a body that is damaged, was made with another key or inflates beyond the limit.
  std::string Decode(ByteView body, size_t limit = kMaxTextSize) const;

 private:
  /// Serves as the initialisation vector as well.
  Bytes _key;
};
