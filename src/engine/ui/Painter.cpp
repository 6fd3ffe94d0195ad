#include "engine/ui/Painter.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

void Painter::MoveTo(const SceneObject& object) { MoveTo(object.LocalToWorld()); }

void Painter::MoveTo(const Matrix4& toWorld) {
  const float* m = toWorld.m;
  _xAxis = {m[0] * _zoom, m[1] * _zoom};
  _yAxis = {m[4] * _zoom, m[5] * _zoom};
  _origin = {m[12] * _zoom + _shift.x, m[13] * _zoom + _shift.y};
}

void Painter::Zoom(Vector2 center, float factor) {
  const Vector2 pull = ToScreen(center) * (1 - factor);
  _zoom *= factor;
  _shift = _shift * factor + pull;
  _origin = _origin * factor + pull;
  _xAxis *= factor;
  _yAxis *= factor;
}

Rect Painter::ToScreen(Rect local) const {
  const Vector2 size{std::abs(_xAxis.x * local.width) + std::abs(_yAxis.x * local.height),
                     std::abs(_xAxis.y * local.width) + std::abs(_yAxis.y * local.height)};
  const Vector2 center = ToScreen(local.Center());
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

void Painter::Quad(Paint paint, Rect area, Rect uv, Color color) const {
  if (area.width == 0 || area.height == 0) return;
  paint.grayscale |= gray;
  color = color * tint;
  const Vector2 min = area.Min(), max = area.Max(), uvMax = uv.Max();
  _list->AddQuad(paint, {{{ToScreen(min), uv.Min(), color},
                          {ToScreen(Vector2{min.x, max.y}), {uv.x, uvMax.y}, color},
                          {ToScreen(max), uvMax, color},
                          {ToScreen(Vector2{max.x, min.y}), {uvMax.x, uv.y}, color}}});
}

namespace {

/// Smaller shapes are drawn whole, as their outline's extra edges would cost about what it spares.
constexpr float kLeastCoveredPixels = 32 * 32, kLeastHoledPixels = 64 * 64;
/// The driver's span of a pixel on a turned shape may exceed the true one by this much, which may pick a smaller
/// mipmap, whose filter reaches farther.
constexpr float kSpanAllowance = std::numbers::sqrt2_v<float>;

/// A share of a sprite's area moved to the nearest place in its texture that goes to the device exactly, or the shape
/// would read its texture a little off where it meets the corners of the cover, which are rarely on that grid. The
/// outline allows half a texel for rounding.
Vector2 OnPlaceGrid(Vector2 share, Rect uv) {
  const Vector2 place = uv.Min() + uv.Size() * share;
  const Vector2 onGrid{std::round(place.x / DrawList::kPlaceStep) * DrawList::kPlaceStep,
                       std::round(place.y / DrawList::kPlaceStep) * DrawList::kPlaceStep};
  return {(onGrid.x - uv.x) / uv.width, (onGrid.y - uv.y) / uv.height};
}

/// A line through two points, which are kept in one order whichever way it was met, so that two shapes that meet
/// along it work out the same points on it to the bit.
struct Line {
  Vector2 from, to;

  Line() = default;
  Line(Vector2 a, Vector2 b) : from(std::tie(a.x, a.y) < std::tie(b.x, b.y) ? a : b), to(from == a ? b : a) {}
  float Side(Vector2 point) const {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }
};

Vector2 Crossing(Line one, Line other) {
  if (std::tie(other.from.x, other.from.y, other.to.x, other.to.y) <
      std::tie(one.from.x, one.from.y, one.to.x, one.to.y))
    std::swap(one, other);
  const Vector2 along = one.to - one.from, otherAlong = other.to - other.from, apart = other.from - one.from;
  const float turn = along.x * otherAlong.y - along.y * otherAlong.x;
  if (turn == 0) return one.from;
  return one.from + along * ((apart.x * otherAlong.y - apart.y * otherAlong.x) / turn);
}

/// The part of a triangle within another, either way round, as a convex polygon of at most six corners.
size_t Overlap(std::array<Vector2, 3> shape, std::array<Vector2, 3> within, std::array<Vector2, 12>& into) {
  // Each corner with the line along which the polygon goes on from it.
  struct Corner {
    Vector2 at;
    Line onwards;
  };
  std::array<Corner, 12> from{Corner{shape[0], {shape[0], shape[1]}}, Corner{shape[1], {shape[1], shape[2]}},
                              Corner{shape[2], {shape[2], shape[0]}}},
      to = from;
  size_t count = 3;
  for (size_t side = 0; side < 3 && count > 0; ++side) {
    const Line edge{within[side], within[(side + 1) % 3]};
    const float inward = edge.Side(within[(side + 2) % 3]) < 0 ? -1.f : 1.f;
    size_t kept = 0;
    for (size_t index = 0; index < count && kept + 2 <= to.size(); ++index) {
      const Corner& corner = from[index];
      const bool inside = inward * edge.Side(corner.at) >= 0;
      const bool nextInside = inward * edge.Side(from[(index + 1) % count].at) >= 0;
      if (inside) to[kept++] = corner;
      if (inside != nextInside) to[kept++] = {Crossing(corner.onwards, edge), inside ? edge : corner.onwards};
    }
    from = to;
    count = kept;
  }
  for (size_t index = 0; index < count; ++index) into[index] = from[index].at;
  return count;
}

}  // namespace

std::optional<Sprite::Cover> Painter::CoverOf(const Sprite& sprite, Rect area) const {
  const PixelRect texels = sprite.Area();
  // The pixels that a texel spans along each of the sprite's axes, and the fewest that it spans any way.
  const Vector2 across = _xAxis * (area.width / float(std::max(texels.width, 1))),
                along = _yAxis * (area.height / float(std::max(texels.height, 1)));
  const float spans = Vector2::Dot(across, across) + Vector2::Dot(along, along);
  const float determinant = across.x * along.y - across.y * along.x;
  const float fewest =
      std::sqrt(std::max((spans - std::sqrt(std::max(spans * spans - 4 * determinant * determinant, 0.f))) / 2, 0.f));
  const float pixels = std::abs(determinant) * float(texels.width) * float(texels.height);
  const Texture& texture = *sprite.GetTexture();
  // The mipmap that the driver reads, or a smaller one: the nearest to its span, which is sharpened, never widened.
  const int level = texture.filter != Texture::Filter::Mipmapped || fewest <= 0
                        ? 0
                        : std::max(int(std::floor(std::log2(kSpanAllowance / fewest) + 0.5f)), 0);
  if (pixels < kLeastCoveredPixels || fewest <= 0 || level > Sprite::kMostOutlinedLevel) return std::nullopt;
  const Sprite::Cover cover = sprite.CoverOf(level, pixels >= kLeastHoledPixels);
  if (std::ranges::equal(cover.corners, Sprite::kWholeArea) || cover.corners.size() > kMostCoverCorners ||
      cover.triangles.size() > 3 * kMostCoverCorners) {
    return std::nullopt;
  }
  return cover;
}

void Painter::Covered(Paint paint, const Sprite& sprite, Rect area, Color color) const {
  const Rect uv = sprite.Uv();
  const std::optional<Sprite::Cover> cover = CoverOf(sprite, area);
  if (!cover) return Quad(paint, area, uv, color);

  paint.texture = sprite.GetTexture().Get();
  paint.grayscale |= gray;
  color = color * tint;
  std::array<DrawVertex, kMostCoverCorners> vertices;
  for (size_t index = 0; index < cover->corners.size(); ++index) {
    const Vector2 share = OnPlaceGrid(cover->corners[index], uv);
    vertices[index] = {ToScreen(area.Min() + area.Size() * share), uv.Min() + uv.Size() * share, color};
  }
  std::array<uint16_t, 3 * kMostCoverCorners> indices;
  std::ranges::copy(cover->triangles, indices.begin());
  _list->AddTriangles(paint, std::span(vertices).first(cover->corners.size()),
                      std::span(indices).first(cover->triangles.size()));
}

void Painter::CoveredFan(Paint paint, const Sprite& sprite, std::span<const Vector2> corners, Color color,
                         Rect area) const {
  const Rect uv = sprite.Uv();
  const std::optional<Sprite::Cover> cover = CoverOf(sprite, area);
  paint.texture = sprite.GetTexture().Get();
  // Each piece of the sweep costs the driver the pixels along its edges, which only a cover with a hole spares enough
  // of the sweep's to pay for.
  if (!cover || cover->triangles.size() == 3 * (cover->corners.size() - 2)) return Fan(paint, corners, color, area, uv);

  paint.grayscale |= gray;
  color = color * tint;
  const auto toShare = [&](Vector2 point) {
    return Vector2{(point.x - area.x) / area.width, (point.y - area.y) / area.height};
  };
  // The cover's corners on the grid of places, then each of the fan's triangles where it overlaps each of the cover's.
  std::array<Vector2, kMostCoverCorners> onGrid;
  for (size_t index = 0; index < cover->corners.size(); ++index) onGrid[index] = OnPlaceGrid(cover->corners[index], uv);
  for (size_t index = 2; index < corners.size(); ++index) {
    const std::array fan{toShare(corners[0]), toShare(corners[index - 1]), toShare(corners[index])};
    for (size_t first = 0; first + 2 < cover->triangles.size(); first += 3) {
      const std::array part{onGrid[cover->triangles[first]], onGrid[cover->triangles[first + 1]],
                            onGrid[cover->triangles[first + 2]]};
      std::array<Vector2, 12> polygon;
      const size_t count = Overlap(fan, part, polygon);
      if (count < 3) continue;
      std::array<DrawVertex, 12> vertices;
      std::array<uint16_t, 3 * 10> indices;
      for (size_t corner = 0; corner < count; ++corner) {
        const Vector2 share = polygon[corner];
        vertices[corner] = {ToScreen(area.Min() + area.Size() * share), uv.Min() + uv.Size() * share, color};
      }
      for (size_t corner = 2; corner < count; ++corner) {
        const size_t at = 3 * (corner - 2);
        indices[at] = 0;
        indices[at + 1] = uint16_t(corner - 1);
        indices[at + 2] = uint16_t(corner);
      }
      _list->AddTriangles(paint, std::span(vertices).first(count), std::span(indices).first(3 * (count - 2)));
    }
  }
}

int Painter::MiddleLevel(const Sprite& sprite, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                         const float (&vs)[4]) const {
  const Texture& texture = *sprite.GetTexture();
  if (texture.filter != Texture::Filter::Mipmapped) return 0;
  const Vector2 pixels{(xs[2] - xs[1]) * _xAxis.Magnitude(), (ys[2] - ys[1]) * _yAxis.Magnitude()};
  const Vector2 texels{(us[2] - us[1]) * float(texture.Width()), (vs[2] - vs[1]) * float(texture.Height())};
  // The texels that a pixel spans along the middle's more squeezed side, as the driver may reckon them on a turned
  // shape, and the mipmap that takes them, or a smaller one.
  float span = 0;
  if (pixels.x > 0) span = std::max(span, texels.x / pixels.x);
  if (pixels.y > 0) span = std::max(span, texels.y / pixels.y);
  span *= kSpanAllowance;
  return span <= 1 ? 0 : int(std::ceil(std::log2(span)));
}

void Painter::Sliced(Paint paint, const Sprite& sprite, Rect area, Color color, float borderScale) const {
  if (area.width <= 0 || area.height <= 0) return;
  const SpriteBorder border = sprite.Border();
  // One factor for both directions keeps round corners round.
  const float scale = std::min({borderScale, area.width / std::max(border.left + border.right, 1.f),
                                area.height / std::max(border.bottom + border.top, 1.f)});
  const Rect uv = sprite.Uv();
  const Vector2 uvPerUnit{uv.width / sprite.Size().x, uv.height / sprite.Size().y};
  const Vector2 max = area.Max(), uvMax = uv.Max();
  const float xs[] = {area.x, area.x + border.left * scale, max.x - border.right * scale, max.x};
  const float ys[] = {area.y, area.y + border.bottom * scale, max.y - border.top * scale, max.y};
  const float us[] = {uv.x, uv.x + border.left * uvPerUnit.x, uvMax.x - border.right * uvPerUnit.x, uvMax.x};
  const float vs[] = {uv.y, uv.y + border.bottom * uvPerUnit.y, uvMax.y - border.top * uvPerUnit.y, uvMax.y};

  // The middle slice, from corner 5, comes last, so that a frame whose middle is clear leaves it out.
  static constexpr auto kIndices = [] {
    std::array<uint16_t, 54> indices{};
    size_t next = 0;
    for (const int corner : {0, 1, 2, 4, 6, 8, 9, 10, 5}) {
      for (const int step : {0, 4, 5, 0, 5, 1}) indices[next++] = static_cast<uint16_t>(corner + step);
    }
    return indices;
  }();
  constexpr size_t kAroundTheMiddle = 48;
  color = color * tint;
  DrawVertex vertices[16];
  for (int index = 0; index < 16; ++index) {
    vertices[index] = {ToScreen(Vector2{xs[index % 4], ys[index / 4]}), {us[index % 4], vs[index / 4]}, color};
  }
  paint.texture = sprite.GetTexture().Get();
  paint.grayscale |= gray;
  // A blended middle that reads only transparent texels changes nothing, but the driver would shade all its pixels.
  const bool middleClear = paint.blend == DrawBlend::Alpha && !sprite.MiddleShows(MiddleLevel(sprite, xs, ys, us, vs));
  _list->AddTriangles(paint, vertices, std::span(kIndices).first(middleClear ? kAroundTheMiddle : kIndices.size()));
}

void Painter::Fan(Paint paint, std::span<const Vector2> corners, Color color, Rect area, Rect uv) const {
  static constexpr uint16_t kTriangle[] = {0, 1, 2};
  paint.grayscale |= gray;
  const auto vertex = [&](Vector2 point) {
    const Vector2 share{(point.x - area.x) / area.width, (point.y - area.y) / area.height};
    return DrawVertex{ToScreen(point), uv.Min() + uv.Size() * share, color * tint};
  };
  for (size_t index = 2; index < corners.size(); ++index) {
    const DrawVertex triangle[] = {vertex(corners[0]), vertex(corners[index - 1]), vertex(corners[index])};
    _list->AddTriangles(paint, triangle, kTriangle);
  }
}
