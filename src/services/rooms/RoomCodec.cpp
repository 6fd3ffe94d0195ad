/*
 * Turns a `RoomMessage` into a flat run of bytes and back. `Encode` and `Decode` go through the
 * same fields in the same order, whatever the kind of message, so a field added to one must be
 * added to the other at the same place. `Writer` and `Reader` hold to the same limits on text
 * length, nesting, number of values and total size, and break off with a `DataError` when one is
 * passed. Nothing of a message that fails is returned.
 */
#include "services/rooms/RoomCodec.h"

#include <bit>
#include <cstring>

namespace RoomCodec {
namespace {

using Kind = RoomMessage::Kind;

// `Decode` refuses kinds above this one, so a kind added behind it in the enum needs this moved
// along.
constexpr auto kLastKind = Kind::MasterChanged;

// The position of a name is the byte sent for it, from 0 for `None` to 8 for `List`. A new type
// belongs at the end, or peers would misread the ones after it.
enum class Tag : uint8_t { None, Bool, Int, Float, Text, Vector, Rotation, Custom, List };

// Collects the bytes of one message and counts its values as it goes.
class Writer {
 public:
  void Byte(uint8_t value) { _bytes.push_back(value); }
  void Int(int32_t value) { AppendInt32(_bytes, value); }
  // Sends the bits as they are, so the number arrives unchanged, without rounding.
  void Float(float value) { Int(std::bit_cast<int32_t>(value)); }
  void Double(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    // The low half goes first, as `Reader::Double` expects.
    Int(static_cast<int32_t>(bits & 0xffffffffu));
    Int(static_cast<int32_t>(bits >> 32));
  }
  void Block(ByteView block) {
    // Checked before the narrowing to 32 bits, so the length written is the true one.
    if (block.size() > kMaxTextBytes) throw DataError("a room text or record is too long");
    Int(static_cast<int32_t>(block.size()));
    _bytes.insert(_bytes.end(), block.begin(), block.end());
  }
  void Text(std::string_view text) { Block(AsBytes(text)); }

  void Value(const RoomValue& value, int depth) {
    Count();
    // The type held by the value picks the `Write` overload, which puts its tag ahead of the
    // content.
    std::visit([&](const auto& item) { Write(item, depth); }, value.Raw());
  }
  void Values(const RoomValues& values, int depth) {
    if (depth > kMaxDepth) throw DataError("room values are nested too deeply");
    // List members are counted here and again in `Value`: a list of three numbers adds 6. `Reader`
    // counts in the same way, so both ends reach the limit at the same message.
    Count(values.size());
    Int(static_cast<int32_t>(values.size()));
    for (const RoomValue& value : values) Value(value, depth);
  }
  void Count(size_t more = 1) {
    _values += more;
    if (_values > kMaxValues) throw DataError("a room message holds too many values");
  }
  Bytes Take() {
    // The total size is tested only here, so bytes must leave the writer through this method. It
    // moves them out, which ends the writer's use.
    if (_bytes.size() > kMaxMessageBytes) throw DataError("a room message is too large");
    return std::move(_bytes);
  }

 private:
  void Write(std::monostate, int) { Byte(uint8_t(Tag::None)); }
  void Write(bool flag, int) { Byte(uint8_t(Tag::Bool)), Byte(flag); }
  void Write(int number, int) { Byte(uint8_t(Tag::Int)), Int(number); }
  void Write(float number, int) { Byte(uint8_t(Tag::Float)), Float(number); }
  void Write(const std::string& text, int) { Byte(uint8_t(Tag::Text)), Text(text); }
  void Write(const Vector3& v, int) {
    Byte(uint8_t(Tag::Vector));
    for (const float part : {v.x, v.y, v.z}) Float(part);
  }
  void Write(const Quaternion& q, int) {
    Byte(uint8_t(Tag::Rotation));
    for (const float part : {q.x, q.y, q.z, q.w}) Float(part);
  }
  void Write(const RoomCustomValue& record, int) {
    Byte(uint8_t(Tag::Custom));
    Byte(record.code);
    Block(record.payload);
  }
  void Write(const RoomValues& list, int depth) {
    Byte(uint8_t(Tag::List));
    // The outermost list has depth 0 and a list inside it depth 1; `Values` refuses a depth above
    // `kMaxDepth`.
    Values(list, depth + 1);
  }

  Bytes _bytes;
  size_t _values = 0;
};

// Walks over bytes that it does not own, which must outlive it. What it returns is copied out of
// them.
class Reader {
 public:
  explicit Reader(ByteView bytes) : _bytes(bytes) {
    if (bytes.size() > kMaxMessageBytes) throw DataError("a room message is too large");
  }

  uint8_t Byte() {
    Need(1);
    return _bytes[_offset++];
  }
  bool Flag() {
    const uint8_t value = Byte();
    // Any other byte is refused rather than taken as true, so a flag has one form only.
    if (value > 1) throw DataError("a room flag is neither 0 nor 1");
    return value == 1;
  }
  int32_t Int() {
    const int32_t value = ReadInt32(_bytes, _offset);
    _offset += sizeof(int32_t);
    return value;
  }
  float Float() { return std::bit_cast<float>(Int()); }
  double Double() {
    const auto low = static_cast<uint32_t>(Int());
    const auto high = static_cast<uint32_t>(Int());
    // The halves pass through `uint32_t` because a negative low half, widened as it is, would fill
    // the upper 32 bits with ones.
    return std::bit_cast<double>(uint64_t{high} << 32 | low);
  }
  size_t Length() {
    const int32_t length = Int();
    // The sign is tested before the cast, which would turn -1 into a huge size. `Need` then makes
    // sure that the bytes are there, so `Text` and `Block` can cut them out without a check of
    // their own.
    if (length < 0 || static_cast<size_t>(length) > kMaxTextBytes) throw DataError("a room text has a bad length");
    Need(static_cast<size_t>(length));
    return static_cast<size_t>(length);
  }
  std::string Text() {
    const size_t length = Length();
    std::string text(AsText(_bytes.subspan(_offset, length)));
    _offset += length;
    return text;
  }
  Bytes Block() {
    const size_t length = Length();
    Bytes block(_bytes.begin() + static_cast<ptrdiff_t>(_offset),
                _bytes.begin() + static_cast<ptrdiff_t>(_offset + length));
    _offset += length;
    return block;
  }

  RoomValue Value(int depth) {
    Count(1);
    switch (static_cast<Tag>(Byte())) {
      case Tag::None: return {};
      case Tag::Bool: return Flag();
      case Tag::Int: return Int();
      case Tag::Float: return Float();
      case Tag::Text: return Text();
      case Tag::Vector: {
        Vector3 v;
        // One statement per part, or commas as here, fixes the order of the reads; as arguments of
        // a single call they could run in any order.
        v.x = Float(), v.y = Float(), v.z = Float();
        return v;
      }
      case Tag::Rotation: {
        Quaternion q;
        q.x = Float(), q.y = Float(), q.z = Float(), q.w = Float();
        return q;
      }
      case Tag::Custom: {
        RoomCustomValue record;
        record.code = Byte();
        record.payload = Block();
        return record;
      }
      // The recursion ends at the depth check in `Values`, so nested input cannot exhaust the
      // stack.
      case Tag::List: return Values(depth + 1);
      default: throw DataError("a room value of an unknown type");
    }
  }
  RoomValues Values(int depth) {
    if (depth > kMaxDepth) throw DataError("room values are nested too deeply");
    const int32_t count = Int();
    // Each value takes a byte at least, so a count beyond what remains is a lie.
    if (count < 0 || static_cast<size_t>(count) > _bytes.size() - _offset)
      throw DataError("a room list has a bad count");
    // Counted before `reserve`, so that a count over the limit fails before memory is set aside
    // for it.
    Count(static_cast<size_t>(count));
    RoomValues values;
    values.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) values.push_back(Value(depth));
    return values;
  }
  void Count(size_t more) {
    _values += more;
    if (_values > kMaxValues) throw DataError("a room message holds too many values");
  }
  void End() const {
    if (_offset != _bytes.size()) throw DataError("a room message is followed by more bytes");
  }

 private:
  void Need(size_t count) const {
    // Subtracts instead of adding `count` to the offset, as a sum could wrap round. This relies on
    // the offset never passing the end.
    if (_bytes.size() - _offset < count) throw DataError("unexpected end of a room message");
  }

  ByteView _bytes;
  size_t _offset = 0;
  size_t _values = 0;
};

}  // namespace

Bytes Encode(const RoomMessage& message) {
  Writer out;
  out.Byte(static_cast<uint8_t>(message.kind));
  out.Int(message.actor);
  out.Int(message.number);
  out.Text(message.text);
  out.Values(message.values, 0);
  // As in a list, a property counts twice, here and in `Value`; its key is not counted.
  out.Count(message.properties.size());
  out.Int(static_cast<int32_t>(message.properties.size()));
  for (const auto& [key, value] : message.properties) {
    out.Text(key);
    out.Value(value, 0);
  }
  out.Int(message.options.maxPlayers);
  out.Int(message.options.playerTtlMillis);
  out.Int(message.options.emptyRoomTtlMillis);
  out.Byte(message.options.isOpen);
  out.Byte(message.options.isVisible);
  // Only `All` and `Others` can be told apart by this flag; a third kind of receivers would need a
  // wider field.
  out.Byte(message.receivers == RoomReceivers::All);
  out.Byte(message.buffered);
  out.Double(message.sentTime);
  return out.Take();
}

RoomMessage Decode(ByteView bytes) {
  Reader in(bytes);
  RoomMessage message{.kind = Kind::Hello};
  const uint8_t kind = in.Byte();
  // Tested as a plain number, before it becomes a `Kind` that the enum does not have.
  if (kind > static_cast<uint8_t>(kLastKind)) throw DataError("a room message of an unknown kind");
  message.kind = static_cast<Kind>(kind);
  message.actor = in.Int();
  message.number = in.Int();
  message.text = in.Text();
  message.values = in.Values(0);
  const int32_t count = in.Int();
  if (count < 0) throw DataError("a room message has a bad property count");
  // Bounds the loop below before it starts, since the count comes from the peer.
  in.Count(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    std::string key = in.Text();
    RoomValue value = in.Value(0);
    // `emplace` leaves the first value in place and reports the repeat, which is refused instead
    // of being dropped silently.
    if (!message.properties.emplace(std::move(key), std::move(value)).second) {
      throw DataError("a room message names a property twice");
    }
  }
  message.options.maxPlayers = in.Int();
  message.options.playerTtlMillis = in.Int();
  message.options.emptyRoomTtlMillis = in.Int();
  message.options.isOpen = in.Flag();
  message.options.isVisible = in.Flag();
  message.receivers = in.Flag() ? RoomReceivers::All : RoomReceivers::Others;
  message.buffered = in.Flag();
  message.sentTime = in.Double();
  // Bytes left over mean that the two ends disagree on the layout, so the message is refused
  // whole.
  in.End();
  return message;
}

}  // namespace RoomCodec
