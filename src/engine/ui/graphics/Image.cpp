/*
 * Draws sprites and raw textures, whole or partly filled. `Image::Draw` picks a nine-slice, a
 * radial fan, the whole sprite or a plain quad. Except for a nine-slice, the fit is applied first,
 * to either the rectangle or the texture part; a straight fill then cuts both by the same share,
 * so that the picture is uncovered rather than squeezed.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(Image)
DEFINE_COMPONENT(RawImage)

namespace {

const TemplateElement kImage("Image", {"RectTransform", "Image"});
const TemplateElement kIcon("Icon", {"RectTransform", "Image"}, {{"size", "64"}, {"fit", "Contain"}});
const TemplateElement kRawImage("RawImage", {"RectTransform", "RawImage"});

Rect Scaled(Rect box, Vector2 factor, Vector2 around) {
  const Vector2 size = box.Size() * factor;
  const Vector2 min = box.Min() + (box.Size() - size) * around;
  return {min.x, min.y, size.x, size.y};
}

void KeepProportions(ImageFit fit, Vector2 native, Rect& area, Rect& uv) {
  if (fit == ImageFit::Stretch || area.width <= 0 || area.height <= 0) return;
  constexpr Vector2 kMiddle{0.5f, 0.5f};
  // How many times wider the area is than the picture. For a square picture in 200 by 100 it is 2:
  // `Contain` halves the area's width, while the other fit keeps the area and shows the middle
  // half of the picture's height.
  const float widening = (area.width / area.height) / (native.x / native.y);
  if (fit == ImageFit::Contain) {
    area = Scaled(area, widening > 1 ? Vector2{1 / widening, 1} : Vector2{1, widening}, kMiddle);
  } else {
    uv = Scaled(uv, widening > 1 ? Vector2{1, 1 / widening} : Vector2{widening, 1}, kMiddle);
  }
}

Rect FilledPart(Rect box, ImageFill fill, float amount) {
  switch (fill) {
    case ImageFill::Right: return Scaled(box, {amount, 1}, {0, 0});
    case ImageFill::Left: return Scaled(box, {amount, 1}, {1, 0});
    case ImageFill::Up: return Scaled(box, {1, amount}, {0, 0});
    case ImageFill::Down: return Scaled(box, {1, amount}, {0, 1});
    default: return box;
  }
}

}  // namespace

void Image::SetSprite(Ptr<Sprite> sprite) {
  if (sprite == _sprite) return;
  const Vector2 before = NativeSize();
  _sprite = std::move(sprite);
  // Sprites of equal native size can be swapped without a new layout.
  if (NativeSize() != before) Transform()->InvalidateLayout();
}

void Image::SetNativeSize() {
  if (_sprite) Transform()->SetSize(_sprite->Size());
}

void Image::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _sprite, _fit, _fill, _amount, _borderScale, _additive);
}

bool Image::IsSliced() const { return _sprite && !_sprite->Border().IsEmpty(); }

// A sliced sprite stretches to any size, so it asks for none of its own, as if there were no
// sprite.
Vector2 Image::NativeSize() const { return _sprite && !IsSliced() ? _sprite->Size() : Vector2{}; }

float Image::MeasureWidth() const { return NativeSize().x; }

float Image::MeasureHeight(float) const { return NativeSize().y; }

void Image::Draw(Painter& painter) {
  const Color color = ShownColor();
  // Without a sprite, an untouched white colour counts as nothing to draw. The test reads
  // `_color`, so a tint does not make such an image appear.
  if (color.a <= 0 || (!_sprite && _color.WithAlpha(1) == Color::White())) return;
  Rect area = Transform()->LocalRect();
  if (!painter.List().IsVisible(painter.ToScreen(area))) return;

  Paint paint{.blend = _additive ? DrawBlend::Additive : DrawBlend::Alpha, .grayscale = _gray};
  const bool radial = _fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise;
  if (IsSliced() && !radial)
    return painter.Sliced(paint, *_sprite, FilledPart(area, _fill, _amount), color, _borderScale);

  Rect uv;
  if (_sprite) {
    paint.texture = _sprite->GetTexture().Get();
    uv = _sprite->Uv();
    KeepProportions(_fit, _sprite->Size(), area, uv);
  }
  if (radial) return DrawRadial(painter, paint, area, uv);
  // A cropped or partly filled sprite does not qualify and goes on to the quad.
  if (_sprite && uv == _sprite->Uv() && (_fill == ImageFill::None || _amount >= 1)) {
    return painter.Covered(paint, *_sprite, area, color);
  }
  painter.Quad(paint, FilledPart(area, _fill, _amount), FilledPart(uv, _fill, _amount), color);
}

void Image::DrawRadial(Painter& painter, const Paint& paint, Rect area, Rect uv) const {
  if (_amount <= 0) return;
  const auto onRim = [&](float turn) {
    const float angle = turn * 2 * Math::kPi * (_fill == ImageFill::Clockwise ? 1 : -1);
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component moves the point from a circle to a square, which is then
    // stretched to the area. Turn 0 is the middle of the top edge, and 0.125 is a corner whatever
    // the proportions.
    return area.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2;
  };
  Vector2 corners[7] = {area.Center(), onRim(0)};
  size_t count = 2;
  for (const float cornerTurn : {0.125f, 0.375f, 0.625f, 0.875f}) {
    // The fan needs the corners that the sweep has passed. At 0.5 these are two, which makes five
    // points with the centre, the start and the end; a full turn uses all seven.
    if (cornerTurn < _amount) corners[count++] = onRim(cornerTurn);
  }
  corners[count++] = onRim(_amount);
  if (_sprite && uv == _sprite->Uv()) return painter.CoveredFan(paint, *_sprite, {corners, count}, ShownColor(), area);
  painter.Fan(paint, {corners, count}, ShownColor(), area, uv);
}

void RawImage::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _texture, _uv, _fit);
}

void RawImage::Draw(Painter& painter) {
  if (!_texture) return;
  Rect area = Transform()->LocalRect(), uv = _uv;
  // The proportions are those of the shown part in pixels, not of the whole texture.
  KeepProportions(_fit, {_texture->Width() * uv.width, _texture->Height() * uv.height}, area, uv);
  const DrawBlend blend = _opaque ? DrawBlend::Replace : DrawBlend::Alpha;
  painter.Quad({.texture = _texture.Get(), .blend = blend, .grayscale = _gray}, area, uv, ShownColor());
}
