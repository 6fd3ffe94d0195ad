#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/Bytes.h"
#include "base/Vector.h"

class RoomValue;
using RoomValues = std::vector<RoomValue>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// A record of the game's own, serialised by the game and told apart by a one-byte code.
struct RoomCustomValue {
  uint8_t code = 0;
  Bytes payload;
};

/// Anything that travels in a room: a property, an argument of a remote call, a streamed value. It comes from a peer,
/// so it may be of another type than the one expected.
class RoomValue {
 public:
  using Variant =
      std::variant<std::monostate, bool, int, float, std::string, Vector3, Quaternion, RoomCustomValue, RoomValues>;

  RoomValue() = default;
  RoomValue(const char* text) : _value(std::string(text)) {}
  template <class T>
    requires(!std::same_as<T, RoomValue> && std::constructible_from<Variant, T>)
  RoomValue(T value) : _value(std::move(value)) {}

  bool IsNone() const { return _value.index() == 0; }
  /// The value, or null when it is not a `T`.
  template <class T>
  const T* Find() const {
    return std::get_if<T>(&_value);
  }
  template <class T>
  T Or(T fallback) const {
    return Find<T>() ? *Find<T>() : fallback;
  }
  const Variant& Raw() const { return _value; }

 private:
  Variant _value;
};
