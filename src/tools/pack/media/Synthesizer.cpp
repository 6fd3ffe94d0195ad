/*
 * Turns a parsed recipe into 16-bit samples. Synthesize renders the notes into one mix, appends
 * silence for effects to ring in, adds echo and then reverb, folds a loop onto itself and finally
 * scales the result to the wanted level. RenderNote makes a single note from oscillators, filters
 * and an envelope. Signals are float vectors at the clip's sample rate, and Mix is how they are
 * added together.
 */
#include "tools/pack/media/Synthesizer.h"

#include "base/Math.h"
#include "base/Random.h"
#include "engine/audio/AudioClip.h"
#include "tools/pack/media/SoundRecipe.h"

namespace {

using Signal = std::vector<float>;
using Wave = SoundVoice::Wave;

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kTurn = 2 * Math::kPi;
/// A decay counts as over after this many time constants, at 1% of its start.
constexpr float kDecayConstants = 4.6f;
constexpr float kVibratoHertz = 5.5f;
/// Pitch and filter move slowly, so they are worked out only this often.
constexpr size_t kControlSamples = 16;
constexpr float kTailSeconds = 3;
constexpr float kInaudible = 0.002f;

size_t Samples(float seconds) { return size_t(std::lround(seconds * kRate)); }
// Rounding down also wraps negative phases into a cycle: -0.25 becomes 0.75. Frequency modulation
// needs this.
float Fraction(float value) { return value - std::floor(value); }

/// Rounds off a wave's jump, whose overtones would otherwise fold back as harsh false notes.
float JumpCorrection(float phase, float step) {
  // `step` is the part of a cycle that one sample covers. The correction goes from -1 to 0 just
  // after the jump and from 0 to 1 just before it, so Saw passes through 0 at the jump from both
  // sides. Steps stay below 0.5, which keeps the two ranges apart.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

float Oscillate(Wave wave, float phase, float step, RandomGenerator& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(phase * kTurn);
    // The offset of 0.75 makes the wave start like a sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
    case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
    // The slopes of two saws half a cycle apart cancel, which leaves -1 in the first half and 1 in
    // the second, with both jumps rounded off.
    case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Noise: return noise.Range(-1.0f, 1.0f);
  }
  return 0;
}

/// A two-pole state-variable filter, stable at any corner.
class Filter {
 public:
  struct Output {
    float low, high;
  };

  // The upper limit stays below half the sample rate, where the tangent runs to infinity. A corner
  // of 0 is raised to the lower limit and does not switch the filter off; RenderNote skips it
  // instead.
  void SetCorner(float hertz) { _gain = std::tan(Math::kPi * Math::Clamp(hertz / kRate, 0.0005f, 0.45f)); }

  Output Run(float input) {
    constexpr float kDamping = 1.2f;
    // Solves for the current output directly instead of using the previous sample's. The two
    // stored values are then advanced by a second half step, so the order of these lines matters.
    const float high = (input - (kDamping + _gain) * _band - _low) / (1 + _gain * (kDamping + _gain));
    const float band = _band + _gain * high, low = _low + _gain * band;
    _band = band + _gain * high;
    _low = low + _gain * band;
    return {low, high};
  }

 private:
  float _gain = 0, _band = 0, _low = 0;
};

Signal RenderNote(const SoundVoice& voice, float hertz, float length) {
  // With no sustain a note fades by itself, so rendering stops after 1.5 decays, at about 0.1% of
  // its peak. With the default voice a note of 2 seconds takes only 0.454 seconds plus the
  // release.
  const float audible = voice.sustain > 0 ? length : std::min(length, voice.attack + 1.5f * voice.decay);
  Signal signal(Samples(audible + voice.release));
  // Half of the cents go to either side, hence 2400 and not 1200: one oscillator is lowered and
  // the other raised by this factor. `fade` is the decay's factor for one sample.
  const float detune = std::exp2(voice.detune / 2400), fade = std::exp(-kDecayConstants / (voice.decay * kRate));
  // A fixed seed makes noise repeatable, so a rendered note can be reused.
  RandomGenerator noise(1);
  Filter lowpass, highpass;
  highpass.SetCorner(voice.highpass);
  float phase = 0, secondPhase = 0.3f, modulatorPhase = 0, step = 0, decaying = 1;

  for (size_t index = 0; index < signal.size(); ++index) {
    const float time = index / kRate;
    // Index 0 always comes through here, which sets the pitch step and low-pass corner before they
    // are first used.
    if (index % kControlSamples == 0) {
      const float glide = 1 - std::exp(-kDecayConstants * time / voice.decay);
      const float semitones = voice.slide * glide + voice.vibrato * std::sin(kTurn * kVibratoHertz * time);
      step = std::min(hertz * std::exp2(semitones / 12) / kRate, 0.45f);
      lowpass.SetCorner(voice.lowpass * std::exp2(voice.sweep * glide));
    }
    phase = Fraction(phase + step / detune);
    modulatorPhase = Fraction(modulatorPhase + step * voice.ratio);
    // The depth is in radians and the phase in turns, hence the division.
    const float modulation = voice.fm > 0 ? voice.fm * decaying * std::sin(modulatorPhase * kTurn) / kTurn : 0;
    float sample = Oscillate(voice.wave, Fraction(phase + modulation), step, noise);
    if (voice.detune > 0) {
      secondPhase = Fraction(secondPhase + step * detune);
      sample = (sample + Oscillate(voice.wave, Fraction(secondPhase + modulation), step, noise)) / 2;
    }
    if (voice.lowpass > 0) sample = lowpass.Run(sample).low;
    if (voice.highpass > 0) sample = highpass.Run(sample).high;

    // Decay starts only after the attack, so the loudness peaks at 1 where the two meet. With a
    // sustain of 0.5 it has come down to about 0.505 after one `decay`.
    if (time >= voice.attack) decaying *= fade;
    const float held = time < voice.attack ? time / voice.attack : voice.sustain + (1 - voice.sustain) * decaying;
    // Falls in a straight line and is squared below, so halfway through the release a quarter of
    // the loudness is left.
    const float released = time > audible ? 1 - (time - audible) / voice.release : 1;
    signal[index] = sample * held * released * released * voice.gain;
  }
  return signal;
}

// Grows `into` as needed and fills any gap with silence, so it may start out empty.
void Mix(Signal& into, std::span<const float> signal, size_t start = 0) {
  into.resize(std::max(into.size(), start + signal.size()));
  float* out = into.data() + start;
  for (const float sample : signal) *out++ += sample;
}

Signal RenderNotes(const SoundRecipe& recipe) {
  // Music repeats itself, so most notes have been rendered before.
  std::map<std::tuple<size_t, float, float>, Signal> rendered;
  Signal mix;
  for (const SoundNote& note : recipe.notes) {
    Signal& signal = rendered[{note.voice, note.hertz, note.length}];
    if (signal.empty()) signal = RenderNote(recipe.voices[note.voice], note.hertz, note.length);
    Mix(mix, signal, Samples(note.start));
  }
  return mix;
}

/// The signal's repeats without the signal itself, each duller than the one before.
Signal Repeats(const Signal& dry, float seconds, float feedback, float gain) {
  constexpr float kBrightness = 0.45f;
  const size_t delay = Samples(seconds);
  Signal wet(dry.size());
  float dulled = 0;
  for (size_t index = delay; index < wet.size(); ++index) {
    // Feeds on its own earlier output, which makes further repeats, and smooths them on each trip.
    // Before smoothing, a gain and feedback of 0.5 give repeats at 0.5, 0.25 and so on. The result
    // is as long as `dry`; later repeats are cut off.
    dulled += (dry[index - delay] * gain + wet[index - delay] * feedback - dulled) * kBrightness;
    wet[index] = dulled;
  }
  return wet;
}

/// Smears each repeat in time without colouring it.
void Diffuse(Signal& signal, float seconds) {
  constexpr float kFeedback = 0.6f;
  Signal delayed(Samples(seconds));
  for (size_t index = 0; index < signal.size(); ++index) {
    float& slot = delayed[index % delayed.size()];
    // An all-pass filter over a ring buffer. A single 1 comes out as -0.6 at once and as 0.64
    // after the delay. `stored` must be worked out before the exchange overwrites the slot.
    const float stored = signal[index] + slot * kFeedback;
    signal[index] = std::exchange(slot, stored) - stored * kFeedback;
  }
}

void AddReverb(Signal& signal, float amount) {
  Signal wet;
  // The uneven delays keep the repeats from falling together, and each set gets a quarter of the
  // amount. Only the wet part is diffused, so the dry sound keeps its attack.
  for (const float seconds : {0.0297f, 0.0371f, 0.0411f, 0.0437f})
    Mix(wet, Repeats(signal, seconds, 0.82f, amount / 4));
  for (const float seconds : {0.005f, 0.0017f}) Diffuse(wet, seconds);
  Mix(signal, wet);
}

Signal FoldIntoLoop(std::span<const float> signal, size_t length) {
  Signal loop(length);
  // A signal of 250 samples and a length of 100 gives three pieces, all added from the loop's
  // start. The length must be at least 1, or `start` would never advance.
  for (size_t start = 0; start < signal.size(); start += length) {
    Mix(loop, signal.subspan(start, std::min(length, signal.size() - start)));
  }
  return loop;
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe) {
  Signal signal = RenderNotes(recipe);
  // Must come before the effects, which do not lengthen the signal. Echo precedes reverb so that
  // the echoes are reverberated as well.
  signal.resize(signal.size() + Samples(kTailSeconds));
  if (recipe.echoSeconds > 0)
    Mix(signal, Repeats(signal, recipe.echoSeconds, recipe.echoFeedback, recipe.echoFeedback));
  if (recipe.reverb > 0) AddReverb(signal, recipe.reverb);
  if (recipe.loopSeconds > 0) signal = FoldIntoLoop(signal, Samples(recipe.loopSeconds));

  // Starts above 0 so that a silent signal is not divided by zero. Quiet samples are then dropped
  // from the end, except in a loop, which must keep its exact length.
  float peak = std::numeric_limits<float>::min();
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  while (recipe.loopSeconds == 0 && signal.size() > 1 && std::abs(signal.back()) < peak * kInaudible) signal.pop_back();

  std::vector<int16_t> samples;
  samples.reserve(signal.size());
  // The loudest sample lands on the level: 0.6 gives 19660.
  for (const float sample : signal) samples.push_back(int16_t(sample / peak * recipe.level * INT16_MAX));
  return samples;
}
