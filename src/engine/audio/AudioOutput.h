#pragma once

#include "base/Ptr.h"

class AudioClip;

/// The channels of a sound device. This base class is the silence that plays where there is none.
class AudioOutput {
 public:
  static constexpr int kChannels = 64;

  virtual ~AudioOutput() = default;

  static AudioOutput& Get();
  /// Null goes back to silence.
  static void Install(AudioOutput* output);

  virtual void Play(int /*channel*/, const Ptr<AudioClip>& /*clip*/, bool /*loop*/, float /*volume*/) {}
  virtual void Stop(int /*channel*/) {}
  virtual void SetVolume(int /*channel*/, float /*volume*/) {}
  virtual void SetPaused(bool /*paused*/) {}
};
