#include "engine/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"

namespace {

constexpr int kBufferSamples = 768;
/// How fast the limiter lets a peak's cut go, per sample: from silence to full in about 50 ms.
constexpr float kLimiterRelease = 1.f / (0.05f * AudioClip::kSampleRate);
constexpr float kFullScale = 32768;
constexpr int kAllChannels = -1, kForever = -1;

/// On a machine without a sound card, the system's sound libraries print a screenful of complaints while they probe.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(_original, STDERR_FILENO);
    close(_original);
  }

 private:
  int _original = dup(STDERR_FILENO);
};

bool OpenDevice() {
  const MutedStandardError muted;
  // No format changes are allowed, so SDL converts for the device and clips play as they are stored.
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

SdlAudio::SdlAudio() : _open(OpenDevice()) {
  if (!_open) {
    Log::Info(std::string("[Audio] Playing without sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(&SdlAudio::MasterMix, &_master);
  Install(this);
}

SdlAudio::~SdlAudio() {
  if (!_open) return;
  Install(nullptr);
  for (int channel = 0; channel < kChannels; ++channel) SdlAudio::Stop(channel);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int channel, const Ptr<AudioClip>& clip, bool loop, float volume) {
  Stop(channel);
  auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->Samples().data()));
  _channels.at(channel) = {clip, Mix_QuickLoad_RAW(samples, clip->Samples().size_bytes())};
  SetVolume(channel, volume);
  Mix_PlayChannel(channel, _channels[channel].chunk, loop ? kForever : 0);
}

void SdlAudio::Stop(int channel) {
  Mix_HaltChannel(channel);
  Mix_FreeChunk(_channels.at(channel).chunk);
  _channels[channel] = {};
}

void SdlAudio::SetVolume(int channel, float volume) {
  Mix_Volume(channel, std::lround(volume * kHeadroom * MIX_MAX_VOLUME));
}

void SdlAudio::MasterMix(void* master, unsigned char* stream, int bytes) {
  float& gain = static_cast<Master*>(master)->gain;
  const std::span samples(reinterpret_cast<int16_t*>(stream), size_t(bytes) / sizeof(int16_t));
  for (int16_t& sample : samples) {
    const float raised = float(sample) / kFullScale * kMakeUpGain;
    // A peak is cut at once, so that nothing passes the ceiling, and the cut lets go slowly, so that it does not
    // follow the waveform.
    const float released = std::min(gain + kLimiterRelease, 1.f);
    gain = std::abs(raised) * released > kCeiling ? kCeiling / std::abs(raised) : released;
    sample = int16_t(std::lround(raised * gain * kFullScale));
  }
}

void SdlAudio::SetPaused(bool paused) { (paused ? Mix_Pause : Mix_Resume)(kAllChannels); }
