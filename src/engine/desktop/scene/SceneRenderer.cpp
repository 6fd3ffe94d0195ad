#include "engine/desktop/scene/SceneRenderer.h"

SceneRenderer::SceneRenderer(GlDevice& device) : _device(device) {
  RenderQueue::drawNow = [this](const RenderQueue& queue, RenderTarget* target) {
    // Between frames the screen is out of reach, but drawing elsewhere prepares the same shaders and meshes.
    RenderTarget scratch(target ? 1 : Math::ToInt(queue.view.size.x), target ? 1 : Math::ToInt(queue.view.size.y));
    Draw(queue, target ? target : &scratch);
  };
  RenderQueue::readBack = [this](RenderTarget& target, int width, int height) {
    RenderTarget scaled(width, height, false);
    _device.Blit(target, scaled);
    return _device.ReadBack(scaled);
  };
}

SceneRenderer::~SceneRenderer() {
  RenderQueue::drawNow = nullptr;
  RenderQueue::readBack = nullptr;
}

void SceneRenderer::DrawCameras() {
  for (Camera* camera : Camera::InDrawingOrder()) {
    RenderTarget& target = camera->target ? *camera->target : _device.Frame();
    camera->Gather(_queue, {float(target.Width()), float(target.Height())});
    Draw(_queue, &target);
  }
}

void SceneRenderer::Draw(const RenderQueue& queue, RenderTarget* target) {
  // A portrait is painted when it is first needed, which must not be in the middle of this picture.
  for (const RenderQueue::StreamDraw& draw : queue.streamDraws) {
    if (draw.texture) draw.texture->RunPendingWrites();
  }

  if (queue.post || queue.imageEffect) _post.Prepare(target->Width(), target->Height());
  // Reading a picture just drawn makes the driver wait until it is finished, so the world is caught only for effects
  // that read it.
  const bool hasEffects = PostPass::ChangesPicture(queue);
  if (hasEffects && PostPass::ReadsPicture(queue)) {
    _post.BeginCapture(target->Width(), target->Height());
    _world.Draw(queue);
    _device.BindTarget(target);
    return _post.Apply(queue);
  }
  _device.BindTarget(target);
  _world.Draw(queue, hasEffects ? &*queue.post : nullptr);
}
