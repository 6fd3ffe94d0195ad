#include "engine/desktop/scene/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/scene/FrameLoop.h"

namespace {

/// Grading that the world's shaders do as they write, because nothing in it reads other pixels.
constexpr PostSettings kGrading{.vignette = 0.2f, .contrast = 10};

std::vector<SceneRenderer*>& LiveRenderers() {
  static auto& renderers = *new std::vector<SceneRenderer*>;
  return renderers;
}

const FrameSystem kForgetScratch(FramePhase::SceneLeft, SceneRenderer::ForgetScratch);

}  // namespace

SceneRenderer::SceneRenderer(GlDevice& device) : _device(device) {
  LiveRenderers().push_back(this);
  RenderQueue::drawNow = [this](const RenderQueue& queue, RenderTarget* target) {
    // Between frames the screen is out of reach, but drawing elsewhere prepares the same shaders and meshes.
    if (target) return void(Draw(queue, target));
    RenderTarget& scratch = Scratch(Math::ToInt(queue.view.size.x), Math::ToInt(queue.view.size.y));
    _preparing = true;
    Draw(queue, &scratch);
    // A battle goes from frames whose world is caught for its effects to frames graded as their colours are written
    // and back, and the world's programs differ between the two, so a picture drawn only to prepare is drawn both ways.
    if (!PostPass::ChangesPicture(queue) || PostPass::ReadsPicture(queue)) {
      RenderQueue graded = queue;
      graded.post = kGrading;
      graded.imageEffect = nullptr;
      Draw(graded, &scratch);
    }
    _preparing = false;
    _device.EndPicture();
  };
  RenderQueue::beginLevel = [this] { _shaders.BeginLevel(); };
  RenderQueue::endLevel = [this] { _shaders.ForgetLevels(); };
  RenderQueue::readBack = [this](RenderTarget& target, int width, int height) {
    RenderTarget scaled(width, height, false);
    _device.Blit(target, scaled);
    return _device.ReadBack(scaled);
  };
}

SceneRenderer::~SceneRenderer() {
  std::erase(LiveRenderers(), this);
  RenderQueue::drawNow = nullptr;
  RenderQueue::readBack = nullptr;
  RenderQueue::beginLevel = RenderQueue::endLevel = nullptr;
}

void SceneRenderer::ForgetScratch() {
  for (SceneRenderer* renderer : LiveRenderers()) renderer->_scratch = nullptr;
}

void SceneRenderer::DrawCameras(const std::function<void()>& meanwhile) {
  bool waited = false;
  const auto& cameras = Camera::InDrawingOrder();
  const auto lastOntoFrame =
      std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->target; });
  const Camera* handed = _handsFramesEffects && lastOntoFrame != cameras.rend() ? *lastOntoFrame : nullptr;
  for (Camera* camera : cameras) {
    RenderTarget& target = camera->target ? *camera->target : _device.Frame();
    camera->Gather(_queue, {float(target.Width()), float(target.Height())});
    waited = Draw(_queue, &target, waited ? nullptr : &meanwhile, camera == handed) || waited;
  }
  if (!waited) meanwhile();
}

bool SceneRenderer::CoversFrame() {
  for (const Camera* camera : Camera::InDrawingOrder()) {
    if (!camera->target) return camera->clearMode != ClearMode::DepthOnly;
  }
  return false;
}

RenderTarget& SceneRenderer::Scratch(int width, int height) {
  // A warm-up draws a hundred small pictures, and the driver may keep the storage of every target it was given for a
  // while after it is gone, which made what a process holds differ by tens of megabytes from run to run.
  if (!_scratch || _scratch->Width() != width || _scratch->Height() != height)
    _scratch = std::make_unique<RenderTarget>(width, height);
  return *_scratch;
}

bool SceneRenderer::Draw(const RenderQueue& queue, RenderTarget* target, const std::function<void()>* meanwhile,
                         bool last) {
  // A portrait is painted when it is first needed, which must not be in the middle of this picture.
  for (const RenderQueue::StreamDraw& draw : queue.streamDraws) {
    if (draw.texture) draw.texture->RunPendingWrites();
  }
  for (Texture* page : queue.streamPages) page->RunPendingWrites();

  if (queue.post || queue.imageEffect) {
    // A picture drawn only to prepare goes into a scratch of its own size, but the effects go over the frames, and the
    // driver prepares them afresh for a side that is a power of two where the frame's is not: as for a warm-up's
    // square, which would make every program of the post pass a second time for a shape that no frame has.
    const RenderTarget* const frame = _device.LastFrame();
    const RenderTarget& shape = _preparing && frame ? *frame : *target;
    _post.Prepare(shape.Width(), shape.Height(), PostPass::HasLens(queue));
  }
  // Reading a picture just drawn makes the driver wait until it is finished, so the world is caught only for effects
  // that read it.
  const bool hasEffects = PostPass::ChangesPicture(queue);
  if (hasEffects && PostPass::ReadsPicture(queue)) {
    _post.BeginCapture(target->Width(), target->Height());
    _world.Draw(queue, nullptr, _preparing);
    if (last && !_preparing) {
      glFlush();
      if (meanwhile) (*meanwhile)();
      _framesEffects = _post.Plan(queue, target->HasDepth(), true);
      return meanwhile != nullptr;
    }
    _device.BindTarget(target);
    // The driver starts on the picture only once it is handed over, and the effects' first draw waits for all of it.
    if (meanwhile) {
      glFlush();
      (*meanwhile)();
    }
    _post.Apply(queue, target->HasDepth());
    return meanwhile != nullptr;
  }
  _device.BindTarget(target);
  _world.Draw(queue, hasEffects ? &*queue.post : nullptr, _preparing);
  return false;
}
