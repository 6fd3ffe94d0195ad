/*
 * Holds the non-template half of the JSON helpers: vectors, rotations, colours and dates to and
 * from text, the closeness tests, and lookups of child nodes. The templates in the header pick a
 * TextOf, IsSame or Convert overload by type, so a value goes through TextOf on its way into a
 * node and through Convert on its way out. Convert finds the default already in its output
 * argument, and each overload decides whether bad text keeps it.
 */
#include "framework/core/data/JSONUtils.h"

#include <initializer_list>

namespace Qv::JSONUtils {
namespace {

// Compared with a squared length, so two vectors count as the same when they lie less than about
// 0.00001 apart.
constexpr float kSameSquaredDistance = 9.9999994e-11f;
constexpr float kSameRotationDot = 0.999999f;
constexpr float kFullChannel = 255;

// Overwrites only the components that have a piece which parses: "5" read over 1,1,1 gives 5,1,1.
// Surplus pieces are ignored, and the answer is true even if nothing parsed.
bool ReadComponents(std::string_view text, std::initializer_list<float*> components) {
  const auto pieces = Strings::Split(text, ',');
  size_t next = 0;
  for (float* component : components) {
    if (next < pieces.size()) *component = Strings::ParseFloat(pieces[next++]).value_or(*component);
  }
  return true;
}

uint8_t ChannelByte(float channel) { return static_cast<uint8_t>(Math::ToInt(channel * kFullChannel)); }

bool IsDepthInKeyword(char c) { return c == '[' || c == '{'; }
bool IsDepthOutKeyword(char c) { return c == ']' || c == '}'; }
bool IsLineChangeKeyword(char c) { return IsDepthInKeyword(c) || IsDepthOutKeyword(c) || c == ','; }
// The depth starts at -1 outside all brackets, which gives no indent; depth 0 gives four spaces.
std::string CreateDepth(int depth) { return std::string(4 * std::max(depth + 1, 0), ' '); }

}  // namespace

namespace Detail {

std::string TextOf(Vector2 value) { return Format("{0:R},{1:R}", value.x, value.y); }
std::string TextOf(Vector3 value) { return Format("{0:R},{1:R},{2:R}", value.x, value.y, value.z); }
std::string TextOf(Quaternion value) { return Format("{0:R},{1:R},{2:R},{3:R}", value.x, value.y, value.z, value.w); }

std::string TextOf(Color value) {
  return Format("{0},{1},{2},{3}", ChannelByte(value.r), ChannelByte(value.g), ChannelByte(value.b),
                ChannelByte(value.a));
}

bool IsSame(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < kSameSquaredDistance; }
bool IsSame(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < kSameSquaredDistance; }
bool IsSame(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > kSameRotationDot; }

bool Convert(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool Convert(std::string_view text, bool& value) {
  value = Strings::ParseBool(text).value_or(!text.empty());
  return true;
}

bool Convert(std::string_view text, Vector2& value) { return ReadComponents(text, {&value.x, &value.y}); }
bool Convert(std::string_view text, Vector3& value) { return ReadComponents(text, {&value.x, &value.y, &value.z}); }

bool Convert(std::string_view text, Quaternion& value) {
  return ReadComponents(text, {&value.x, &value.y, &value.z, &value.w});
}

// Unlike the vectors, this ignores the value on entry: a channel that does not parse becomes 0.
// "255,0,0,255" gives 1,0,0,1.
bool Convert(std::string_view text, Color& value) {
  const auto pieces = Strings::Split(text, ',');
  const auto channel = [&](size_t i) { return Strings::Parse<uint8_t>(pieces.at(i)).value_or(0) / kFullChannel; };
  value = {channel(0), channel(1), channel(2), channel(3)};
  return true;
}

bool Convert(std::string_view text, DateTime& value) {
  const auto date = DateTime::Parse(text);
  // Replaces the caller's default too, so after a failed parse only the return value tells a bad
  // date from a real smallest date.
  value = date.value_or(DateTime::MinValue());
  return date.has_value();
}

}  // namespace Detail

void AddNode(Json& node, std::string_view key, Json child) {
  if (!child.IsNull()) node.Set(key, std::move(child));
}

void AddValueSerialize(Json& node, std::string_view key, const IJSONSerialization& object, JSONSerializationMode mode) {
  node.Set(key, object.ToJSON(mode));
}

bool GetNode(const Json& node, std::string_view key, const Json*& child) {
  child = node.Find(key);
  return child != nullptr;
}

// True means only that the key exists. A child of the wrong kind still answers true with a null
// pointer, so callers must test the pointer before using it.
bool GetNode(const Json& node, std::string_view key, Json::Kind kind, const Json*& child) {
  if (!GetNode(node, key, child)) return false;
  if (child->GetKind() != kind) child = nullptr;
  return true;
}

// False stands for an index out of range as well as for an object that refused the node; in the
// first case the object is left untouched.
bool GetValueSerialize(const Json& node, int index, IJSONSerialization& object, JSONSerializationMode mode) {
  return index >= 0 && index < node.Count() && object.ParseJSON(node[index], mode);
}

bool GetValueSerialize(const Json& node, std::string_view key, IJSONSerialization& object, JSONSerializationMode mode) {
  return node.Contains(key) && object.ParseJSON(node[key], mode);
}

// For {"a":1} the result is an empty line, then the opening bracket, the member indented by four
// spaces, and the closing bracket at the margin.
std::string PrettyPrint(std::string_view json) {
  std::string text;
  int depth = -1;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    // A closing bracket steps out before its line is indented and an opening one steps in only
    // after it is written, so both of a pair stand at the same indent.
    if (IsDepthOutKeyword(c)) --depth;
    const bool isBracket = IsDepthInKeyword(c) || IsDepthOutKeyword(c);
    const bool startsItem = !IsLineChangeKeyword(c) && i > 0 && IsLineChangeKeyword(json[i - 1]);
    if (isBracket || startsItem) text += '\n' + CreateDepth(depth);
    text += c;
    if (IsDepthInKeyword(c)) ++depth;
  }
  return text;
}

}  // namespace Qv::JSONUtils
