#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "engine/render/renderers/Renderer.h"

/// A picture in the world, in its object's x-y plane or turned to the camera. 100 of the sprite's units are one of the
/// world's. The material's "_GlowColor" is added to it.
class SpriteRenderer : public Renderer {
  COMPONENT(SpriteRenderer, Renderer)

  void Submit(RenderQueue& queue) override;
  void Describe(Fields& f) override;

  /// The quad that the view shows of the sprite, in the world: its centre, and its whole width and height as vectors.
  struct Quad {
    Vector3 center, right, up;
  };
  /// Needs a sprite.
  Quad QuadIn(const View& view) const;

  Ptr<Sprite> sprite;
  Color color = Color::White();
  /// Replaces the sprite's own size, unless it is zero.
  Vector2 size;
  bool faceCamera = false;
  /// Added to the material's queue.
  int sortingOrder = 0;
};
