#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

/// Notes what the game asks of its sound channels, so that a script can tell what was heard, and hands every request
/// on to the output that was there before it, a sound device or silence.
class SoundLog : public AudioOutput {
 public:
  /// One clip started on a channel.
  struct Start {
    std::string clip;
    bool loops = false;
    /// The loudest that its channel was set to while it played.
    float loudest = 0;
  };

  SoundLog();
  ~SoundLog() override;

  void Play(int channel, const Ptr<AudioClip>& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  void SetPaused(bool paused) override;

  /// The clips started since the last call, in order.
  std::vector<Start> TakeStarts();
  /// Whether the clips started are noted for `TakeStarts`. Unasked, they would pile up over a long run.
  void NoteStarts(bool note) { _noteStarts = note; }
  /// The looping clips that can be heard now.
  std::vector<std::string> AudibleLoops() const;

 private:
  struct Channel {
    std::string clip;
    bool loops = false, playing = false;
    float volume = 0;
    /// Its entry in `_starts`, while that has not been taken.
    int start = -1;
  };

  AudioOutput& _next;
  std::array<Channel, kChannels> _channels;
  std::vector<Start> _starts;
  bool _paused = false;
  bool _noteStarts = true;
};
