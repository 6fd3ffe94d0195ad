#pragma once

#include "engine/render/Texture.h"

/// A texture that a camera draws into. Its picture exists only on the graphics device.
class RenderTarget : public Texture {
 public:
  RenderTarget(int width, int height, bool hasDepth = true) : Texture(width, height), _hasDepth(hasDepth) {}

  bool IsRenderTarget() const override { return true; }
  bool HasDepth() const { return _hasDepth; }

 private:
  bool _hasDepth;
};
