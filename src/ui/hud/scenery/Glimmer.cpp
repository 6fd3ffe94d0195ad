/*
 * Counts frame time up to a random wait, then starts a routine that blends the glow from black to
 * a colour and back, and draws the next wait.
 */
#include "ui/hud/scenery/Glimmer.h"

#include "base/Random.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(Glimmer)

void Glimmer::Describe(Fields& f) {
  FIELDS(f, _lobbySpriteRenderer, _glimmerColor, _glimmerWaitingMaxTime, _glimmerWaitingMinTime,
         _duration_glimmer_time);
}

void Glimmer::TimeSet() { _glimmerWaitingTime = Random::Range(_glimmerWaitingMinTime, _glimmerWaitingMaxTime); }

void Glimmer::OnFrame() {
  _delay += Time::Delta();
  if (_delay <= _glimmerWaitingTime) return;
  // The next wait runs from the start of this flash, not from its end.
  _delay = 0;
  StartRoutine(Lightning());
  TimeSet();
}

Routine Glimmer::Lightning() {
  co_await Blend(Color::Black(), _glimmerColor);
  co_await Blend(_glimmerColor, Color::Black());
  SetGlow(Color::Black());
}

Routine Glimmer::Blend(Color from, Color to) {
  constexpr float kStepSeconds = 0.033f;
  // With a duration of 0.1 each step adds 0.33, so the blend stops at 0.99; Lightning sets plain
  // black afterwards.
  for (float progress = 0; progress <= 1; progress += kStepSeconds / _duration_glimmer_time) {
    SetGlow(Math::Lerp(from, to, progress));
    co_await Seconds(kStepSeconds);
  }
}

void Glimmer::SetGlow(Color color) {
  if (_lobbySpriteRenderer) _lobbySpriteRenderer->OwnMaterial()->SetColor("_GlowColor", color);
}
