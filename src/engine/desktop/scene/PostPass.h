#pragma once

#include "engine/desktop/scene/Shaders.h"
#include "engine/render/RenderQueue.h"

/// Catches the world's picture with its depth, then draws it through all of a queue's effects in one go.
class PostPass {
 public:
  PostPass(GlDevice& device, Shaders& shaders) : _device(device), _shaders(shaders) {}
  ~PostPass() { Release(); }
  PostPass(const PostPass&) = delete;

  /// False when the queue has no effects, or none that would change a pixel of its picture.
  static bool ChangesPicture(const RenderQueue& queue);

  /// Binds a frame buffer of that size for the world to be drawn into.
  void BeginCapture(int width, int height);
  /// Draws into the bound target.
  void Apply(const RenderQueue& queue);

 private:
  void Release();

  GlDevice& _device;
  Shaders& _shaders;
  unsigned _frameBuffer = 0, _color = 0, _depth = 0;
  int _width = 0, _height = 0;
};
