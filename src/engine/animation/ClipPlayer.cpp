/*
 * Moves enabled players forward once per animation phase by seeking to the current time plus the
 * scaled frame delta, so playback and explicit jumps share one path. Seek sets the time, poses the
 * tree and then raises the events it reached. Handlers may call back into the player: Stop and
 * Seek both change `_seeks`, which tells an interrupted Seek to give up.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(ClipPlayer)

namespace {

RunningSet<ClipPlayer> running;

const FrameSystem players(FramePhase::Animation, [] {
  running.ForEach([](ClipPlayer& player) {
    const float seconds = (player.unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * player.speed;
    if (player.IsPlaying()) player.Seek(player.ClipTime() + seconds);
  });
});

}  // namespace

void ClipPlayer::Describe(Fields& f) {
  FIELDS(f, clip, playAutomatically, unscaledTime, speed);
  METHODS(f, Play, Stop);
}

void ClipPlayer::OnEnable() {
  running.Add(this);
  // The pose waits for the animation phase: the rest of the tree is still waking.
  if (playAutomatically && clip) _playing = true;
}

void ClipPlayer::OnDisable() {
  running.Remove(this);
  Stop();
}

bool ClipPlayer::Play() {
  if (!clip) return false;
  if (_playing) return true;
  // Rewinds a finished clip, whose time still stands at its end.
  Stop();
  _playing = true;
  Pose();
  return true;
}

void ClipPlayer::Stop() {
  _playing = false;
  _time = 0;
  _nextEvent = 0;
  ++_seeks;
}

void ClipPlayer::Seek(float seconds) {
  constexpr float kMaxPasses = 256;
  const Ptr<AnimationClip> playing = clip;
  if (!playing) return;
  const int seek = ++_seeks;
  // Bounds the loop below: a 0.5 s clip sought to 1000 s is cut to 128 s.
  seconds = seconds > 0 ? std::min(seconds, playing->length * kMaxPasses) : 0;
  // Only a jump back recounts the events already passed; at 0 they all become due again.
  if (seconds < _time)
    _nextEvent = seconds > 0 ? playing->EventsBetween(AnimationClip::kBeforeStart, seconds).size() : 0;

  while (true) {
    _time = std::min(seconds, playing->length);
    const bool ended = seconds >= playing->length;
    const bool wraps = ended && playing->loop && playing->length > 0;
    if (ended && !wraps) _playing = false;
    Pose();
    while (_nextEvent < playing->events.size() && playing->events[_nextEvent].time <= _time) {
      // Counted off first, so that a handler which skips ahead gets the later events, each once.
      _binding.Raise(playing->events[_nextEvent++]);
      if (seek != _seeks) return;
    }
    if (!wraps) return;
    // A looping 1 s clip sought to 2.5 poses at 1, 1 and 0.5, firing the events of each pass.
    seconds -= playing->length;
    _nextEvent = 0;
  }
}

void ClipPlayer::Pose() {
  if (!_binding.IsBoundTo(clip->channels)) _binding.Bind(Object(), clip->channels);
  _pose = _binding.RestPose();
  clip->Sample(_time, _pose);
  _binding.Apply(_pose);
}
