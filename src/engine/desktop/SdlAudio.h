#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

/// Plays through SDL2_mixer for as long as it lives. Without a sound device the game stays silent.
///
/// The clips are made quiet enough that many of them at once stay well below full scale, and the mixer sums them in
/// 16 bits, clipping what goes beyond. So they go into it with headroom, and its sum is brought up by a gain to the
/// loudness that players expect of a phone game, about -16 LUFS in a battle, with a limiter that holds every peak
/// below full scale.
class SdlAudio : public AudioOutput {
 public:
  /// What a channel's volume is scaled by as it goes into the mixer.
  static constexpr float kHeadroom = 0.5f;
  /// What the mixer's sum is raised by: with the headroom, 6.3 dB, which brings a battle to -16 LUFS and the lobby,
  /// whose music plays alone, to about -20.
  static constexpr float kMakeUpGain = 4.13f;
  /// No sample comes out above this, 1 dB below full scale.
  static constexpr float kCeiling = 0.891f;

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

  /// The limiter's state, on the mixer's thread.
  struct Master {
    /// Of the limiter, 1 while nothing comes near the ceiling.
    float gain = 1;
  };
  static void MasterMix(void* master, unsigned char* stream, int bytes);

  bool _open = false;
  std::array<Channel, kChannels> _channels;
  Master _master;
};
