#include "engine/desktop/FrameRenderer.h"

#include "base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

// A portrait is painted when it is first needed, which must not be in the middle of the list.
void PaintPending(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    for (Texture* texture : batch.textures) {
      if (texture) texture->RunPendingWrites();
    }
  }
  for (Texture* page : list.Pages()) page->RunPendingWrites();
}

}  // namespace

FrameRenderer::FrameRenderer() {
  DrawList::drawNow = [this](const DrawList& list) {
    PaintPending(list);
    RenderTarget scratch(Math::ToInt(list.ScreenSize().x), Math::ToInt(list.ScreenSize().y));
    _device.BindTarget(&scratch);
    _flatRenderer.Draw(_device, list);
  };
}

FrameRenderer::~FrameRenderer() { DrawList::drawNow = nullptr; }

void FrameRenderer::Draw(int width, int height) {
  _device.BeginFrame(width, height, SceneRenderer::CoversFrame());
  // The canvases' triangles are gathered while the driver rasterises the world.
  _sceneRenderer.DrawCameras([this] {
    _drawList.Begin(Screen::Size());
    Canvas::DrawAll(_drawList);
  });
  PaintPending(_drawList);
  _device.BindTarget(nullptr);
  _flatRenderer.Draw(_device, _drawList);
}
