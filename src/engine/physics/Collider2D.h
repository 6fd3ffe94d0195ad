#pragma once

#include "engine/scene/Component.h"

/// An upright rectangle in the x-y plane, for games played on a canvas. Whenever it overlaps another, the
/// `ContactListener`s of both objects hear of it.
class Collider2D : public Component {
  COMPONENT(Collider2D, Component)

  Vector2 offset;
  Vector2 size = Vector2::One();

  Rect WorldRect() const;
  /// The engine calls this in every physics step.
  static void StepAll();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint32_t _serial = 0;
};
