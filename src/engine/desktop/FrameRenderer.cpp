#include "engine/desktop/FrameRenderer.h"

#include <GLES3/gl3.h>

#include "base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWarmUp.h"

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

FrameRenderer::FrameRenderer(bool showing) : _canvasContext(SecondContext::Start(showing)) {
  CanvasWarmUp::Forget();
  DrawList::drawNow = [this](const DrawList& list) {
    FinishCanvases();
    PaintPending(list);
    RenderTarget scratch(Math::ToInt(list.ScreenSize().x), Math::ToInt(list.ScreenSize().y));
    DrawCanvases(list, scratch);
    // The second context prepares its own programs for the list's kind of batch, and the scratch goes.
    FinishCanvases();
    _device.EndPicture();
  };
  if (!_canvasContext) return;
  _sceneRenderer.HandFramesEffects(true);
  _device.beforeSharedUse = [this] { FinishCanvases(); };
  // A picture drawn on demand may be one that the canvases show.
  RenderQueue::drawNow = [this, draw = RenderQueue::drawNow](const RenderQueue& queue, RenderTarget* target) {
    FinishCanvases();
    draw(queue, target);
    WarmApart();
  };
}

FrameRenderer::~FrameRenderer() {
  DrawList::drawNow = nullptr;
  try {
    FinishCanvases();
  } catch (const std::exception& failure) {
    Log::Error(std::string("the canvases were not drawn: ") + failure.what());
  }
  _device.beforeSharedUse = nullptr;
}

void FrameRenderer::Draw(int width, int height) {
  _device.BeginFrame(width, height, SceneRenderer::CoversFrame());
  _carriesTraffic = false;
  GlDevice::AddTraffic(std::exchange(_carriedTraffic, {}));
  if (SecondContext::countAllocations) SecondContext::countAllocations(std::exchange(_carriedAllocations, 0));
  // The canvases' triangles are gathered while the driver rasterises the world.
  _sceneRenderer.DrawCameras([this] {
    _drawList.Begin(Screen::Size());
    Canvas::DrawAll(_drawList);
  });
  // Textures that the canvases drew from last may be painted again.
  FinishCanvases();
  WarmApart();
  PaintPending(_drawList);
  DrawCanvases(_drawList, _device.Frame(), _sceneRenderer.TakeFramesEffects(), _shownArea);
}

void FrameRenderer::Show(int width, int height, PixelRect area) {
  const bool showsApart = _canvasContext && _canvasContext->Shows();
  if (!showsApart) {
    Draw(width, height);
    return _device.Present(area);
  }
  if (DrawsApart()) {
    _shownArea = area;
    Draw(width, height);
    _shownArea.reset();
    return;
  }
  // Drawn here, and shown from the second context, which has the surface.
  Draw(width, height);
  FinishCanvases();
  _drawsCanvases = false;
  _effects.reset();
  _shown = area;
  HandApart(_device.Frame());
}

void FrameRenderer::EndFrame() {
  // The frame is counted once it ends: what the second context still draws for it counts in the next one.
  _carriesTraffic = _canvasContext && _canvasContext->IsBusy();
  _device.EndFrame();
}

void FrameRenderer::AwaitShown() {
  FinishCanvases();
  if (_canvasContext) _canvasContext->AwaitShown();
}

void FrameRenderer::DrawApart(bool apart) {
  FinishCanvases();
  _apart = apart;
  _sceneRenderer.HandFramesEffects(DrawsApart());
}

void FrameRenderer::DrawCanvases(const DrawList& list, RenderTarget& target,
                                 const std::optional<PostPass::Pass>& effects, std::optional<PixelRect> shown) {
  if (!DrawsApart()) {
    _device.BindTarget(&target);
    return _flatRenderer.Draw(_device, list);
  }
  FinishCanvases();
  _effects = effects;
  _shown = shown;
  _drawsCanvases = true;
  _flatRenderer.Prepare(_device, list, _canvasDraws);
  HandApart(target);
}

void FrameRenderer::WarmApart() {
  for (const PostPass::Preparation& preparation : _sceneRenderer.TakePreparations()) {
    FinishCanvases();
    RenderTarget scratch(1, 1);
    _warming = preparation;
    _shown.reset();
    HandApart(scratch);
    FinishCanvases();
    _warming.reset();
  }
}

void FrameRenderer::HandApart(RenderTarget& target) {
  const unsigned name = _device.Send(&target);
  // The pictures that the draws read stay on the device until they are done, whatever goes meanwhile.
  GlDevice::KeepTextureNames(true);
  _canvasTarget = {name, _device.DepthBuffer(target), target.Width(), target.Height()};
  // Small enough for the function to hold without allocating.
  _canvasContext->Hand([this] { SubmitApart(); });
}

void FrameRenderer::FinishCanvases() {
  if (!_canvasContext || !_canvasContext->IsBusy()) return;
  const bool carried = std::exchange(_carriesTraffic, false);
  std::exception_ptr failure;
  try {
    _canvasContext->Finish(carried ? &_carriedAllocations : nullptr);
  } catch (...) {
    failure = std::current_exception();
  }
  GlDevice::KeepTextureNames(false);
  if (carried) {
    _carriedTraffic += _canvasTraffic;
  } else {
    GlDevice::AddTraffic(_canvasTraffic);
  }
  if (failure) std::rethrow_exception(failure);
}

void FrameRenderer::ShowApart(PixelRect area) {
  // As the device presents the frame from the first context.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _canvasFrameBuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, _canvasTarget.width, _canvasTarget.height, area.x, area.y, area.x + area.width,
                    area.y + area.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, _canvasFrameBuffer);
  _canvasContext->Show();
}

void FrameRenderer::SubmitApart() {
  if (!_canvasFrameBuffer) {
    glGenFramebuffers(1, &_canvasFrameBuffer);
    _canvasLayouts = _flatRenderer.MakeVertexArrays();
  }
  GlDevice::TakeTraffic();
  // With the depth buffer, so that the driver draws onto the target as the first context would.
  glBindFramebuffer(GL_FRAMEBUFFER, _canvasFrameBuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _canvasTarget.name, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _canvasTarget.depth);
  glViewport(0, 0, _canvasTarget.width, _canvasTarget.height);
  if (_warming) {
    PostPass::Warm(*_warming);
  } else if (_drawsCanvases) {
    if (_effects) {
      // In the state that the first context leaves for them once it has drawn the world.
      for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
      PostPass::Run(*_effects);
    }
    _flatRenderer.Describe(_canvasLayouts);
    _flatRenderer.Submit(_canvasDraws, _canvasLayouts);
  }
  if (_shown) ShowApart(*_shown);
  // So that the target's picture goes with it.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  _canvasTraffic = GlDevice::TakeTraffic();
}
