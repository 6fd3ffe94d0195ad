/*
 * Draws a block of colour around rounded or elliptical openings. Each frame `Draw` takes the rims
 * of the active holes in screen space, then `DrawOutside` cuts the layer's rectangle along their
 * edges, one hole after another, and paints the convex pieces left over. The cutting relies on
 * rims being convex and anticlockwise, which `Outline` sees to.
 */
#include "engine/ui/graphics/HoleLayer.h"

#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(Hole)
DEFINE_COMPONENT(HoleLayer)

namespace {

const TemplateElement kHole("Hole", {"RectTransform", "Hole"});
const TemplateElement kHoleLayer("HoleLayer", {"RectTransform", "HoleLayer"});

constexpr int kStepsPerCorner = 10;
// Each corner has both its end steps, so 11 points a corner and 44 in all.
constexpr size_t kMostRimPoints = 4 * (kStepsPerCorner + 1);
/// The layer's four corners, and one more for each edge of a rim that cuts it.
constexpr size_t kMostPieceCorners = 4 + kMostRimPoints;

/// Positive when the point lies to the left of the line.
float SideOf(Vector2 from, Vector2 to, Vector2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The part of a convex polygon to the left of a line.
void KeepLeft(const std::vector<Vector2>& polygon, Vector2 from, Vector2 to, std::vector<Vector2>& kept) {
  // `kept` must not be `polygon` itself, as it is emptied first.
  kept.clear();
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vector2 here = polygon[index], next = polygon[(index + 1) % polygon.size()];
    const float hereSide = SideOf(from, to, here), nextSide = SideOf(from, to, next);
    if (hereSide > 0) kept.push_back(here);
    // The sides are in proportion to the distances from the line, so 3 here and -1 next puts the
    // crossing 0.75 of the way along. A corner exactly on the line is added as such a crossing,
    // and the divisor is never zero because just one of the two sides is positive.
    if ((hereSide > 0) != (nextSide > 0)) kept.push_back(Math::Lerp(here, next, hereSide / (hereSide - nextSide)));
  }
}

}  // namespace

void Hole::Outline(std::vector<Vector2>& points) const {
  points.clear();
  points.reserve(kMostRimPoints);
  const Rect box = Transform()->LocalRect();
  const Vector2 half{std::abs(box.width) / 2, std::abs(box.height) / 2};
  Vector2 radius;
  if (const Ptr<Sprite>& sprite = GetSprite()) {
    // The radius is capped at half the box, so that opposite corners cannot overlap.
    radius = sprite->Border().IsEmpty() ? half : Vector2::One() * std::min({sprite->Border().left, half.x, half.y});
  }

  static constexpr Vector2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      // Corner 0 sweeps from 0 to 90 degrees, corner 1 from 90 to 180, and so on. With no radius,
      // all steps of a corner fall on one point and are merged below.
      const float angle = (corner + static_cast<float>(step) / kStepsPerCorner) * Math::kPi / 2;
      const Vector2 local =
          box.Center() + kCorners[corner] * (half - radius) + Vector2{std::cos(angle), std::sin(angle)} * radius;
      const Vector2 point = Object()->TransformPoint(Vector3::From(local)).XY();
      // An edge too short to have a direction would cut the layer at random.
      const auto isApart = [point](Vector2 other) { return Vector2::Distance(point, other) > 0.1f; };
      if (points.empty() || (isApart(points.back()) && isApart(points.front()))) points.push_back(point);
    }
  }
  if (points.size() < 3) return points.clear();
  // A mirroring transform turns the rim clockwise; three points spread along it show which way it
  // runs.
  if (SideOf(points[0], points[points.size() / 3], points[points.size() * 2 / 3]) < 0) std::ranges::reverse(points);
}

bool Hole::Contains(Vector2 screenPoint) const {
  std::vector<Vector2> rim;
  Outline(rim);
  for (size_t index = 0; index < rim.size(); ++index) {
    if (SideOf(rim[index], rim[(index + 1) % rim.size()], screenPoint) < 0) return false;
  }
  // An outline that collapsed to nothing contains no point, though the loop found none outside.
  return !rim.empty();
}

void HoleLayer::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _holes, _openHole);
}

bool HoleLayer::CatchesTouch(Vector2 screenPoint) const {
  return _touch && !(_openHole && _openHole->IsActiveAndEnabled() && _openHole->Contains(screenPoint));
}

void HoleLayer::OnWake() { MakeRoom(); }

void HoleLayer::MakeRoom() {
  _rims.resize(_holes.size());
  _pieces.resize(_holes.size() + 1);
  for (std::vector<Vector2>& rim : _rims) rim.reserve(kMostRimPoints);
  for (std::vector<Vector2>& piece : _pieces) piece.reserve(kMostPieceCorners);
  _inside.reserve(kMostPieceCorners);
}

void HoleLayer::Draw(Painter& painter) {
  MakeRoom();
  for (size_t index = 0; index < _holes.size(); ++index) {
    _rims[index].clear();
    if (_holes[index] && _holes[index]->IsActiveAndEnabled()) _holes[index]->Outline(_rims[index]);
  }
  _pieces[0].clear();
  for (const Vector3 corner : Transform()->WorldCorners()) _pieces[0].push_back(corner.XY());

  // The corners are already in screen space, so a fresh painter is used and just the tint is
  // carried over.
  Painter onScreen(painter.List());
  onScreen.tint = painter.tint;
  DrawOutside(0, onScreen);
}

// A call writes to its own piece and to those of later holes, so the caller's `rest` survives the
// recursion.
void HoleLayer::DrawOutside(size_t firstHole, const Painter& painter) {
  std::vector<Vector2>& rest = _pieces[firstHole];
  if (firstHole == _holes.size()) return painter.Fan({}, rest, ShownColor());

  const std::vector<Vector2>& rim = _rims[firstHole];
  if (rim.empty()) {
    _pieces[firstHole + 1] = rest;
    return DrawOutside(firstHole + 1, painter);
  }
  // Each edge of the rim cuts off a piece that is wholly outside this hole; what remains at the end is the hole.
  for (size_t edge = 0; edge < rim.size() && !rest.empty(); ++edge) {
    const Vector2 from = rim[edge], to = rim[(edge + 1) % rim.size()];
    // With the edge reversed, its left is the side away from the hole.
    KeepLeft(rest, to, from, _pieces[firstHole + 1]);
    DrawOutside(firstHole + 1, painter);
    // `_inside` is shared by all depths, so it is filled after the recursion has returned and
    // copied out at once.
    KeepLeft(rest, from, to, _inside);
    rest = _inside;
  }
}
