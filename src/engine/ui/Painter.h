#pragma once

#include <optional>
#include <span>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

class SceneObject;

/// Draws in the local space of one rectangle, under the tint and greying that its ancestors ask for.
class Painter {
 public:
  explicit Painter(DrawList& list) : _list(&list) {}

  DrawList& List() const { return *_list; }
  void MoveTo(const SceneObject& object);
  /// To the local space that `toWorld` maps to the screen.
  void MoveTo(const Matrix4& toWorld);
  /// Scales what is drawn from now on about a local point, without moving any object.
  void Zoom(Vector2 center, float factor);

  Vector2 ToScreen(Vector2 local) const { return _origin + _xAxis * local.x + _yAxis * local.y; }
  /// The upright box around a local area.
  Rect ToScreen(Rect local) const;
  Vector2 XAxis() const { return _xAxis; }
  Vector2 YAxis() const { return _yAxis; }

  void Quad(Paint paint, Rect area, Rect uv, Color color) const;
  /// The whole sprite over `area`, as `Quad` draws it, but only the part of it that can show: the driver shades every
  /// pixel of a triangle, also where the picture is transparent.
  void Covered(Paint paint, const Sprite& sprite, Rect area, Color color) const;
  /// A fan, as `Fan` draws it with the whole sprite spread over `area`, within only the part of the sprite that can
  /// show.
  void CoveredFan(Paint paint, const Sprite& sprite, std::span<const Vector2> corners, Color color, Rect area) const;
  /// Keeps the sprite's borders at their size times `borderScale`, or smaller where they would not fit.
  void Sliced(Paint paint, const Sprite& sprite, Rect area, Color color, float borderScale = 1) const;
  /// A polygon that can be seen whole from its first corner. The texture's `uv` is spread over `area`.
  void Fan(Paint paint, std::span<const Vector2> corners, Color color, Rect area = {0, 0, 1, 1}, Rect uv = {}) const;

  Color tint = Color::White();
  bool gray = false;

 private:
  /// An outline and a hole have at most twelve corners each.
  static constexpr size_t kMostCoverCorners = 24;
  /// The part of the sprite that can show where it is drawn over `area`, or none when it is not worth drawing apart.
  std::optional<Sprite::Cover> CoverOf(const Sprite& sprite, Rect area) const;
  /// The mipmap that the middle of a nine-slice picture is read from, or a smaller one, from the slices' edges on the
  /// local axes and in the texture.
  int MiddleLevel(const Sprite& sprite, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                  const float (&vs)[4]) const;

  DrawList* _list;
  Vector2 _origin, _xAxis{1, 0}, _yAxis{0, 1};
  float _zoom = 1;
  Vector2 _shift;
};
