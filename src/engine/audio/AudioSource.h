#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

ENUM(AudioRolloff, Logarithmic, Linear);

/// Plays a clip in real time, at its object's place as the main camera hears it. When every channel is busy, the oldest
/// sound that does not loop gives way.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component)

 public:
  static constexpr bool kWakesFirst = true;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// From the start. Does nothing without a clip, or while disabled.
  void Play();
  /// Plays another clip beside the source's own.
  void PlayOneShot(Ptr<AudioClip> other, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;
  /// The volume as the camera hears it.
  float AudibleVolume() const;

  Ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  /// 0 sounds the same everywhere; 1 fades fully between the two distances.
  float spatialBlend = 0;
  float minDistance = 1, maxDistance = 500;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;
};
