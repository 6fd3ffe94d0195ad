#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace Qv {

/// An IEEE 754 half-precision number, as packets carry positions and hit points.
struct half {
  static constexpr int SizeInBytes = 2;
  static constexpr float MinValue = 5.9604645e-8f;
  static constexpr float MinNormalizedValue = 6.1035156e-5f;
  static constexpr float MaxValue = 65504;
  static constexpr float Epsilon = 0.00097656f;
  static constexpr int maxUlps = 1;

  uint16_t bits = 0;

  half() = default;
  /// Rounds to the nearest, ties to even. A finite magnitude of 65536 or more throws std::overflow_error; with
  /// `throwOnError`, so does anything beyond `MaxValue`, and a NaN throws std::domain_error.
  explicit half(float value, bool throwOnError = false);
  static half FromBits(uint16_t bits);
  static half FromBytes(ByteView bytes, size_t startIndex);
  static std::optional<half> TryParse(std::string_view text);

  explicit operator float() const;
  Bytes GetBytes() const { return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8)}; }
  std::string ToString(std::string_view format = {}) const;

  bool IsZero() const { return (bits & 0x7FFF) == 0; }
  bool IsNaN() const { return (bits & 0x7FFF) > 0x7C00; }
  bool IsPositiveInfinity() const { return bits == 0x7C00; }
  bool IsNegativeInfinity() const { return bits == 0xFC00; }
  /// True for neighbouring values too.
  bool Equals(half other) const;
  std::partial_ordering CompareTo(half other) const { return static_cast<float>(*this) <=> static_cast<float>(other); }
};

}  // namespace Qv
