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
  RoomValue(std::string text) : _value(std::move(text)) {}
  RoomValue(bool flag) : _value(flag) {}
  RoomValue(int number) : _value(number) {}
  RoomValue(float number) : _value(number) {}
  RoomValue(Vector3 vector) : _value(vector) {}
  RoomValue(Quaternion rotation) : _value(rotation) {}
  RoomValue(RoomCustomValue record) : _value(std::move(record)) {}
  RoomValue(RoomValues list) : _value(std::move(list)) {}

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
  /// False for a number, vector or rotation that holds an infinity or not-a-number.
  bool IsFinite() const {
    if (const auto* v = Find<Vector3>()) return std::isfinite(v->x + v->y + v->z);
    if (const auto* q = Find<Quaternion>()) return std::isfinite(q->x + q->y + q->z + q->w);
    return std::isfinite(Or(0.0f));
  }
  const Variant& Raw() const { return _value; }

 private:
  Variant _value;
};
