#pragma once

#include "engine/ui/graphics/Graphic.h"

class Texture;
struct Paint;

/// How a picture meets a rectangle of another shape.
ENUM(ImageFit, Stretch, Contain, Cover);

/// Which part of an image its fill amount shows: towards a side, or around the centre from the top.
ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a sprite, nine-sliced if that has a border. Without one it is a block of its colour, or nothing while that is
/// white, so an icon that has not been set leaves no blank square.
class Image : public Graphic {
  COMPONENT(Image, Graphic)

  const Ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ptr<Sprite> sprite);
  /// Sizes the rectangle to the sprite.
  void SetNativeSize();
  void SetFit(ImageFit fit) { _fit = fit; }

  void SetFill(ImageFill fill) { _fill = fill; }
  float FillAmount() const { return _amount; }
  void SetFillAmount(float amount) { _amount = amount > 0 ? std::min(amount, 1.f) : 0; }

  void Describe(Fields& f) override;
  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Draw(Painter& painter) override;

 private:
  bool IsSliced() const;
  Vector2 NativeSize() const;
  void DrawRadial(Painter& painter, const Paint& paint, Rect area, Rect uv) const;

  Ptr<Sprite> _sprite;
  ImageFit _fit = ImageFit::Stretch;
  ImageFill _fill = ImageFill::None;
  float _amount = 1;
  float _borderScale = 1;
  /// Adds its light to what lies behind.
  bool _additive = false;
};

/// Shows a whole texture, such as what a camera has drawn.
class RawImage : public Graphic {
  COMPONENT(RawImage, Graphic)

  const Ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Ptr<Texture> texture) { _texture = std::move(texture); }
  Rect UvRect() const { return _uv; }
  void SetUvRect(Rect uv) { _uv = uv; }
  /// Copies the texture's colours over what lies behind, opaque, while it is drawn untinted, rather than blending it:
  /// for a picture that lies over the frame's black alone.
  void SetOpaque(bool opaque) { _opaque = opaque; }

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
  void OnDestroy() override { _texture = nullptr; }

 private:
  Ptr<Texture> _texture;
  Rect _uv{0, 0, 1, 1};
  ImageFit _fit = ImageFit::Stretch;
  bool _opaque = false;
};
