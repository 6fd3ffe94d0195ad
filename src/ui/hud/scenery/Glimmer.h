/*
 * Declares a component that holds a running delay against a randomly drawn wait and drives a
 * sprite's glow colour from it.
 */
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Flashes the glow of a backdrop now and then, like distant lightning.
class Glimmer : public Component {
  COMPONENT(Glimmer, Component)

  void Describe(Fields& f) override;
  // Without this first draw the wait would be zero, and a flash would start as soon as any time
  // had passed.
  void OnWake() override { TimeSet(); }
  void OnFrame() override;
  void OnDisable() override { SetGlow(Color::Black()); }

 private:
  void TimeSet();
  Routine Lightning();
  Routine Blend(Color from, Color to);
  void SetGlow(Color color);

  Ref<SpriteRenderer> _lobbySpriteRenderer;
  Color _glimmerColor = Color::White();
  float _glimmerWaitingMaxTime = 0, _glimmerWaitingMinTime = 0;
  float _duration_glimmer_time = 0.1f;

  float _glimmerWaitingTime = 0;
  float _delay = 0;
};
