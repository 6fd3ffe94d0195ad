#pragma once

#include "framework/core/util/ObjectUtils.h"

class Camera;

namespace Qv {

/// Draws a clone of a template once, far from the playing area, so that the graphics driver has prepared its shaders,
/// meshes and textures before it is first seen.
class QvGPUPrecacheManager : public Component {
  COMPONENT(QvGPUPrecacheManager, Component)

  /// Made on first use; empty when its template cannot be loaded.
  static Ref<QvGPUPrecacheManager> Instance();
  static Ref<QvGPUPrecacheManager> Instanced() { return _instance; }

  /// Completes before it returns, also without an object.
  void GPUPrecacheStart(Utils::AnyObject pCacheObject, Callback<> pOnComplete);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  static constexpr float _managerRootPosDistance = -10000;

  static inline Ref<QvGPUPrecacheManager> _instance;
  Ref<Camera> _camera;
};

}  // namespace Qv
