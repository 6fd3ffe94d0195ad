/*
 * Converts between `float` and a 16-bit pattern, which is all that a `half` stores. Arithmetic and
 * ordering go through `float`, while `Equals` works on the patterns themselves.
 */
#include "framework/core/net/half.h"

#include <bit>
#include <cmath>

#include "base/Format.h"
#include "base/Text.h"

namespace Qv {

half::half(float value, bool throwOnError) : bits(std::bit_cast<uint16_t>(static_cast<_Float16>(value))) {
  constexpr float kFirstTooLarge = 65536;
  // An infinity passes as itself. Without `throwOnError`, 65519 rounds down to 65504 and 65520
  // becomes infinity.
  if (std::isfinite(value) && std::abs(value) >= kFirstTooLarge) {
    throw std::overflow_error("Half: Hardware floating-point overflow.");
  }
  if (!throwOnError) return;
  if (value > MaxValue) throw std::overflow_error("Half: Positive maximum value exceeded.");
  if (value < -MaxValue) throw std::overflow_error("Half: Negative minimum value exceeded.");
  if (std::isnan(value)) throw std::domain_error("Half: Input is not a number (NaN).");
}

half half::FromBits(uint16_t bits) { return std::bit_cast<half>(bits); }

half half::FromBytes(ByteView bytes, size_t startIndex) {
  // The start is tested first, since the unsigned subtraction would wrap if it lay past the end.
  if (startIndex > bytes.size() || bytes.size() - startIndex < SizeInBytes) throw DataError("unexpected end of data");
  return FromBits(static_cast<uint16_t>(bytes[startIndex] | bytes[startIndex + 1] << 8));
}

std::optional<half> half::TryParse(std::string_view text) {
  const auto value = Strings::ParseFloat(text);
  if (!value) return std::nullopt;
  return half(*value);
}

half::operator float() const { return std::bit_cast<_Float16>(bits); }

std::string half::ToString(std::string_view format) const { return ToText(static_cast<float>(*this), format); }

bool half::Equals(half other) const {
  // Turns sign and magnitude into places on one number line: 0x0001 gives 1, 0x8001 gives -1, and
  // both zeros give 0. Neighbouring values then differ by 1, even across zero.
  const auto place = [](uint16_t pattern) { return pattern & 0x8000 ? -(pattern & 0x7FFF) : pattern; };
  return std::abs(place(bits) - place(other.bits)) <= maxUlps;
}

}  // namespace Qv
