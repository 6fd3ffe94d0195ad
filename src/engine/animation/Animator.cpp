/*
 * Each frame walks the enabled animators in two phases: first every layer's playhead is advanced,
 * taking transitions, firing events and moving the root, and then one pose is built from all
 * layers and applied to the tree. Event handlers run in the middle of this and may call back in,
 * so the counter `_jumps`, a held controller pointer and checks of the object's active state tell
 * the loops when to stop. A second counter, `_valueChanges`, spares layers a search for
 * transitions while nothing relevant has changed. `Prepare` has to run before playheads or poses
 * are used.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(Animator)

namespace {

using Test = AnimatorController::Condition::Test;
constexpr int kNone = AnimatorController::kNone;

/// Bounds the work of one frame for a controller whose transitions chase each other.
constexpr int kMaxStepsPerFrame = 256;
// Keeps the pace in `LengthOf` finite: a motion whose section is empty runs at 1000 passes per
// second instead of dividing by zero.
constexpr float kMinStateSeconds = 0.001f;

RunningSet<Animator> running;

const FrameSystem animators(FramePhase::Animation, [] {
  running.ForEach(
      [](Animator& animator) {
        animator.Update(animator.updateMode == Animator::UpdateMode::Normal ? Time::Delta() : Time::UnscaledDelta());
      },
      [](const Animator& next) { next.Fetch(); });
});

}  // namespace

void Animator::Fetch() const {
  __builtin_prefetch(_values.data());
  __builtin_prefetch(_playheads.data());
  __builtin_prefetch(_quiet.data());
  // The second argument asks for memory that is about to be written, as `Compose` overwrites the
  // pose.
  __builtin_prefetch(_pose.data(), 1);
  _binding.Fetch();
}

void Animator::Describe(Fields& f) { FIELDS(f, _controller, speed, updateMode, applyRootMotion); }

void Animator::OnEnable() { running.Add(this); }

void Animator::OnDisable() {
  running.Remove(this);
  // `Restart` also raises `_jumps`, so if an event handler led here, the walk over the remaining
  // events ends.
  if (!Object()->IsActiveInHierarchy()) Restart();
}

// The order matters: the rest pose is applied while the old binding still knows its channels, and
// `Restart` comes last because it sizes its lists by the new controller. The new channels are
// bound later, by `Prepare`.
void Animator::SetController(Ptr<AnimatorController> controller) {
  _binding.Apply(_binding.RestPose());
  _binding.Bind(Object(), nullptr);
  _controller = std::move(controller);
  Restart();
}

// Default playheads put every layer at time 0 of its first state with its start events still to
// fire. A default `Quiet` has an `until` of 0, which no playhead time lies below, so the first
// search for a transition is not skipped.
void Animator::Restart() {
  _values.assign(Parameters().size(), {});
  _playheads.assign(LayerCount(), {});
  _quiet.assign(LayerCount(), {});
  _fadeLeft = 0;
  ++_jumps;
}

// The controller is a field, so a template or a clone sets it without a call to SetController.
void Animator::Prepare() {
  if (_playheads.empty()) Restart();
  if (!_controller || _binding.IsBoundTo(_controller->channels)) return;
  _binding.Bind(Object(), _controller->channels);
  // All three poses start as copies of the rest pose, so they fit the new channels even if a fade
  // begins before anything has been composed.
  _pose = _fadeFrom = _otherPose = _binding.RestPose();
  // Makes `NoteShown` report a difference, so the newly bound tree gets a composed pose even if
  // clips and times match the last ones.
  _shownFor = nullptr;
  const auto isPose = [](const AnimationChannel& channel) {
    using enum AnimationChannel::Kind;
    return channel.kind == Rotation || channel.kind == Position || channel.kind == Offset || channel.kind == Scale;
  };
  _posesOnly = _controller->channels && std::ranges::all_of(*_controller->channels, isPose);
}

void Animator::KeepLists() {
  const size_t channels = _controller && _controller->channels ? _controller->channels->size() : 0;
  _binding.Reserve(channels);
  for (AnimationPose* pose : {&_pose, &_fadeFrom, &_otherPose}) pose->reserve(channels);
  _shown.reserve(LayerCount());
}

std::span<const AnimatorParameter> Animator::Parameters() const {
  if (!_controller) return {};
  return _controller->parameters;
}

// Stores every type as a float after converting it: 2.7 becomes 2 for an Int and 1 for a Bool or
// Trigger. NaN and infinities become 0.
void Animator::SetFloat(Id parameter, float number) {
  const int index = _controller ? _controller->FindParameter(parameter.hash) : kNone;
  if (index == kNone) return;
  // Values may be set before the first update. Starting here gives `_values` its size, and
  // `Prepare` then finds playheads and does not wipe what was set.
  if (_playheads.empty()) Restart();
  if (!std::isfinite(number)) number = 0;
  switch (_controller->parameters[index].type) {
    case AnimatorParameter::Type::Float: break;
    case AnimatorParameter::Type::Int: number = std::trunc(number); break;
    default: number = number != 0;
  }
  Value& value = _values[index];
  const Value before = value;
  // Raised marks a step from zero to non-zero and lasts until a transition uses it or the value
  // returns to 0. Writing 1 over a 1 that was already used does not raise it again. This has to be
  // worked out before `number` is overwritten.
  value.raised = number != 0 && (value.raised || value.number == 0);
  value.number = number;
  if (value.raised != before.raised || !(value.number == before.number)) ++_valueChanges;
}

float Animator::GetFloat(Id parameter) const {
  const int index = _values.empty() ? kNone : _controller->FindParameter(parameter.hash);
  return index == kNone ? 0 : _values[index].number;
}

// Before the first start this reports the first state at time 0, which is where `Restart` would
// put the layer.
AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const Playhead playhead = _playheads.empty() ? Playhead{} : _playheads[layer];
  const State& state = _controller->layers[layer].states[playhead.state];
  return {state.nameHash, state.tagHash, playhead.time, LengthOf(state)};
}

int Animator::CurrentTagHash(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0;
  const int state = _playheads.empty() ? 0 : _playheads[layer].state;
  return _controller->layers[layer].states[state].tagHash;
}

int Animator::FindState(Id state, int layer) const {
  if (layer < 0 || layer >= LayerCount()) return kNone;
  const auto& states = _controller->layers[layer].states;
  const auto found = std::ranges::find(states, state.hash, &State::nameHash);
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

bool Animator::Play(Id state, int layer, float normalizedTime) {
  constexpr float kMaxPasses = kMaxStepsPerFrame;
  const int index = FindState(state, layer);
  if (index == kNone) return false;
  Prepare();
  // NaN and negative times become 0. The upper limit bounds the loop below, which makes one step
  // for each pass.
  normalizedTime = normalizedTime > 0 ? std::min(normalizedTime, kMaxPasses) : 0;
  // Another state or an earlier time is a jump, which fires nothing for the part skipped. Only a
  // jump to exactly 0 leaves the start events to fire on the next move.
  if (index != _playheads[layer].state || normalizedTime < _playheads[layer].time) {
    Enter(layer, index, 0);
    _playheads[layer].time = normalizedTime;
    _playheads[layer].fresh = normalizedTime == 0;
    return true;
  }
  // Going from 0.4 to 2.5 stops at 1 and 2, since `MovePlayhead` handles one pass at a time.
  // `_jumps` is compared before the playhead is read, because a handler may have swapped the
  // controller and resized the list.
  const int jumps = _jumps;
  while (jumps == _jumps && _playheads[layer].time < normalizedTime) {
    MovePlayhead(layer, std::min(normalizedTime, std::floor(_playheads[layer].time) + 1));
  }
  return true;
}

bool Animator::CrossFade(Id state, float seconds, int layer) {
  const int index = FindState(state, layer);
  if (index == kNone) return false;
  Prepare();
  Enter(layer, index, seconds);
  return true;
}

// Finds the last motion whose threshold is not above the parameter and pairs it with its
// successor. With thresholds 0, 2 and 6 and a value of 3, it returns the motions at 2 and 6 with
// weight 0.25. From the last threshold upwards, that motion plays alone. The pointers refer into
// the controller and are valid only while it lives.
Animator::Mix Animator::MixOf(const State& state) const {
  if (state.motions.empty()) return {};
  const float at = state.blendParameter == kNone || _values.empty() ? 0 : _values[state.blendParameter].number;
  const auto* first = state.motions.data();
  while (first != &state.motions.back() && (first + 1)->threshold <= at) ++first;
  if (first == &state.motions.back()) return {first, first, 0};
  return {first, first + 1, Math::InverseLerp(first->threshold, (first + 1)->threshold, at)};
}

float Animator::LengthOf(const State& state) const {
  const Mix mix = MixOf(state);
  if (!mix.first) return 1;
  // Paces are mixed, not lengths: a slow idle would otherwise drag out the first steps of a run.
  const auto pace = [](const auto* motion) { return 1 / std::max(motion->Seconds(), kMinStateSeconds); };
  // An idle of 4 seconds and a run of 1 second at weight 0.5 give 0.25 and 1 passes per second,
  // mixed to 0.625, so a pass takes 1.6 seconds rather than 2.5. A speed parameter of 2 would
  // halve that to 0.8.
  float passesPerSecond = Math::Lerp(pace(mix.first), pace(mix.second), mix.weight);
  // A speed that was never set must not stop the state short of its events.
  if (state.speedParameter != kNone && !_values.empty() && _values[state.speedParameter].number > 0) {
    passesPerSecond *= _values[state.speedParameter].number;
  }
  return 1 / passesPerSecond;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const Value& value = _values[condition.parameter];
  switch (condition.test) {
    case Test::Set: return value.number != 0;
    case Test::Unset: return value.number == 0;
    case Test::Raised: return value.raised;
    case Test::Above: return value.number > condition.threshold;
    case Test::Below: return value.number < condition.threshold;
    case Test::Equal: return value.number == condition.threshold;
  }
  return false;
}

// The first due transition in list order wins, with those from any state ahead of the state's own.
// One without conditions is due as soon as the playhead reaches `earliest`.
const Animator::Transition* Animator::FindTransition(int layer) const {
  const Playhead& playhead = _playheads[layer];
  const auto isDue = [&](const Transition& transition) {
    return playhead.time >= transition.earliest &&
           std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); });
  };
  const State& state = StateOf(layer);
  if (!state.locked) {
    for (const Transition& transition : _controller->layers[layer].fromAnyState) {
      if (!isDue(transition)) continue;
      // A condition that stays true must not restart its own state on every frame.
      const bool usesUp = std::ranges::count(transition.conditions, Test::Raised, &AnimatorController::Condition::test);
      if (usesUp || transition.state != playhead.state) return &transition;
    }
  }
  const auto found = std::ranges::find_if(state.transitions, isDue);
  return found == state.transitions.end() ? nullptr : &*found;
}

// A fade of zero or less leaves one that is already running to finish, as all layers share a
// single fade.
void Animator::Enter(int layer, int state, float fadeSeconds) {
  _playheads[layer] = {.state = state};
  ++_jumps;
  if (fadeSeconds <= 0) return;
  // `_pose` is what was composed last, including any unfinished fade, so a new fade sets out from
  // what is on screen.
  _fadeFrom = _pose;
  _fadeLeft = _fadeSeconds = fadeSeconds;
}

void Animator::Update(float seconds) {
  Prepare();
  seconds *= speed;
  for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, seconds);
  // Handlers called while the layers advanced may have removed the controller or deactivated the
  // object, so both are checked only now.
  if (_controller && Object()->IsActiveInHierarchy()) Pose(seconds);
}

// Whether a transition is due changes only with the state, the parameters, or the time reaching a transition's
// earliest, so a layer that found none looks again only after one of those.
const Animator::Transition* Animator::FindTransitionIfChanged(int layer) {
  Quiet& quiet = _quiet[layer];
  const float now = _playheads[layer].time;
  if (quiet.jumps == _jumps && quiet.valueChanges == _valueChanges && now < quiet.until) return nullptr;
  const Transition* transition = FindTransition(layer);
  if (transition) return transition;

  // With the playhead at 0.3 and transitions waiting for 0.5 and 0.9, the next search is due at
  // 0.5. If none waits for time, only a jump or a changed value prompts another.
  float until = Math::kInfinity;
  const auto noteEarliest = [&](const Transition& waiting) {
    if (waiting.earliest > now) until = std::min(until, waiting.earliest);
  };
  const State& state = StateOf(layer);
  if (!state.locked) std::ranges::for_each(_controller->layers[layer].fromAnyState, noteEarliest);
  std::ranges::for_each(state.transitions, noteEarliest);
  quiet = {_jumps, _valueChanges, until};
  return nullptr;
}

void Animator::AdvanceLayer(int layer, float seconds) {
  // Keeps the transitions and states used below alive if a handler replaces the controller, and
  // lets the next step notice the replacement.
  const Ptr<AnimatorController> controller = _controller;
  for (int step = 0; step < kMaxStepsPerFrame; ++step) {
    if (_controller != controller || !Object()->IsActiveInHierarchy()) return;
    if (const Transition* transition = FindTransitionIfChanged(layer)) {
      for (const auto& condition : transition->conditions) {
        if (condition.test != Test::Raised) continue;
        // A used trigger falls back to 0 so that setting it again raises it. A Bool keeps its
        // value and loses only the raised mark.
        if (controller->parameters[condition.parameter].type == AnimatorParameter::Type::Trigger) {
          _values[condition.parameter].number = 0;
        }
        _values[condition.parameter].raised = false;
        ++_valueChanges;
      }
      Enter(layer, transition->state, transition->fadeSeconds);
      continue;
    }
    const State& state = StateOf(layer);
    // Dropped only after the search found nothing due, so a transition out of this state can still
    // use the trigger. Changes are counted only if there was something to drop, as otherwise the
    // layer would search again on every step.
    for (const int trigger : state.drops) {
      if (_values[trigger].number != 0 || _values[trigger].raised) ++_valueChanges;
      _values[trigger] = {};
    }
    // Checked after the transitions, so these are taken even when paused. A negative speed holds
    // the playhead where it is.
    if (!(seconds > 0)) return;

    // Stop wherever a transition may become due, so that the rest of a long frame is spent in the right state.
    const float now = _playheads[layer].time;
    float stop = state.loop || now < 1 ? std::floor(now) + 1 : Math::kInfinity;
    for (const Transition& transition : state.transitions) {
      if (transition.earliest > now) stop = std::min(stop, transition.earliest);
    }
    // For a looping state 2 seconds long at 0.9, a frame of 0.5 seconds would reach 1.15. It stops
    // at 1, having used 0.2 seconds, and the next step spends the remaining 0.3. The length is
    // worked out anew each step, since handlers may change the parameters behind it.
    const float length = LengthOf(state);
    const float reach = now + seconds / length;
    seconds = reach <= stop ? 0 : seconds - (stop - now) * length;
    MovePlayhead(layer, std::min(reach, stop));
  }
}

// Moves within one pass, at most to its end.
void Animator::MovePlayhead(int layer, float time) {
  const Ptr<AnimatorController> keepLoaded = _controller;
  const State& state = StateOf(layer);
  // The playhead is moved before any event fires, so a handler sees the new time, and a state it
  // enters is not overwritten afterwards.
  const Playhead before = std::exchange(_playheads[layer], {_playheads[layer].state, time, false});
  const Mix mix = MixOf(state);
  if (!mix.first) return;

  // Only the heavier motion fires events and moves the root; at exactly 0.5 that is the first.
  const auto& motion = mix.weight > 0.5f ? *mix.second : *mix.first;
  // Taking the pass from the old time makes a move from 2.75 to 3 run from phase 0.75 to 1, the
  // clip's end, instead of wrapping to its start.
  const float pass = state.loop ? std::floor(before.time) : 0;
  const float from = motion.ClipTime(before.time - pass);
  const float to = motion.ClipTime(time - pass);
  if (applyRootMotion) MoveRoot(*motion.clip, from, to);

  // An event on the border between two sections belongs to the earlier one.
  const bool atStart = motion.from == 0 && (before.fresh || (pass > 0 && before.time == pass));
  const int jumps = _jumps;
  for (const AnimationEvent& event : motion.clip->EventsBetween(atStart ? AnimationClip::kBeforeStart : from, to)) {
    _binding.Raise(event);
    if (jumps != _jumps) return;
  }
}

// Applies only the difference between two times, in the object's own axes, so the distance adds up
// over passes and a loop does not pull the object back.
void Animator::MoveRoot(const AnimationClip& clip, float from, float to) {
  for (const AnimationClip::Track& track : clip.tracks) {
    if (track.kind != AnimationChannel::Kind::Motion) continue;
    const Vector4 moved = track.At(to) - track.At(from);
    Object()->SetPosition(Object()->TransformPoint({moved.x, moved.y, moved.z}));
  }
}

// A figure that stands still, as at the end of a clip that does not loop or while the game is paused, shows the pose
// that it has already taken: it is worked out again only once its clips or their times change, and it is set again only
// if something else has changed the tree's poses meanwhile.
void Animator::Pose(float seconds) {
  // A handler may have swapped the controller since `Update` prepared, and the binding has to
  // match it before anything is composed.
  Prepare();
  _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
  const bool same = NoteShown();
  if (same && _posesOnly && _binding.IsHeld()) return;
  // An animated field is set again in every frame, as something else may have changed it.
  if (!same) Compose();
  _binding.Apply(_pose);
}

bool Animator::Shown::operator==(const Shown& other) const {
  // Comparing bits lets a NaN equal itself, so it does not force a new pose every frame. Zeros of
  // opposite sign count as different, which costs no more than one extra composition.
  const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
  return mix.first == other.mix.first && mix.second == other.mix.second && same(mix.weight, other.mix.weight) &&
         same(firstTime, other.firstTime) && same(secondTime, other.secondTime);
}

bool Animator::NoteShown() {
  const bool fading = _fadeLeft > 0;
  // The first frame after a fade also counts as different, because the pose noted before it still
  // contained part of `_fadeFrom`.
  bool same = !fading && !_shownFading && _shownFor == _controller.Get() && std::ssize(_shown) == LayerCount();
  _shown.resize(LayerCount());
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const State& state = StateOf(layer);
    const float time = _playheads[layer].time;
    const float phase = state.loop ? time - std::floor(time) : time;
    const Mix mix = MixOf(state);
    const Shown shown = {mix, mix.first ? mix.first->ClipTime(phase) : 0, mix.second ? mix.second->ClipTime(phase) : 0};
    // The loop goes on after a mismatch, as `Compose` needs the entry of every layer.
    same = same && shown == _shown[layer];
    _shown[layer] = shown;
  }
  _shownFading = fading;
  // The old pose's share falls in a straight line: with 0.3 of 0.4 seconds left it is 0.75.
  _shownFade = fading ? _fadeLeft / _fadeSeconds : 0;
  _shownFor = _controller.Get();
  return same;
}

void Animator::Compose() {
  const AnimationChannels& channels = *_controller->channels;
  _pose = _binding.RestPose();
  for (const Shown& shown : _shown) {
    const Mix& mix = shown.mix;
    if (!mix.first) continue;
    // Copied before the first clip is sampled, so that both motions build on the same result of
    // the layers below.
    if (mix.weight > 0) _otherPose = _pose;
    mix.first->clip->Sample(shown.firstTime, _pose);
    if (mix.weight <= 0) continue;
    mix.second->clip->Sample(shown.secondTime, _otherPose);
    BlendPose(channels, _pose, _otherPose, mix.weight);
  }
  // Blended after all layers, since `_fadeFrom` is a finished pose of the whole tree and not of
  // one layer.
  if (_shownFading) BlendPose(channels, _pose, _fadeFrom, _shownFade);
}
