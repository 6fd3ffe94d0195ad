#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

/// Plays through SDL2_mixer for as long as it lives. Without a sound device the game stays silent.
class SdlAudio : public AudioOutput {
 public:
  SdlAudio();
  ~SdlAudio() override;

  void Play(int channel, const Ptr<AudioClip>& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  void SetPaused(bool paused) override;

 private:
  /// The mixer's thread reads the clip's own samples, so a channel holds its clip until it is stopped.
  struct Channel {
    Ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };

  bool _open = false;
  std::array<Channel, kChannels> _channels;
};
