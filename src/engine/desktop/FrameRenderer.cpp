#include "engine/desktop/FrameRenderer.h"

#include "base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

void FrameRenderer::Draw(int width, int height) {
  _device.BeginFrame(width, height);
  _sceneRenderer.DrawCameras();

  _drawList.Begin(Screen::Size());
  Canvas::DrawAll(_drawList);
  // A portrait is painted when it is first needed, which must not be in the middle of the list.
  for (const DrawList::Batch& batch : _drawList.Batches()) {
    for (Texture* texture : batch.textures) {
      if (texture) texture->RunPendingWrites();
    }
  }
  _device.BindTarget(nullptr);
  _flatRenderer.Draw(_device, _drawList);
}
