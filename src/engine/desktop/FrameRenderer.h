#pragma once

#include <memory>
#include <optional>

#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/GlDevice.h"
#include "engine/desktop/SecondContext.h"
#include "engine/desktop/scene/SceneRenderer.h"
#include "engine/render/DrawList.h"

/// Draws one whole frame: the cameras' views, then the canvases over them. Where the driver lets a second context
/// share this one's objects, the canvases' draws go from it, on a thread of its own, while this thread goes on with
/// the next frame; anything that draws into a target, reads one or changes a texture waits for them first.
class FrameRenderer {
 public:
  /// `showing` says that the frames are shown on the surface of the context in use.
  explicit FrameRenderer(bool showing = false);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void Draw(int width, int height);
  /// Draws, then copies the frame into `area` of the surface, blacks out the rest and shows it.
  void Show(int width, int height, PixelRect area);
  /// Hands what was drawn to the driver, and waits until the frame before is done.
  void EndFrame();
  /// Until the frame drawn last is on the surface, where the second context shows it.
  void AwaitShown();
  GlDevice& Device() { return _device; }
  /// Whether the frame's effects and canvases are drawn from a context of their own.
  bool DrawsApart() const { return _canvasContext && _apart; }
  /// Whether the second context has the surface and shows the frames.
  bool ShowsApart() const { return _canvasContext && _canvasContext->Shows(); }
  /// Where the second context shows the frames: how many it has shown, and when it showed the one numbered `index`
  /// from 0, for the last `SecondContext::kShownTimesKept` of them.
  uint64_t TimesShownApart() { return ShowsApart() ? _canvasContext->TimesShown() : 0; }
  std::chrono::steady_clock::time_point ShownApartAt(uint64_t index) { return _canvasContext->ShownAt(index); }
  /// Draws them from this thread while not, where they could go apart: the frames are the same either way.
  void DrawApart(bool apart);
  /// See `WorldPass::layOutAllStill`.
  void LayOutAllStill(bool all) { _sceneRenderer.LayOutAllStill(all); }

 private:
  /// Onto `target`, here or from the second context, after the effects that the world's picture was caught for, and
  /// then shown in `shown` of the surface.
  void DrawCanvases(const DrawList& list, RenderTarget& target, const std::optional<PostPass::Pass>& effects = {},
                    std::optional<PixelRect> shown = {});
  /// Until the canvases handed over are on their target.
  void FinishCanvases();
  /// Has the second context draw what the effects drew to prepare their programs, which it must prepare as well.
  void WarmApart();
  /// What the members say, onto the target.
  void HandApart(RenderTarget& target);
  /// On the second context's thread.
  void SubmitApart();
  /// The frame drawn, onto the surface that the second context has.
  void ShowApart(PixelRect area);

  GlDevice _device;
  SceneRenderer _sceneRenderer{_device};
  DrawListRenderer _flatRenderer;
  DrawList _drawList;
  /// Null where the canvases are drawn from this thread.
  std::unique_ptr<SecondContext> _canvasContext;
  bool _apart = true;
  DrawListRenderer::Submission _canvasDraws;
  /// The frame's effects, which the second context draws before the canvases, once the world's picture is caught.
  std::optional<PostPass::Pass> _effects;
  /// Drawn in place of the effects and the canvases.
  std::optional<PostPass::Preparation> _warming;
  bool _drawsCanvases = false;
  /// Where the frame is shown once it is drawn, when the second context has the surface.
  std::optional<PixelRect> _shown, _shownArea;
  struct {
    unsigned name, depth;
    int width, height;
  } _canvasTarget{};
  /// What the second context was sent for the canvases last handed over, which the frame that waits for them counts.
  DeviceTraffic _canvasTraffic;
  /// What the second context drew and allocated for a frame that had ended before anything waited for it, which the
  /// next one counts as it begins, since the one that ended was counted already.
  DeviceTraffic _carriedTraffic;
  uint64_t _carriedAllocations = 0;
  bool _carriesTraffic = false;
  /// The second context's own.
  DrawListRenderer::VertexArrays _canvasLayouts;
  unsigned _canvasFrameBuffer = 0;
};
