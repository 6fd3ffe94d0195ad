#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ptr.h"
#include "base/Vector.h"

/// One animated property, such as the rotation of "Head" or the alpha of a group.
struct AnimationChannel {
  enum class Kind { Rotation, Position, Offset, Scale, Active, Motion, Field };

  /// As it is written: "Head", "Hips.offset", "Title.CanvasGroup.alpha".
  std::string name;
  /// A descendant's name; empty for the animated object itself.
  std::string target;
  Kind kind = Kind::Rotation;
  std::string component;
  std::string field;
};
using AnimationChannels = std::vector<AnimationChannel>;

/// A value for each channel. Rotations are quaternions here, so that poses blend the short way round.
using AnimationPose = std::vector<Vector4>;

struct AnimationEvent {
  float time = 0;
  /// The method that is called on the animated object's components.
  std::string call;
  std::string argument;
};

/// Keyframes and events over time. Clips are immutable once loaded, and shared; only the last sample is kept.
struct AnimationClip {
  /// How a value arrives at a key from the key before.
  ENUM(Ease, Smooth, Linear, In, Out, Step);

  struct Key {
    float time = 0;
    /// Rotations are three angles here, so that a key can lie a whole turn from the last.
    Vector4 value;
    Ease ease = Ease::Smooth;
    Vector4 slope;
  };
  struct Track {
    int channel = 0;
    /// The channel's kind, kept here so that sampling reads the tracks alone.
    AnimationChannel::Kind kind = AnimationChannel::Kind::Rotation;
    /// In order of time; a part of the clip's `keys`.
    std::span<Key> keys;

    /// The turns at the first and the last key, as quaternions. A figure rests at an end for most of its frames, and
    /// many tracks never move, so these spare most conversions from angles.
    Vector4 firstTurn, lastTurn;
    /// What the track gives at every time when all its keys hold one value, as a quaternion for a rotation: a pose
    /// that sets every channel at every key leaves most of them standing.
    std::optional<Vector4> steady;
    /// The axes of a rotation whose angle is the same at every key, with the sine and the cosine of half of it, so that
    /// a bone that swings about one axis has only that angle's worked out at every sample.
    uint8_t fixedAxes = 0;
    Vector3 fixedSine, fixedCosine;

    Vector4 At(float time) const;
    /// A rotation track's value at the time, as a quaternion.
    Vector4 TurnAt(float time) const;
    /// Gives each key the slope that passes through it without overshooting its neighbours.
    void ComputeSlopes(bool loop);
    /// Sets `firstTurn`, `lastTurn` and `steady` from the keys.
    void ComputeEnds();
    /// The value of the track's channel in a pose: a quaternion for a rotation.
    Vector4 PoseValueAt(float time) const;

   private:
    /// As `Quaternion::Euler`, bit for bit.
    Vector4 TurnOf(Vector4 angles) const;
  };

  /// Holds the keys that the tracks point into. A clip is moved, never copied, so that they stay where they are.
  struct KeyStore {
    KeyStore() = default;
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;
    KeyStore(KeyStore&&) = default;
    KeyStore& operator=(KeyStore&&) = default;

    std::vector<Key> all;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  Ptr<AnimationChannels> channels;
  std::vector<Track> tracks;
  /// Every track's keys, one track after the other, so that sampling the clip reads them in order.
  KeyStore keys;
  /// In order of time.
  std::vector<AnimationEvent> events;
  /// The values of the tracks at the time of the last sample. Figures of one kind that appear together play their
  /// clips in step, so the next figure often asks for the same time.
  mutable std::vector<Vector4> lastSample;
  mutable float lastSampleTime = std::numeric_limits<float>::quiet_NaN();

  /// Loads a `<Clip>` document, once; null when there is none.
  static Ptr<AnimationClip> Load(std::string_view address);

  /// Overwrites the channels that the clip animates.
  void Sample(float time, AnimationPose& pose) const;
  /// The events after one time and up to another. Pass `kBeforeStart` to include those at 0.
  std::span<const AnimationEvent> EventsBetween(float after, float upTo) const;
  static constexpr float kBeforeStart = -1;
};

/// Moves `pose` toward `other` by a weight from 0 to 1.
void BlendPose(const AnimationChannels& channels, AnimationPose& pose, const AnimationPose& other, float weight);
