#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/scene/Component.h"

/// Plays one clip on its object's tree: a door that swings, a result screen that unfolds. The last pose stays.
class ClipPlayer : public Component {
  COMPONENT(ClipPlayer, Component)
  static constexpr bool kWakesFirst = true;

  Ptr<AnimationClip> clip;
  /// Starts over whenever the component is enabled.
  bool playAutomatically = true;
  bool unscaledTime = false;
  float speed = 1;

  /// From the start, unless it is playing already. False without a clip.
  bool Play();
  /// Stops and rewinds, leaving the pose as it is.
  void Stop();
  bool IsPlaying() const { return _playing; }
  float Length() const { return clip ? clip->length : 0; }

  /// Seconds into the clip.
  float ClipTime() const { return _time; }
  /// Poses the tree at once. A jump forward fires the events it passes over, and one to the end finishes the clip.
  void Seek(float seconds);
  void SetNormalizedTime(float time) { Seek(time * Length()); }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pose();

  AnimationBinding _binding;
  AnimationPose _pose;
  float _time = 0;
  size_t _nextEvent = 0;
  bool _playing = false;
  int _seeks = 0;
};
