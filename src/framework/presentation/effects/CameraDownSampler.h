#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

class Camera;
class Canvas;

namespace Qv {

/// Has its camera draw into a target no wider than the graphics quality allows, which a canvas behind all others
/// stretches over the screen. The target and the canvas are shared, and outlive scenes. On a screen that is no wider
/// than the cap there is neither, and the camera draws straight onto the screen.
class CameraDownSampler : public Component {
  COMPONENT(CameraDownSampler, Component)

  /// Builds the target and the canvas anew, for the down-sampler that woke last.
  static void Reactivate();
  /// Builds whichever of the two is missing.
  static void InitSceneCanvas();

  void Describe(Fields& f) override { FIELDS(f, _isMobileOnly); }
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  static inline Ptr<RenderTarget> _renderTexture;
  static inline Ref<Canvas> _sceneCanvas;
  static inline int _cameraDownSamplerEnableCount = 0;
  static inline Ref<CameraDownSampler> _instance;

  bool _isMobileOnly = true;
  Ref<Camera> _camera;
};

}  // namespace Qv
