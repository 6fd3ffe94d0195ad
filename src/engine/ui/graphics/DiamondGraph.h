#pragma once

#include <array>

#include "engine/ui/graphics/Graphic.h"

/// A four-cornered shape whose corners lie their share of the way from the centre to the top, right, bottom and left.
class DiamondGraph final : public Graphic {
  COMPONENT(DiamondGraph, Graphic)

  float Value(int corner) const { return _values.at(corner); }
  void SetValue(int corner, float value) { _values.at(corner) = Math::Clamp01(value); }

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

 private:
  std::array<float, 4> _values{1, 1, 1, 1};
};
