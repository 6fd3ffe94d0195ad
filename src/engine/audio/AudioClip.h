#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Ptr.h"

/// A sound in memory: 16-bit mono samples.
class AudioClip {
 public:
  static constexpr int kSampleRate = 32000;
  /// A packed clip is nothing but its samples, little-endian.
  static constexpr std::string_view kExtension = ".clip";

  AudioClip(std::string name, std::vector<int16_t> samples) : _name(std::move(name)), _samples(std::move(samples)) {}

  /// The sound made from content/sounds/ADDRESS.sound, or null when there is none.
  static Ptr<AudioClip> Find(std::string_view address);
  /// As Find, but a missing sound logs once and gives a moment of silence.
  static Ptr<AudioClip> Load(std::string_view address);

  /// The last part of its address.
  const std::string& Name() const { return _name; }
  /// In seconds.
  float Length() const { return float(_samples.size()) / kSampleRate; }
  std::span<const int16_t> Samples() const { return _samples; }

 private:
  std::string _name;
  std::vector<int16_t> _samples;
};
