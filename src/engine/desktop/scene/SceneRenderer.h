#pragma once

#include "engine/desktop/scene/PostPass.h"
#include "engine/desktop/scene/WorldPass.h"

/// Draws what the cameras see. While it lives, the engine can also draw on demand.
class SceneRenderer {
 public:
  explicit SceneRenderer(GlDevice& device);
  ~SceneRenderer();

  void DrawCameras();

 private:
  void Draw(const RenderQueue& queue, RenderTarget* target);

  GlDevice& _device;
  Shaders _shaders;
  WorldPass _world{_device, _shaders};
  PostPass _post{_device, _shaders};
  RenderQueue _queue;
};
