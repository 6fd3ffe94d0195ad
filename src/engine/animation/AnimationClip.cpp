/*
 * Turns keyframes into pose values and mixes poses. ComputeSlopes and ComputeEnds prepare a track
 * from its keys, so they must run before sampling and again after a key changes. Sample then asks
 * each track for PoseValueAt, which gives the steady value if there is one and otherwise
 * interpolates with At, turning a rotation's angles into a quaternion. The values last sampled
 * stay on the clip, so a repeated time only copies them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace {

float Cube(float value) { return value * value * value; }

// The harmonic mean of the two slopes, which leans to the flatter one: 1 and 3 give 1.5. Slopes of
// opposite sign, or a flat one, give 0, so a peak stays at its key and the sum below is never
// zero.
float MonotoneSlope(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vector4 SlopeBetween(const AnimationClip::Key& from, const AnimationClip::Key& to) {
  return to.time > from.time ? (to.value - from.value) * (1 / (to.time - from.time)) : Vector4{};
}

Vector4 Hermite(const AnimationClip::Key& from, const AnimationClip::Key& to, float t) {
  const float span = to.time - from.time;
  return Math::LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + from.slope * (span * t * (1 - t) * (1 - t)) -
         to.slope * (span * t * t * (1 - t));
}

Vector4 EulerTurn(Vector4 angles) { return std::bit_cast<Vector4>(Quaternion::Euler(angles.x, angles.y, angles.z)); }

/// A value that comes out of any interpolation between two keys that hold it as it went in.
bool KeepsItsBits(float value) { return std::isfinite(value) && !(value == 0 && std::signbit(value)); }

}  // namespace

Vector4 AnimationClip::Track::At(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  // Negated so that a NaN time ends here too; past this line the scan is sure to meet a later key.
  if (!(time < keys.back().time)) return keys.back().value;
  const Key* to = keys.data() + 1;
  while (to->time <= time) ++to;
  const Key& from = *(to - 1);
  const float t = (time - from.time) / (to->time - from.time);
  // The arriving key's ease governs the stretch. Halfway in time, In has covered 0.125 of the way
  // and Out 0.875, while Step holds the earlier key until the next one's time.
  switch (to->ease) {
    case Ease::Smooth: return Hermite(from, *to, t);
    case Ease::Linear: return Math::LerpUnclamped(from.value, to->value, t);
    case Ease::In: return Math::LerpUnclamped(from.value, to->value, Cube(t));
    case Ease::Out: return Math::LerpUnclamped(from.value, to->value, 1 - Cube(1 - t));
    case Ease::Step: break;
  }
  return from.value;
}

Vector4 AnimationClip::Track::TurnAt(float time) const {
  const Vector4 angles = At(time);
  if (angles == keys.front().value) return firstTurn;
  if (angles == keys.back().value) return lastTurn;
  return TurnOf(angles);
}

Vector4 AnimationClip::Track::TurnOf(Vector4 angles) const {
  const Vector3 half = Vector3{angles.x, angles.y, angles.z} * (Math::kDegToRad / 2);
  Vector3 sine = fixedSine, cosine = fixedCosine;
  for (int axis = 0; axis < 3; ++axis) {
    if (!(fixedAxes >> axis & 1)) sincosf(half[axis], &sine[axis], &cosine[axis]);
  }
  return std::bit_cast<Vector4>(Quaternion{0, sine.y, 0, cosine.y} * Quaternion{sine.x, 0, 0, cosine.x} *
                                Quaternion{0, 0, sine.z, cosine.z});
}

void AnimationClip::Track::ComputeEnds() {
  const Vector4 first = keys.front().value;
  firstTurn = EulerTurn(first);
  lastTurn = EulerTurn(keys.back().value);
  fixedAxes = 0;
  for (int axis = 0; axis < 3 && kind == AnimationChannel::Kind::Rotation; ++axis) {
    const auto angle = [axis](const Key& key) { return Vector3{key.value.x, key.value.y, key.value.z}[axis]; };
    const auto same = [&](const Key& key) {
      return std::bit_cast<uint32_t>(angle(key)) == std::bit_cast<uint32_t>(angle(keys.front()));
    };
    // Only an angle that interpolation hands back bit for bit may be worked out beforehand; a
    // negative zero could come out positive and flip the sine's sign.
    if (!KeepsItsBits(angle(keys.front())) || !std::ranges::all_of(keys, same)) continue;
    fixedAxes |= 1 << axis;
    sincosf(angle(keys.front()) * (Math::kDegToRad / 2), &fixedSine[axis], &fixedCosine[axis]);
  }
  steady.reset();
  if (!std::ranges::all_of(keys, [&](const Key& key) { return key.value == first; })) return;
  // A rotation compares its angles with the first key's, which a negative zero passes.
  const auto test =
      kind == AnimationChannel::Kind::Rotation ? [](float value) { return std::isfinite(value); } : KeepsItsBits;
  // Equal infinities pass the comparison above, yet interpolating between them gives NaN, so such
  // a track is not steady.
  if (!test(first.x) || !test(first.y) || !test(first.z) || !test(first.w)) return;
  steady = kind == AnimationChannel::Kind::Rotation ? firstTurn : first;
}

Vector4 AnimationClip::Track::PoseValueAt(float time) const {
  if (steady) return *steady;
  return kind == AnimationChannel::Kind::Rotation ? TurnAt(time) : At(time);
}

void AnimationClip::Track::ComputeSlopes(bool loop) {
  const size_t last = keys.size() - 1;
  for (size_t i = 0; i <= last && last > 0; ++i) {
    if (!loop && (i == 0 || i == last)) continue;
    // In a loop the first and the last key are one moment: with keys 0 to 3, both combine the
    // slope from 2 to 3 with the one from 0 to 1.
    const size_t arriving = i == 0 ? last : i;
    const size_t leaving = i == last ? 0 : i;
    const Vector4 a = SlopeBetween(keys[arriving - 1], keys[arriving]);
    const Vector4 b = SlopeBetween(keys[leaving], keys[leaving + 1]);
    keys[i].slope = {MonotoneSlope(a.x, b.x), MonotoneSlope(a.y, b.y), MonotoneSlope(a.z, b.z),
                     MonotoneSlope(a.w, b.w)};
  }
}

void AnimationClip::Sample(float time, AnimationPose& pose) const {
  if (time == lastSampleTime && lastSample.size() == tracks.size()) {
    for (size_t i = 0; i < tracks.size(); ++i) pose[tracks[i].channel] = lastSample[i];
    return;
  }
  // Kept and posed in one pass over the tracks.
  lastSample.resize(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Vector4 value = tracks[i].PoseValueAt(time);
    lastSample[i] = value;
    pose[tracks[i].channel] = value;
  }
  lastSampleTime = time;
}

std::span<const AnimationEvent> AnimationClip::EventsBetween(float after, float upTo) const {
  if (!(after < upTo)) return {};
  // An event at the lower time is left out and one at the upper time is in, so asking for 0 to 0.5
  // and then 0.5 to 1 gives an event at 0.5 once.
  return {std::ranges::upper_bound(events, after, {}, &AnimationEvent::time),
          std::ranges::upper_bound(events, upTo, {}, &AnimationEvent::time)};
}

void BlendPose(const AnimationChannels& channels, AnimationPose& pose, const AnimationPose& other, float weight) {
  for (size_t i = 0; i < pose.size(); ++i) {
    if (channels[i].kind != AnimationChannel::Kind::Rotation) {
      // An Active channel can become a fraction here, 1 toward 0 by 0.25 giving 0.75;
      // AnimationBinding switches the object on above 0.5.
      pose[i] = Math::LerpUnclamped(pose[i], other[i], weight);
      continue;
    }
    pose[i] = std::bit_cast<Vector4>(
        Quaternion::Lerp(std::bit_cast<Quaternion>(pose[i]), std::bit_cast<Quaternion>(other[i]), weight));
  }
}
