#pragma once

#include "engine/render/PostEffects.h"

namespace Qv {

/// Streaks its camera's picture away from the centre. It costs nothing while the radius is 0 or less.
class QvRadialBlur : public ImageEffect {
  COMPONENT(QvRadialBlur, ImageEffect)

  float BlurRadius() const { return _blurRadius; }
  float Weight() const { return _weight; }
  float Density() const { return _density; }
  /// How much of the centre stays sharp.
  float Sight() const { return _sight; }
  void SetBlurRadius(float radius) { _blurRadius = radius; }
  void SetWeight(float weight) { _weight = weight; }
  void SetDensity(float density) { _density = density; }
  void SetSight(float sight) { _sight = sight; }

  /// Makes the material. Every device that runs the game has the shader, so the effect is always supported.
  bool CheckResources();
  void RefreshAll();

  Ptr<Material> PrepareEffect() override;
  void Describe(Fields& f) override { FIELDS(f, _blurRadius, _weight, _density, _sight); }
  void OnDisable() override { _material = nullptr; }

 private:
  float _blurRadius = 0.93f, _weight = 0.45f, _density = 0.75f, _sight = 0.25f;
  Ptr<Material> _material;
};

}  // namespace Qv
