#pragma once

#include "engine/ui/UIComponent.h"

/// Draws the particle system of its object on the canvas, in the order of the rectangles, in place of the cameras.
/// Sizes and speeds are then canvas units. Templates write `<UIParticles .../>`.
class ParticleGraphic : public UIComponent {
  COMPONENT(ParticleGraphic, UIComponent)

  void OnWake() override;
  void Draw(Painter& painter) override;
};
