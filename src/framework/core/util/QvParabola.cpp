#include "framework/core/util/QvParabola.h"

#include "framework/core/util/MathUtils.h"

namespace Qv {
namespace {

/// The direction of travel is taken over this last stretch of the flight.
constexpr float kReflectSeconds = 0.1f;

Vector3 Mirror(Vector3 travel, Vector3 normal) {
  const Vector3 direction = travel.Normalized();
  return direction - normal * (2 * Vector3::Dot(normal, direction));
}

}  // namespace

void QvParabola::Initialize(Vector3 position, Vector3 direction, float velocity) {
  _position = position;
  SetVelocity(velocity);
  SetDirection(direction);
}

void QvParabola::Initialize(Vector3 position, Vector2 directionXZ, float angle, float velocity) {
  Initialize(position, Vector3{directionXZ.x, 0, directionXZ.y}, angle, velocity);
}

void QvParabola::Initialize(Vector3 position, Vector3 directionXZ, float angle, float velocity) {
  _position = position;
  SetVelocity(velocity);
  SetDirection(directionXZ.WithY(0).Normalized(), angle);
}

void QvParabola::SetDirection(Vector3 direction) {
  _direction = direction.Normalized();
  SetDirectionXZ(direction);
  SetYAngleRadian(std::atan2(_direction.y, std::abs(_direction.x) + std::abs(_direction.z)));
}

void QvParabola::SetDirection(Vector3 directionXZ, float angle) {
  _directionXZ = directionXZ.WithY(0);
  _direction = ToDirFromAXZ(angle, directionXZ.x, directionXZ.z);
  SetYAngleRadian(angle);
}

void QvParabola::SetVelocity(float velocity) {
  _velocity = velocity;
  _powVel = velocity * velocity;
}

void QvParabola::SetYAngleRadian(float radians) {
  _angleYRadian = radians;
  _angleYDegree = radians * MathUtils::Rad2Deg;
  PreCalculate();
}

void QvParabola::SetYAngleDegree(float degrees) {
  _angleYDegree = degrees;
  _angleYRadian = degrees * MathUtils::Deg2Rad;
  PreCalculate();
}

void QvParabola::PreCalculate() {
  _sinAngleY = std::sin(_angleYRadian);
  _cosAngleY = std::cos(_angleYRadian);
  _powSinAngle = _sinAngleY * _sinAngleY;
}

float QvParabola::TimeToDistance(float t) const { return std::abs(_velocity * _cosAngleY * t); }

float QvParabola::DistanceToTime(float d) const {
  const float horizontalSpeed = _velocity * _cosAngleY;
  return horizontalSpeed == 0 ? 0 : d / horizontalSpeed;
}

float QvParabola::TimeToYLocal(float t) const { return _velocity * _sinAngleY * t - MathUtils::GRAVITY_HALF * t * t; }

float QvParabola::YToTimeLocal(float y) const {
  if (y == 0 && _angleYRadian <= 0) return 0;
  return (std::sqrt(_powVel * _powSinAngle - MathUtils::GRAVITY_X2 * y) + _velocity * _sinAngleY) / MathUtils::GRAVITY;
}

float QvParabola::YMaxLocal() const { return _powVel * _powSinAngle / MathUtils::GRAVITY_X2; }

float QvParabola::YMaxTime() const {
  if (YMaxLocal() == 0 && _angleYRadian <= 0) return 0;
  return _velocity * _sinAngleY / MathUtils::GRAVITY;
}

Vector3 QvParabola::Simulate(float t) const {
  return _position + (_directionXZ * TimeToDistance(t)).WithY(TimeToYLocal(t));
}

Vector3 QvParabola::SimulateLocal(float t) const {
  return {_directionXZ.x * TimeToDistance(t), TimeToYLocal(t), _directionXZ.z};
}

Vector3 QvParabola::Reflect(float y, Vector3 inNormal) const {
  const float t = YToTime(y);
  return Mirror(Simulate(t) - Simulate(t - kReflectSeconds), inNormal);
}

Vector3 QvParabola::ReflectLocal(float y, Vector3 inNormal) const {
  const float t = YToTimeLocal(y);
  return Mirror(SimulateLocal(t) - SimulateLocal(t - kReflectSeconds), inNormal);
}

float QvParabola::ToVelocity(float sy, float ey, float t, float a) {
  return t == 0 ? 0 : (2 * (ey - sy) + MathUtils::GRAVITY * t * t) / (2 * std::sin(a) * t);
}

float QvParabola::ToVelocity(float t, float d, float a) { return t == 0 ? 0 : d / (std::cos(a) * t); }

float QvParabola::ToAngle(float sy, float ey, float t, float d) {
  return std::atan((ey - sy + MathUtils::GRAVITY_HALF * t * t) / d);
}

Vector3 QvParabola::ToDirFromAXZ(float a, float x, float z) {
  const Vector2 heading = Vector2{x, z}.Normalized();
  return Vector3{heading.x, ToDirY(a, std::abs(heading.y) + std::abs(heading.x)), heading.y}.Normalized();
}

}  // namespace Qv
