#pragma once

#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/GlDevice.h"
#include "engine/desktop/scene/SceneRenderer.h"
#include "engine/render/DrawList.h"

/// Draws one whole frame: the cameras' views, then the canvases over them.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void Draw(int width, int height);
  GlDevice& Device() { return _device; }

 private:
  GlDevice _device;
  SceneRenderer _sceneRenderer{_device};
  DrawListRenderer _flatRenderer;
  DrawList _drawList;
};
