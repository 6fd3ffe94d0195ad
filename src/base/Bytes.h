#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Thrown for input that is damaged, truncated, oversized or not in the expected form.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Appends the value in little-endian order.
inline void AppendInt32(Bytes& bytes, int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

/// The little-endian value at the offset. Throws DataError when the bytes end before it does.
inline int32_t ReadInt32(ByteView bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(int32_t)) throw DataError("unexpected end of data");
  const uint8_t* at = bytes.data() + offset;
  return static_cast<int32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24);
}
