#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/desktop/scene/PostPass.h"
#include "engine/desktop/scene/WorldPass.h"

/// Draws what the cameras see. While it lives, the engine can also draw on demand.
class SceneRenderer {
 public:
  explicit SceneRenderer(GlDevice& device);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Frees each renderer's picture for what is drawn only to prepare, once a scene has replaced the others: the next
  /// warm-up makes it again.
  static void ForgetScratch();

  /// Runs `meanwhile`, which must not call GL, once: while the driver rasterises the first picture that an effect
  /// reads, before the wait for it, or else after the last camera.
  void DrawCameras(const std::function<void()>& meanwhile);
  /// Whether the first camera that draws onto the frame gives each of its pixels a colour, clearing it or drawing its
  /// caught picture over it whole, so that the frame needs no clearing of its own.
  static bool CoversFrame();

  /// Whether the effects of the last camera that draws onto the frame are left for whoever draws the frame from
  /// another context, which then waits for the world itself: the pass is taken once the cameras are drawn.
  void HandFramesEffects(bool hand) {
    _handsFramesEffects = hand;
    _post.handsPreparations = hand;
  }
  /// See `WorldPass::layOutAllStill`.
  void LayOutAllStill(bool all) { _world.layOutAllStill = all; }
  std::optional<PostPass::Pass> TakeFramesEffects() { return std::exchange(_framesEffects, std::nullopt); }
  /// What the effects drew to prepare their programs, for that context to draw as well before it draws them.
  std::vector<PostPass::Preparation> TakePreparations() { return _post.TakePreparations(); }

 private:
  /// Calls `meanwhile`, when given, if the picture is caught for its effects, and then says true. `last` says that no
  /// later camera draws onto the target.
  bool Draw(const RenderQueue& queue, RenderTarget* target, const std::function<void()>* meanwhile = nullptr,
            bool last = false);
  /// The one picture that whatever is drawn only to prepare goes to, kept at the size last asked for.
  RenderTarget& Scratch(int width, int height);

  GlDevice& _device;
  Shaders _shaders;
  WorldPass _world{_device, _shaders};
  PostPass _post{_device, _shaders};
  RenderQueue _queue;
  std::unique_ptr<RenderTarget> _scratch;
  std::optional<PostPass::Pass> _framesEffects;
  bool _handsFramesEffects = false;
  /// While a picture is drawn only to prepare.
  bool _preparing = false;
};
