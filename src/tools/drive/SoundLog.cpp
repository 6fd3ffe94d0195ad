/*
 * Records each request in the state of its channel, then passes it on to the output that was
 * current before. A noted start goes into a list and its channel keeps the index, so that later
 * volume changes can raise the loudness recorded there. Stopping the channel or taking the list
 * cuts that link.
 */
#include "tools/drive/SoundLog.h"

#include "engine/audio/AudioClip.h"

// The current output has to be read before Install replaces it, or requests would come back here.
SoundLog::SoundLog() : _next(Get()) { Install(this); }

SoundLog::~SoundLog() { Install(&_next); }

void SoundLog::Play(int channel, const Ptr<AudioClip>& clip, bool loop, float volume) {
  Channel& played = _channels.at(channel);
  played = {.clip = clip->Name(),
            .loops = loop,
            .playing = true,
            .volume = volume,
            .start = _noteStarts ? int(_starts.size()) : -1};
  if (_noteStarts) _starts.push_back({.clip = clip->Name(), .loops = loop, .loudest = volume});
  _next.Play(channel, clip, loop, volume);
}

void SoundLog::Stop(int channel) {
  Channel& stopped = _channels.at(channel);
  stopped.playing = false;
  stopped.start = -1;
  _next.Stop(channel);
}

void SoundLog::SetVolume(int channel, float volume) {
  Channel& changed = _channels.at(channel);
  changed.volume = volume;
  if (changed.start >= 0) _starts.at(changed.start).loudest = std::max(_starts.at(changed.start).loudest, volume);
  _next.SetVolume(channel, volume);
}

void SoundLog::SetPaused(bool paused) {
  _paused = paused;
  _next.SetPaused(paused);
}

std::vector<SoundLog::Start> SoundLog::TakeStarts() {
  // Without this, a clip that plays on would point past the emptied list or raise the loudness of
  // a later start.
  for (Channel& channel : _channels) channel.start = -1;
  return std::exchange(_starts, {});
}

std::vector<std::string> SoundLog::AudibleLoops() const {
  std::vector<std::string> loops;
  if (_paused) return loops;
  for (const Channel& channel : _channels) {
    if (channel.playing && channel.loops && channel.volume > 0) loops.push_back(channel.clip);
  }
  return loops;
}
