/*
 * Generates points and triangle indices for simple solids and surfaces, from lathed profiles to
 * strands. Curved shapes append one row of points at a time and stitch it to the row before with
 * JoinRows, while flat-sided ones add fans that share no points with each other. Both routes end
 * in AddTriangle, which drops slivers and picks the winding from the point normals, so points need
 * their normals before they are joined. Facet and AddBackFaces rework a shape that already has its
 * triangles.
 */
#include "engine/render/mesh/Shapes.h"

namespace {

constexpr float kFullTurn = 2 * Math::kPi;
/// A profile that bends by more than about 62 degrees gets a sharp edge there.
constexpr float kCreaseCosine = 0.47f;

// The cross product is as long as twice the triangle's area, so corners that coincide or lie on
// one line give zero instead of a division by almost nothing. AddTriangle relies on that zero.
Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = Vector3::Cross(b - a, c - a);
  return normal.SqrMagnitude() > 1e-16f ? normal / normal.Magnitude() : Vector3{};
}

/// Adds a flat fan from `hub`, facing away from `inside`.
void AddFan(Shape& shape, Vector3 hub, std::span<const Vector3> rim, Vector3 inside) {
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    Vector3 normal = FaceNormal(hub, rim[i], rim[i + 1]);
    // The rim may run either way round, since the normal is turned to point away from `inside` and
    // AddTriangle winds the triangle to match.
    if (Vector3::Dot(normal, hub - inside) < 0) normal = -normal;
    const uint32_t first = shape.points.size();
    for (const Vector3 corner : {hub, rim[i], rim[i + 1]}) shape.points.push_back({corner, normal});
    shape.AddTriangle(first, first + 1, first + 2);
  }
}

// Sets `along` to the share of the total height: with points from -1 to 3, one at 0 gets 0.25.
void RunAlongHeight(Shape& shape) {
  if (shape.points.empty()) return;
  const auto [low, high] = std::ranges::minmax(shape.points, {}, [](const Shape::Point& p) { return p.position.y; });
  for (Shape::Point& point : shape.points) {
    point.along = Math::InverseLerp(low.position.y, high.position.y, point.position.y);
  }
}

/// A closed row ends where it began, at the same place to the bit, and only its place on a texture tells the two apart.
void AddLatheRow(Shape& shape, Vector2 point, Vector2 normal, float along, int sides, float arc) {
  for (int side = 0; side <= sides; ++side) {
    const float around = float(side) / sides;
    const float turned = arc < 360 || side < sides ? around : 0;
    // The arc is centred on -Z: 180 degrees run from +X through -Z to -X, and a full circle has
    // its seam on +Z.
    const float angle = (180 + arc * (turned - 0.5f)) * Math::kDegToRad;
    const Vector3 outward{std::sin(angle), 0, std::cos(angle)};
    shape.points.push_back(
        {(outward * point.x).WithY(point.y), (outward * normal.x).WithY(normal.y), along, {around, along}});
  }
}

Vector4 CatmullRom(Vector4 before, Vector4 from, Vector4 to, Vector4 after, float t) {
  // Gives `from` at t = 0 and `to` at t = 1. All four components are blended alike, and each can
  // overshoot the values given.
  return from +
         ((to - before) + ((before * 2 - from * 5 + to * 4 - after) + ((from - to) * 3 + after - before) * t) * t) *
             (t / 2);
}

// Needs at least two points. Each segment yields `steps` points and the end adds one, so four
// points at 3 steps make 10.
std::vector<Vector4> SmoothPath(std::span<const Vector4> path, int steps) {
  std::vector<Vector4> smooth;
  const size_t last = path.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // An end has no outer neighbour, so one is mirrored across it: values 2 and 5 give -1 before
    // them.
    const Vector4 before = i > 0 ? path[i - 1] : path[0] * 2 - path[1];
    const Vector4 after = i + 1 < last ? path[i + 2] : path[last] * 2 - path[i];
    for (int step = 0; step < steps; ++step) {
      smooth.push_back(CatmullRom(before, path[i], path[i + 1], after, float(step) / steps));
    }
  }
  smooth.push_back(path[last]);
  return smooth;
}

Vector3 PositionOf(Vector4 point) { return {point.x, point.y, point.z}; }

Vector3 Across(Vector3 tangent, Vector3 hint) {
  for (const Vector3 candidate : {hint, Vector3::Forward(), Vector3::Right()}) {
    // A hint that is zero or parallel to the tangent leaves almost nothing here, and the next
    // candidate takes over.
    const Vector3 across = candidate - tangent * Vector3::Dot(candidate, tangent);
    if (across.SqrMagnitude() > 1e-4f) return across.Normalized();
  }
  return Vector3::Up();
}

}  // namespace

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vector3 face = FaceNormal(points[a].position, points[b].position, points[c].position);
  // Rows that shrink to one place, as at the pole of a ball, produce such triangles; their points
  // stay in the list.
  if (face.IsNearZero()) return;
  if (Vector3::Dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// Joins the last two rows, which must have `columns` points each. A closed row counts its repeated
// end point, hence the sides + 1 of the callers.
void Shape::JoinRows(int columns) {
  const uint32_t upper = points.size() - columns, lower = upper - columns;
  for (int i = 0; i + 1 < columns; ++i) {
    AddTriangle(lower + i, upper + i, lower + i + 1);
    AddTriangle(lower + i + 1, upper + i, upper + i + 1);
  }
}

// Gives each triangle three points of its own, so neighbours no longer share a blended normal. The
// normal follows the winding, so back faces keep facing backwards. Points that no triangle uses
// are dropped.
void Shape::Facet() {
  std::vector<Point> corners;
  for (const uint32_t index : indices) corners.push_back(points[index]);
  for (size_t i = 0; i < corners.size(); i += 3) {
    corners[i].normal = corners[i + 1].normal = corners[i + 2].normal =
        FaceNormal(corners[i].position, corners[i + 1].position, corners[i + 2].position);
  }
  points = std::move(corners);
  std::iota(indices.begin(), indices.end(), 0);
}

void Shape::AddBackFaces() {
  const uint32_t pointCount = points.size(), indexCount = indices.size();
  for (uint32_t i = 0; i < pointCount; ++i) {
    points.push_back(points[i]);
    points.back().normal = -points[i].normal;
  }
  // Walking backwards reverses the winding: with 4 points, triangle 0, 1, 2 gains the back face 6,
  // 5, 4.
  for (uint32_t i = indexCount; i-- > 0;) indices.push_back(indices[i] + pointCount);
}

Shape Shapes::Lathe(std::span<const Vector2> profile, int sides, float arc) {
  const auto segmentNormal = [&](size_t from) {
    const Vector2 step = profile[from + 1] - profile[from];
    // A step straight up, (0, 1), gives (1, 0), away from the axis; a profile running down faces
    // the axis instead.
    return Vector2{step.y, -step.x}.Normalized();
  };

  Shape shape;
  const size_t last = profile.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vector2 below = segmentNormal(i > 0 ? i - 1 : 0), above = segmentNormal(std::min(i, last - 1));
    const bool creased = Vector2::Dot(below, above) < kCreaseCosine;
    const float along = float(i) / last;
    AddLatheRow(shape, profile[i], creased ? below : (below + above).Normalized(), along, sides, arc);
    if (i > 0) shape.JoinRows(sides + 1);
    // This row must come after JoinRows, so that the next pass joins on to the upper normal. A
    // square corner has a cosine of 0 and is split; a 45-degree bend, at 0.71, stays smooth.
    if (creased) AddLatheRow(shape, profile[i], above, along, sides, arc);
  }
  return shape;
}

// `cut` runs from the bottom pole at 0 to the top pole at 1. With 16 sides a whole ball gets 10
// rows, and its upper half, 0.5 to 1, gets 5.
Shape Shapes::Ball(Vector3 size, int sides, Vector2 cut) {
  Shape shape;
  const int rows = std::max(2, Math::RoundToInt(sides * 0.6f * (cut.y - cut.x)));
  for (int row = 0; row <= rows; ++row) {
    const float angle = Math::Lerp(cut.x, cut.y, float(row) / rows) * Math::kPi;
    const Vector2 direction{std::sin(angle), -std::cos(angle)};
    AddLatheRow(shape, direction / 2, direction, 0, sides, 360);
    if (row > 0) shape.JoinRows(sides + 1);
  }
  for (Shape::Point& point : shape.points) {
    point.position = point.position * size;
    // Normals scale inversely to positions, or they would lean off a stretched surface. No
    // component of `size` may be 0.
    point.normal = (point.normal * Vector3{1 / size.x, 1 / size.y, 1 / size.z}).Normalized();
  }
  RunAlongHeight(shape);
  return shape;
}

// `radius` reaches the middle of the tube and `thickness` is the tube's own radius: 1 and 0.2 span
// 0.8 to 1.2 from the axis.
Shape Shapes::Ring(float radius, float thickness, int sides, int tubeSides) {
  Shape shape;
  for (int row = 0; row <= tubeSides; ++row) {
    const int turn = row % tubeSides;
    const Vector2 direction{std::cos(kFullTurn * turn / tubeSides), std::sin(kFullTurn * turn / tubeSides)};
    AddLatheRow(shape, Vector2{radius, 0} + direction * thickness, direction, (direction.y + 1) / 2, sides, 360);
    if (row > 0) shape.JoinRows(sides + 1);
  }
  return shape;
}

Shape Shapes::Box(Vector3 size, float bevel, float taper) {
  const Vector3 half = size / 2;
  const auto outlineAt = [&](float y, float inset) {
    const float scale = Math::Lerp(1, taper, Math::InverseLerp(-half.y, half.y, y));
    // With half sizes of 1, a bevel of 0.2 and no taper, the caps reach 0.8 with corners cut by
    // 0.1, and the outlines between them reach 1 with corners cut by 0.2.
    const float x = half.x * scale - inset, z = half.z * scale - inset, cut = bevel - inset / 2;
    if (bevel <= 0) return std::vector<Vector3>{{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    return std::vector<Vector3>{{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
                                {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
  };
  std::vector<std::vector<Vector3>> outlines{outlineAt(-half.y, bevel), outlineAt(half.y, bevel)};
  // Outlines must stay in order from bottom to top, because the walls join each one to the next.
  if (bevel > 0) outlines.insert(outlines.begin() + 1, {outlineAt(bevel - half.y, 0), outlineAt(half.y - bevel, 0)});

  Shape shape;
  for (const std::vector<Vector3>& cap : {outlines.front(), outlines.back()}) {
    AddFan(shape, cap[0], std::span(cap).subspan(1), {});
  }
  for (size_t row = 0; row + 1 < outlines.size(); ++row) {
    const std::vector<Vector3>&lower = outlines[row], &upper = outlines[row + 1];
    for (size_t i = 0; i < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      AddFan(shape, lower[i], std::array{lower[next], upper[next], upper[i]}, {});
    }
  }
  RunAlongHeight(shape);
  return shape;
}

Shape Shapes::Plate(std::span<const Vector2> outline, float ridge) {
  std::vector<Vector3> rim;
  Vector3 center;
  for (const Vector2 corner : outline) {
    rim.push_back(Vector3::From(corner));
    center += rim.back() / outline.size();
  }
  rim.push_back(rim.front());

  Shape shape;
  const Vector3 front = Vector3::Forward();
  AddFan(shape, center + front * ridge, rim, center - front);
  // A ridge of 0 leaves a flat plate that faces forward only.
  if (ridge > 0) AddFan(shape, center - front * ridge, rim, center + front);
  RunAlongHeight(shape);
  return shape;
}

Shape Shapes::Disc(Vector2 size, int sides) {
  Shape shape;
  for (int side = 0; side < sides; ++side) {
    const Vector2 offset = Vector2{std::sin(kFullTurn * side / sides), std::cos(kFullTurn * side / sides)} / 2;
    shape.points.push_back({Vector3::From(offset * size), Vector3::Forward(), offset.y + 0.5f});
    if (side >= 2) shape.AddTriangle(0, side - 1, side);
  }
  return shape;
}

Shape Shapes::Plane(Vector2 size) {
  Shape shape;
  // JoinRows needs this order: two points of the near row, then two of the far one.
  for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    shape.points.push_back({{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, Vector3::Up(), uv.y, uv});
  }
  shape.JoinRows(2);
  return shape;
}

Shape Shapes::Strand(std::span<const Vector4> path, int sides, int stepsPerPoint, float thin, Vector3 facing) {
  // Two points make a straight line, which needs no steps between them.
  const std::vector<Vector4> smooth = SmoothPath(path, path.size() > 2 ? stepsPerPoint : 1);
  const size_t last = smooth.size() - 1;

  Shape shape;
  Vector3 normal;
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 center = PositionOf(smooth[i]);
    const Vector3 tangent = PositionOf(smooth[std::min(i + 1, last)] - smooth[i > 0 ? i - 1 : 0]).Normalized();
    // A round strand carries its frame along, so that it never twists.
    normal = Across(tangent, thin == 1 ? normal : facing.IsNearZero() ? center.Normalized() : facing);
    const Vector3 across = Vector3::Cross(tangent, normal);
    // Smoothing can push the radius below zero. The ends have no caps, so they stay open unless
    // the radius falls to 0 there.
    const float radius = std::max(smooth[i].w, 0.0f), along = float(i) / last;
    for (int side = 0; side <= sides; ++side) {
      const int turn = side % sides;
      const float x = std::cos(kFullTurn * turn / sides), y = std::sin(kFullTurn * turn / sides);
      // `thin` flattens the section along `normal`, so the surface normal shrinks along `across`
      // instead, as on an ellipse.
      shape.points.push_back({center + (across * x + normal * (y * thin)) * radius,
                              (across * (x * thin) + normal * y).Normalized(), along});
    }
    if (i > 0) shape.JoinRows(sides + 1);
  }
  return shape;
}
