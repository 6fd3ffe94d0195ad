#pragma once

#include "engine/scene/Component.h"

/// Keeps its camera's picture at 9:16, with bars where the screen has another shape.
class CameraResolution : public Component {
  COMPONENT(CameraResolution, Component)

  /// As fractions of the screen.
  static Rect ViewportFor(Vector2 screenSize);

  void OnWake() override;
};

/// Sets the length of the engine's fixed step.
class PhysicsUpdateRate : public Component {
  COMPONENT(PhysicsUpdateRate, Component)

  void Describe(Fields& f) override { FIELDS(f, updatesPerSecond); }
  void OnStart() override;

 private:
  int updatesPerSecond = 60;
};
