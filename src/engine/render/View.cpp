/*
 * Converts points between the world and the screen, tests balls against the six sides of the view,
 * and builds the matrix for drawing. These work from the offset to the eye along right, up and
 * forward, scaled by HalfHeightAt. The slope behind that is taken once, in the constructor, so a
 * later change to the lens's fieldOfView does not reach it.
 */
#include "engine/render/View.h"

View::View(const Lens& lens, Vector3 position, Quaternion rotation, Vector2 size)
    : lens(lens),
      position(position),
      right(rotation * Vector3::Right()),
      up(rotation * Vector3::Up()),
      forward(rotation * Vector3::Forward()),
      size(size),
      _slope(std::tan(lens.fieldOfView * Math::kDegToRad / 2)) {}

Vector3 View::WorldToScreen(Vector3 point) const {
  const float depth = DepthOf(point);
  // In perspective the half height is nought at the eye's own depth, and the scale below would
  // divide by it.
  if (HalfHeightAt(depth) == 0) return {};
  const Vector2 across{Vector3::Dot(point - position, right), Vector3::Dot(point - position, up)};
  return Vector3::From(size / 2 + across * PixelsPerUnit(depth), depth);
}

Vector3 View::ScreenToWorld(Vector3 point) const {
  const Vector2 across = (point.XY() - size / 2) * (2 * HalfHeightAt(point.z) / size.y);
  return position + right * across.x + up * across.y + forward * point.z;
}

bool View::CanSee(const BoundingSphere& bounds) const { return SidesBeyond(bounds) == 0; }

bool View::CanSeeAny(std::span<const BoundingSphere> parts) const {
  // Starts with every bit set, and each part keeps only the sides it shares; without parts all
  // stay set, which gives false.
  unsigned beyondAll = ~0u;
  for (const BoundingSphere& part : parts) beyondAll &= SidesBeyond(part);
  return beyondAll == 0;
}

unsigned View::SidesBeyond(const BoundingSphere& bounds) const {
  const float depth = DepthOf(bounds.center);
  unsigned sides = (depth + bounds.radius < lens.nearClip) | (depth - bounds.radius > lens.farClip) << 1;
  // A side through the eye leans out by the slope: the ball is beyond it when its centre is further out than its
  // radius, measured square to the side.
  const auto beyond = [&](Vector3 axis, float stretch, int bit) {
    const float slope = lens.orthographic ? 0 : _slope * stretch;
    const float along = Vector3::Dot(bounds.center - position, axis), edge = HalfHeightAt(depth) * stretch;
    // At 60 degrees the slope is about 0.577, so a ball of radius 1 at depth 3 is beyond the top
    // once its centre is above 1.73 + 1.15 = 2.89.
    const float reach = bounds.radius * std::sqrt(1 + slope * slope);
    sides |= unsigned(along - edge > reach) << bit | unsigned(-along - edge > reach) << (bit + 1);
  };
  beyond(up, 1, 2);
  beyond(right, size.x / size.y, 4);
  return sides;
}

Matrix4 View::ViewProjection() const {
  Matrix4 matrix;
  const auto setRow = [&](int row, Vector3 axis, float offset) {
    for (int column = 0; column < 3; ++column) matrix.m[column * 4 + row] = axis[column];
    matrix.m[12 + row] = offset - Vector3::Dot(axis, position);
  };
  const float near = lens.nearClip, far = lens.farClip, span = far - near;
  setRow(0, right * (size.y / size.x / HalfHeightAt(1)), 0);
  setRow(1, up / HalfHeightAt(1), 0);
  if (lens.orthographic) {
    setRow(2, forward * (2 / span), -(far + near) / span);
  } else {
    // After the division by depth from the last row, nearClip lands on -1 and farClip on 1.
    setRow(2, forward * ((far + near) / span), -2 * far * near / span);
    setRow(3, forward, 0);
  }
  return matrix;
}
