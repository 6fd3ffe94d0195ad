#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

/// Plays its template's movie whenever it is enabled. The stand-in leaves the template's still picture up for as long
/// as the movie would last.
class VideoPlayer : public Component {
  COMPONENT(VideoPlayer, Component)

  Event<> onEnd;
  /// The device cannot decode the movie.
  Event<> onError;

  void Describe(Fields& f) override { FIELDS(f, _seconds); }
  void OnEnable() override { StartRoutine(Play()); }

 private:
  Routine Play();

  float _seconds = 0;
};
