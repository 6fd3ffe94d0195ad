#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// What is done to a finished picture. Each effect is off at 0.
struct PostSettings {
  /// Darkens the corners, up to 1.
  float vignette = 0;
  /// Both from -100 to 100.
  float contrast = 0, saturation = 0;
  /// Blurs what lies more than `focusRange` beyond `focusDistance`.
  bool depthOfField = false;
  float focusDistance = 16, focusRange = 8;
  /// The share of the camera's movement since the last frame that is smeared, up to 1.
  float motionBlur = 0;
  /// Bulges the picture, from -1 to 1.
  float lensDistortion = 0;
  /// Splits colours towards the edges, up to 1.
  float chromaticAberration = 0;
};

/// The scene's post effects, for the cameras that have `postProcessing`. The one enabled first counts.
class PostVolume : public Component, public PostSettings {
  COMPONENT(PostVolume, Component)
  static constexpr bool kWakesFirst = true;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Base of an effect that redraws the picture of the camera on its object through a material.
class ImageEffect : public Component {
  COMPONENT(ImageEffect, Component)

  /// The material for this frame, or null to leave the picture as it is.
  virtual Ptr<Material> PrepareEffect() = 0;
};
