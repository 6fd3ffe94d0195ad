#pragma once

#include <cstdint>
#include <string_view>

/// The 32 layers by which cameras and collision queries pick objects. A name gets its number on first use;
/// "Default" is 0, and code knows "Hide", "Field" and "VerticalFog" as 9, 10 and 12.
namespace Layers {

int Of(std::string_view name);
std::string_view NameOf(int layer);

}  // namespace Layers

/// A set of layers. As text: names separated by spaces, "all", and "-Name" to take one out.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::string_view name) { return {1u << Layers::Of(name)}; }

  constexpr bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

bool ParseValue(std::string_view text, LayerMask& value);
