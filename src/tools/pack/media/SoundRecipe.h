#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "tools/pack/media/MediaError.h"

/// An instrument of a recipe. Times are in seconds.
struct SoundVoice {
  ENUM(Wave, Sine, Triangle, Square, Saw, Noise);

  std::string name;
  Wave wave = Wave::Sine;
  float gain = 1;
  /// The loudness rises over `attack`, falls over `decay` to `sustain`, and dies over `release` after the note.
  float attack = 0.004f, decay = 0.3f, sustain = 0, release = 0.08f;
  /// The pitch glides this many semitones during `decay`.
  float slide = 0;
  /// Above 0, a second oscillator sounds this many cents apart.
  float detune = 0;
  /// In semitones.
  float vibrato = 0;
  /// Frequency modulation, which dies away with `decay`: its depth, and its pitch as a multiple of the note's.
  float fm = 0, ratio = 1;
  /// Filter corners in hertz, or 0 for none. The low-pass corner moves `sweep` octaves during `decay`.
  float lowpass = 0, sweep = 0, highpass = 0;
};

struct SoundNote {
  size_t voice;
  float hertz, start, length;
};

/// A sound effect or a piece of music, as written in content/sounds. docs/content.md has the format.
struct SoundRecipe {
  static constexpr float kMaxSeconds = 120;

  /// Throws MediaError.
  static SoundRecipe Parse(std::string_view text);

  std::vector<SoundVoice> voices;
  std::vector<SoundNote> notes;
  /// Above 0, the sound is exactly this long and whatever rings on past its end sounds at its start.
  float loopSeconds = 0;
  float echoSeconds = 0, echoFeedback = 0;
  float reverb = 0;
  /// The loudest sample.
  float level = 0.6f;
};
