#pragma once

#include <span>

#include "base/Vector.h"
#include "engine/render/mesh/Mesh.h"

/// The shape of what a camera sees.
struct Lens {
  /// From the bottom of the picture to its top.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the picture.
  float orthographicSize = 5;
  float nearClip = 0.3f, farClip = 300;
};

/// A lens at a place, looking onto a picture of some size. Screen points are pixels with y up, and their z is the
/// distance in front of the camera.
class View {
 public:
  View() = default;
  View(const Lens& lens, Vector3 position, Quaternion rotation, Vector2 size);

  Vector3 WorldToScreen(Vector3 point) const;
  Vector3 ScreenToWorld(Vector3 point) const;
  bool CanSee(const BoundingSphere& bounds) const;
  /// False only when every part lies wholly beyond one and the same side of the view, so that nothing between them can
  /// show either.
  bool CanSeeAny(std::span<const BoundingSphere> parts) const;
  float DepthOf(Vector3 point) const { return Vector3::Dot(point - position, forward); }
  /// How many pixels one unit covers at that depth.
  float PixelsPerUnit(float depth) const { return size.y / (2 * HalfHeightAt(depth)); }
  /// From the world to GL's clip space.
  Matrix4 ViewProjection() const;

  Lens lens;
  Vector3 position, right, up, forward;
  Vector2 size = Vector2::One();

 private:
  float HalfHeightAt(float depth) const { return lens.orthographic ? lens.orthographicSize : depth * _slope; }
  /// A bit for each side of the view that the ball lies wholly beyond: near, far, top, bottom, right, left.
  unsigned SidesBeyond(const BoundingSphere& bounds) const;

  float _slope = 1;
};
