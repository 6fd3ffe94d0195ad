#pragma once

#include "engine/ui/UIComponent.h"

/// Scales a drawing of a fixed size whose parts stand at fixed places on it, such as a wheel and its sectors, up to the
/// largest size at which it fits within its parent: never below its own size, nor above `most` times it. It follows
/// the parent's size of the frame before.
class ScaleToFit final : public UIComponent {
  COMPONENT(ScaleToFit, UIComponent)

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  float _most = 2;
};
