#include "engine/ui/Painter.h"

#include <cmath>
#include <numbers>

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

}  // namespace

void Painter::Covered(Paint paint, const Sprite& sprite, Rect area, Color color) const {
  const Rect uv = sprite.Uv();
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
  if (pixels < kLeastCoveredPixels || fewest <= 0 || level > Sprite::kMostOutlinedLevel) {
    return Quad(paint, area, uv, color);
  }
  // An outline and a hole have at most twelve corners each, and the triangles between them one for each corner.
  std::array<DrawVertex, 24> vertices;
  std::array<uint16_t, 3 * 24> indices;
  const Sprite::Cover cover = sprite.CoverOf(level, pixels >= kLeastHoledPixels);
  if (std::ranges::equal(cover.corners, Sprite::kWholeArea) || cover.corners.size() > vertices.size() ||
      cover.triangles.size() > indices.size()) {
    return Quad(paint, area, uv, color);
  }

  paint.texture = sprite.GetTexture().Get();
  paint.grayscale |= gray;
  color = color * tint;
  for (size_t index = 0; index < cover.corners.size(); ++index) {
    // On the grid of places that go to the device exactly, or the shape would read its texture a little off where it
    // meets the corners of the cover, which are rarely on it. The outline allows half a texel for rounding.
    const Vector2 place = uv.Min() + uv.Size() * cover.corners[index];
    const Vector2 onGrid{std::round(place.x / DrawList::kPlaceStep) * DrawList::kPlaceStep,
                         std::round(place.y / DrawList::kPlaceStep) * DrawList::kPlaceStep};
    const Vector2 share{(onGrid.x - uv.x) / uv.width, (onGrid.y - uv.y) / uv.height};
    vertices[index] = {ToScreen(area.Min() + area.Size() * share), onGrid, color};
  }
  std::ranges::copy(cover.triangles, indices.begin());
  _list->AddTriangles(paint, std::span(vertices).first(cover.corners.size()),
                      std::span(indices).first(cover.triangles.size()));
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

  static constexpr auto kIndices = [] {
    std::array<uint16_t, 54> indices{};
    size_t next = 0;
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
      for (const int step : {0, 4, 5, 0, 5, 1}) indices[next++] = static_cast<uint16_t>(corner + step);
    }
    return indices;
  }();
  color = color * tint;
  DrawVertex vertices[16];
  for (int index = 0; index < 16; ++index) {
    vertices[index] = {ToScreen(Vector2{xs[index % 4], ys[index / 4]}), {us[index % 4], vs[index / 4]}, color};
  }
  paint.texture = sprite.GetTexture().Get();
  paint.grayscale |= gray;
  _list->AddTriangles(paint, vertices, kIndices);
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
