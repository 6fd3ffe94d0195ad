/*
 * Implements the vector, rotation and matrix operations too long for the header, and reads these
 * types from text. Some rotation and matrix work goes through glm, with the ToGlm and FromGlm
 * helpers converting at the border. Inputs without a direction or an inverse give a fixed result,
 * mostly the identity, instead of NaN. The text readers all end in ParseNumbers, and a rotation
 * passes through Euler on the way.
 */
#include "base/Vector.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/mat4x4.hpp>

using Math::kDegToRad;
using Math::kRadToDeg;

namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
// The bit cast relies on both types being sixteen floats in column-major order.
glm::mat4 ToGlm(const Matrix4& m) { return std::bit_cast<glm::mat4>(m); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Maps a negative angle into the upper half of the circle: -90 becomes 270. Rounding noise such as
// -0.00005 becomes 0, so an unturned axis doesn't read as almost 360.
float PositiveDegrees(float radians) {
  constexpr float kRoundingNoise = 1e-4f;
  const float degrees = radians * kRadToDeg;
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
  return lengths < 1e-15f ? 0 : std::acos(Math::Clamp(Dot(from, to) / lengths, -1, 1)) * kRadToDeg;
}

// Positive when the turn from `from` to `to` goes round `axis` in the sense of the cross product:
// Forward to Right about Up is +90, and Right to Forward is -90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float step) {
  const float distance = Distance(from, to);
  // Lands exactly on `to` instead of overshooting. The zero test matters for a negative step,
  // which would otherwise divide by zero when the points coincide.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float limit) {
  return vector.SqrMagnitude() > limit * limit ? vector.Normalized() * limit : vector;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  // The C library's sincosf gives the very bits of its sinf and cosf, for half the work: animation turns hundreds of
  // angles a frame.
  const Vector3 half = degrees * (kDegToRad / 2);
  Vector3 sine, cosine;
  sincosf(half.x, &sine.x, &cosine.x);
  sincosf(half.y, &sine.y, &cosine.y);
  sincosf(half.z, &sine.z, &cosine.z);
  // The rightmost factor turns first. EulerAngles undoes this same order, so change the two
  // together.
  return Quaternion{0, sine.y, 0, cosine.y} * Quaternion{sine.x, 0, 0, cosine.x} * Quaternion{0, 0, sine.z, cosine.z};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  axis = axis.Normalized();
  // Normalized returns zero for an axis too short to have a direction, which means no turn here.
  return axis.IsNearZero() ? Identity() : FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward.IsNearZero()) return Identity();
  const Vector3 right = Vector3::Cross(up, forward).Normalized();
  // `up` lies along `forward`, so it can't fix the roll; take the direct turn from +z instead.
  if (right.IsNearZero()) return FromToRotation(Vector3::Forward(), forward);
  // The columns are the images of x, y and z. Up is recomputed from the other two, so the caller's
  // `up` need not be perpendicular to `forward`.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.Normalized();
  to = to.Normalized();
  return from.IsNearZero() || to.IsNearZero() ? Identity() : FromGlm(glm::rotation(ToGlm(from), ToGlm(to)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Math::Clamp01(t))).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
  t = Math::Clamp01(t);
  const float a = 1 - t;
  // q and -q are the same rotation. A negative dot product means `to` is on the far side, so its
  // weight is negated to go the short way.
  const float b = t * Math::Sign(Dot(from, to));
  return Quaternion{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float degrees) {
  const float angle = Angle(from, to);
  // Slerp clamps the fraction, so a large step stops at `to`. With 90 degrees between them, a step
  // of 30 gives t = 1/3.
  return angle == 0 ? to : Slerp(from, to, degrees / angle);
}

// The absolute value makes q and -q count as equal. Rotations less than about 0.16 degrees apart
// give 0, which also keeps acos within its domain and lets RotateTowards finish on its target.
float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = std::abs(Dot(a, b));
  return dot > 1 - 1e-6f ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
  const float sinPitch = 2 * (w * x - y * z);
  // This also catches a sine that rounding has pushed past 1, before asin sees it.
  if (std::abs(sinPitch) > 0.999999f) {
    // Looking straight up or down, yaw and roll are one turn; call it yaw.
    return {sinPitch > 0 ? 90.0f : 270.0f, PositiveDegrees(std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z))),
            0};
  }
  return {PositiveDegrees(std::asin(sinPitch)),
          PositiveDegrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
          PositiveDegrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}

// A quaternion of zero length becomes the identity.
Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Identity();
}

// Each column is a rotated axis times its scale, so a point is scaled first, then rotated, then
// moved. The formulas expect `q` to have unit length.
Matrix4 Matrix4::Compose(Vector3 position, Quaternion q, Vector3 scale) {
  const Vector3 x =
      Vector3{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)} * scale.x;
  const Vector3 y =
      Vector3{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)} * scale.y;
  const Vector3 z =
      Vector3{2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)} * scale.z;
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
  Matrix4 product;
  // Each column of `right` is transformed by this matrix, so the product applies `right` first.
  for (int column = 0; column < 16; column += 4) {
    const float* r = right.m + column;
    for (int row = 0; row < 4; ++row) {
      product.m[column + row] = m[row] * r[0] + m[4 + row] * r[1] + m[8 + row] * r[2] + m[12 + row] * r[3];
    }
  }
  return product;
}

Vector4 Matrix4::operator*(Vector4 v) const {
  return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(v));
}

Matrix4 Matrix4::Inverse() const {
  const glm::mat4 matrix = ToGlm(*this);
  return glm::determinant(matrix) == 0 ? Matrix4{} : std::bit_cast<Matrix4>(glm::inverse(matrix));
}

bool ParseNumbers(std::string_view text, float* numbers, int count) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  int read = 0;
  // A run of separators counts as one, so "1, 2" holds two numbers.
  for (size_t at = text.find_first_not_of(kSeparators); at != text.npos; at = text.find_first_not_of(kSeparators, at)) {
    // Checked before the store below, so a surplus number is never written past the buffer.
    if (read == count) return false;
    const size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
    const auto result = std::from_chars(text.data() + at, text.data() + end, numbers[read++]);
    if (result.ec != std::errc{} || result.ptr != text.data() + end) return false;
    at = end;
  }
  // For a count of 3, "2" becomes 2, 2, 2, while "1 2" fails with its two numbers already stored.
  if (read == 1) std::fill(numbers + 1, numbers + count, numbers[0]);
  return read == 1 || read == count;
}

// T must consist of floats alone, since its size sets the count and the array is cast to it bit by
// bit. `value` changes only on success.
template <class T>
static bool ParseFloats(std::string_view text, T& value) {
  std::array<float, sizeof(T) / sizeof(float)> numbers;
  if (!ParseNumbers(text, numbers.data(), numbers.size())) return false;
  value = std::bit_cast<T>(numbers);
  return true;
}

bool ParseValue(std::string_view text, Vector2& value) { return ParseFloats(text, value); }
bool ParseValue(std::string_view text, Vector3& value) { return ParseFloats(text, value); }
bool ParseValue(std::string_view text, Vector4& value) { return ParseFloats(text, value); }
bool ParseValue(std::string_view text, Rect& value) { return ParseFloats(text, value); }

// "0 90 0" is a quarter turn about y. A lone "90" fills all three angles.
bool ParseValue(std::string_view text, Quaternion& value) {
  Vector3 angles;
  if (!ParseValue(text, angles)) return false;
  value = Quaternion::Euler(angles);
  return true;
}
