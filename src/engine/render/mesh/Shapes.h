#pragma once

#include <span>
#include <vector>

#include "base/Vector.h"

/// The uncoloured triangles of one simple solid.
struct Shape {
  struct Point {
    Vector3 position;
    Vector3 normal;
    /// From 0 at the shape's start (its bottom, or the first point of its profile or path) to 1 at its end.
    float along = 0;
    Vector2 uv;
  };

  /// Winds the triangle to agree with its normals, and drops it when it has no area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Joins the last two runs of `columns` points.
  void JoinRows(int columns);
  /// Gives every triangle a flat normal of its own.
  void Facet();
  void AddBackFaces();

  std::vector<Point> points;
  std::vector<uint32_t> indices;
};

/// The solids that meshes are put together from.
namespace Shapes {

/// A profile of (radius, height) points, listed from the bottom up, turned about y. An arc below 360 opens towards +z.
Shape Lathe(std::span<const Vector2> profile, int sides, float arc = 360);
/// `cut` keeps the latitudes between two fractions of the way from the bottom pole to the top.
Shape Ball(Vector3 size, int sides, Vector2 cut = {0, 1});
/// Lies flat.
Shape Ring(float radius, float thickness, int sides, int tubeSides);
/// `taper` scales the top face.
Shape Box(Vector3 size, float bevel = 0, float taper = 1);
/// An outline in x and y that can be seen whole from its centre, facing +z. A ridge raises the centre on both sides.
Shape Plate(std::span<const Vector2> outline, float ridge = 0);
/// An ellipse facing +z.
Shape Disc(Vector2 size, int sides);
/// A flat rectangle facing up.
Shape Plane(Vector2 size);
/// A tube along a smooth path of (x, y, z, radius) points. `thin` squeezes it along `facing`, or, when that is zero,
/// along the direction from the origin, which lays hair against a head.
Shape Strand(std::span<const Vector4> path, int sides, int stepsPerPoint, float thin = 1, Vector3 facing = {});

}  // namespace Shapes
