#pragma once

#include <utility>
#include <vector>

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
  /// Whether an effect needs more of the picture than the pixel that it changes, which only a caught picture gives.
  /// Grading alone can be done as the world is drawn, but for a camera that draws over another's picture.
  static bool ReadsPicture(const RenderQueue& queue);

  /// Prepares the program of every combination of effects for a picture of that size with a draw into a scratch target,
  /// so that none is first prepared in the middle of a battle: the driver takes a tenth of a second and more over its
  /// first draw. It prepares afresh only for a side that is a power of two where it was not, or the other way round.
  void Prepare(int width, int height);
  /// Binds a frame buffer of that size for the world to be drawn into.
  void BeginCapture(int width, int height);
  /// Draws into the bound target. Onto a target with a depth buffer, the caught depth is copied into it first, and the
  /// pixels in focus are drawn apart from those that the blur spreads.
  void Apply(const RenderQueue& queue, bool ontoDepth);

 private:
  void Release();
  /// Copies the caught depth into the bound target, which is as large, and leaves the depth test on for it.
  void CopyDepth();
  /// The full-screen triangle at that depth in clip space, through the program of those effects.
  void Draw(const RenderQueue& queue, const PostSettings& post, unsigned features, float depth);

  GlDevice& _device;
  Shaders& _shaders;
  unsigned _frameBuffer = 0, _color = 0, _depth = 0;
  int _width = 0, _height = 0;
  /// For each side, whether it was a power of two.
  std::vector<std::pair<bool, bool>> _preparedShapes;
};
