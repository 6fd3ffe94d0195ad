/*
 * Shares a fixed set of channels among the sources. Play and PlayOneShot both go through Start,
 * which claims a voice, whose index in the array is its channel, and works out when the clip ends.
 * UpdateVolumes then sends each playing voice's volume again, so that moves of source or camera
 * and changed fields are heard while it plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(AudioSource)

namespace {

/// One channel's sound. Its end is worked out from the clip's length, so it is the same without a device.
struct Voice {
  Ref<AudioSource> source;
  bool oneShot = false, loops = false;
  float volumeScale = 1;
  double startTime = 0, endTime = 0;

  bool IsPlaying() const { return source && (loops || Time::UnscaledNow() < endTime); }
  // Needs a live source, so UpdateVolumes asks IsPlaying first.
  float Volume() const { return Math::Clamp01(source->AudibleVolume() * volumeScale); }
};

std::array<Voice, AudioOutput::kChannels> voices;

int ChannelOf(const Voice& voice) { return int(&voice - voices.data()); }

void Silence(Voice& voice) {
  AudioOutput::Get().Stop(ChannelOf(voice));
  voice = {};
}

void Start(Voice started, const Ptr<AudioClip>& clip) {
  if (!clip || !started.source->IsActiveAndEnabled()) return;
  // False sorts before true: an idle voice is taken first, then the oldest that does not loop, and
  // the oldest loop only when all of them loop.
  Voice& voice = *std::ranges::min_element(
      voices, {}, [](const Voice& other) { return std::tuple(other.IsPlaying(), other.loops, other.startTime); });
  voice = started;
  voice.startTime = Time::UnscaledNow();
  voice.endTime = voice.startTime + clip->Length();
  AudioOutput::Get().Play(ChannelOf(voice), clip, voice.loops, voice.Volume());
}

void UpdateVolumes() {
  for (const Voice& voice : voices) {
    if (voice.IsPlaying()) AudioOutput::Get().SetVolume(ChannelOf(voice), voice.Volume());
  }
}

const FrameSystem kVolumes(FramePhase::Effects, UpdateVolumes);

}  // namespace

void AudioSource::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, clip);
  FIELDS(f, volume, loop, mute, playOnEnable, spatialBlend, minDistance, maxDistance, rolloff);
  METHODS(f, Play, Stop);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // The source's own clip starts over instead of overlapping itself, while its one-shots play on.
  for (Voice& voice : voices) {
    if (voice.source.Get() == this && !voice.oneShot) Silence(voice);
  }
  Start({.source = this, .loops = loop}, clip);
}

void AudioSource::PlayOneShot(Ptr<AudioClip> other, float volumeScale) {
  Start({.source = this, .oneShot = true, .volumeScale = volumeScale}, other);
}

void AudioSource::Stop() {
  for (Voice& voice : voices) {
    if (voice.source.Get() == this) Silence(voice);
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices,
                             [this](const Voice& voice) { return voice.source.Get() == this && voice.IsPlaying(); });
}

float AudioSource::AudibleVolume() const {
  if (mute) return 0;
  const Ref<Camera> listener = spatialBlend > 0 ? Camera::Main() : nullptr;
  if (!listener) return volume;

  const float distance = Vector3::Distance(Object()->Position(), listener->Object()->Position());
  if (distance <= minDistance) return volume;
  // With distances 1 and 500, a camera 4 away gives 1 / 4 = 0.25 when logarithmic, and a blend of
  // 0.5 makes that 0.625. Past maxDistance, linear is silent but logarithmic stays at 1 / 500.
  const float nearness = rolloff == AudioRolloff::Linear ? 1 - Math::InverseLerp(minDistance, maxDistance, distance)
                                                         : minDistance / std::min(distance, maxDistance);
  return volume * Math::Lerp(1, nearness, spatialBlend);
}
