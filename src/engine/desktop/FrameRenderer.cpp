#include "engine/desktop/FrameRenderer.h"

#include "base/Log.h"
#include "engine/platform/Screen.h"

void FrameRenderer::Draw(int width, int height) {
  _device.BeginFrame(width, height);

  _drawList.Begin(Screen::Size());
  _device.BindTarget(nullptr);
  _flatRenderer.Draw(_device, _drawList);
}
