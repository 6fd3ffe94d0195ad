#pragma once

#include "base/Vector.h"

namespace Qv {

/// The flight of a thrown body under gravity, without drag. Times are seconds since the launch, angles are radians
/// unless named otherwise, and "local" heights are measured from the launch point.
class QvParabola {
 public:
  void Initialize(Vector3 position, Vector3 direction, float velocity);
  void Initialize(Vector3 position, Vector2 directionXZ, float angle, float velocity);
  void Initialize(Vector3 position, Vector3 directionXZ, float angle, float velocity);

  Vector3 Position() const { return _position; }
  Vector3 Direction() const { return _direction; }
  Vector3 DirectionXZ() const { return _directionXZ; }
  float Velocity() const { return _velocity; }
  float YAngleRadian() const { return _angleYRadian; }
  float YAngleDegree() const { return _angleYDegree; }

  void SetPosition(Vector3 position) { _position = position; }
  /// The elevation is measured against |x| + |z|, not against the true horizontal length.
  void SetDirection(Vector3 direction);
  /// The heading keeps its length, and scales the simulated distance by it.
  void SetDirection(Vector3 directionXZ, float angle);
  void SetDirectionXZ(Vector3 direction) { _directionXZ = direction.WithY(0).Normalized(); }
  void SetVelocity(float velocity);
  void SetYAngleRadian(float radians);
  void SetYAngleDegree(float degrees);
  void PreCalculate();

  float TimeToDistance(float t) const;
  float DistanceToTime(float d) const;
  float TimeToYLocal(float t) const;
  float TimeToY(float t) const { return _position.y + TimeToYLocal(t); }
  /// When the body comes down to a height; not a number above the apex.
  float YToTimeLocal(float y) const;
  float YToTime(float y) const { return YToTimeLocal(y - _position.y); }
  float YMaxLocal() const;
  float YMax() const { return _position.y + YMaxLocal(); }
  float YMaxTime() const;

  Vector3 Simulate(float t) const;
  /// The flight seen from the side: z stays the heading's z.
  Vector3 SimulateLocal(float t) const;
  Vector3 YMaxPosition() const { return Simulate(YMaxTime()); }
  Vector3 YMaxLocalPosition() const { return SimulateLocal(YMaxTime()); }
  Vector3 YZeroPosition() const { return Simulate(YToTime(0)); }
  Vector3 YZeroLocalPosition() const { return SimulateLocal(YToTime(0)); }
  /// The direction in which the body bounces off a surface that it meets at a height.
  Vector3 Reflect(float y, Vector3 inNormal) const;
  Vector3 ReflectLocal(float y, Vector3 inNormal) const;

  /// The speed that takes a throw at elevation `a` from height `sy` to height `ey` in time `t`.
  static float ToVelocity(float sy, float ey, float t, float a);
  /// The speed that covers the horizontal distance `d` in time `t`.
  static float ToVelocity(float t, float d, float a);
  static float ToAngle(float sy, float ey, float t, float d);
  static float ToDirY(float a, float x) { return std::tan(a) * x; }
  static float ToDirY(float a, float x, float z) { return (x + z) * std::tan(a); }
  static Vector3 ToDirFromAXZ(float a, float x, float z);

 private:
  Vector3 _position;
  Vector3 _directionXZ;
  Vector3 _direction;
  float _velocity = 0;
  float _angleYRadian = 0;
  float _angleYDegree = 0;
  float _sinAngleY = 0;
  float _cosAngleY = 0;
  float _powVel = 0;
  float _powSinAngle = 0;
};

}  // namespace Qv
