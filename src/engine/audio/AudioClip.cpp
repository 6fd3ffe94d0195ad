/*
 * Loads raw 16-bit samples by address and keeps each clip for later calls. When Find has nothing,
 * Load logs the address once and hands out silence, which is held apart from the real clips so
 * that a sound mounted later is still found.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"

namespace {

/// By lower-case address.
std::unordered_map<std::string, Ptr<AudioClip>> clips, standIns;

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole address is the name.
std::string NameOf(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

}  // namespace

Ptr<AudioClip> AudioClip::Find(std::string_view address) {
  // A miss leaves a null here, so the next call looks again.
  Ptr<AudioClip>& clip = clips[Strings::ToLower(address)];
  if (clip) return clip;
  const std::optional<Bytes> bytes = Resources::Read(address, kExtension);
  if (!bytes || bytes->size() < sizeof(int16_t)) return nullptr;

  static_assert(std::endian::native == std::endian::little);
  // An odd last byte is dropped: 5 bytes give 2 samples.
  std::vector<int16_t> samples(bytes->size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes->data(), std::span(samples).size_bytes());
  return clip = New<AudioClip>(NameOf(address), std::move(samples));
}

Ptr<AudioClip> AudioClip::Load(std::string_view address) {
  if (Ptr<AudioClip> clip = Find(address)) return clip;
  Ptr<AudioClip>& silence = standIns[Strings::ToLower(address)];
  if (!silence) {
    Log::Error("[Audio] There is no sound \"" + std::string(address) + "\".");
    silence = New<AudioClip>(NameOf(address), std::vector<int16_t>(kSampleRate / 10));
  }
  return silence;
}
