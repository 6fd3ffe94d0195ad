#pragma once

#include "base/Fields.h"
#include "engine/animation/AnimationClip.h"

class Component;
class SceneObject;

/// Ties channels to the objects and fields of one tree. A channel whose target the tree lacks is left out, so one clip
/// serves figures with and without a cape.
class AnimationBinding {
 public:
  /// Takes the tree's present values as its rest pose.
  void Bind(Ref<SceneObject> root, Ptr<AnimationChannels> channels);
  bool IsBoundTo(const Ptr<AnimationChannels>& channels) const { return _channels == channels; }
  /// Makes room for binding to so many channels.
  void Reserve(size_t channels) {
    _targets.reserve(channels);
    _rest.reserve(channels);
  }

  const AnimationPose& RestPose() const { return _rest; }
  void Apply(const AnimationPose& pose) const;
  /// Whether nothing but an animation has changed a pose since the last `Apply`, which then still holds for every pose
  /// channel.
  bool IsHeld() const;
  /// Asks for the memory that `RestPose` and `Apply` read first.
  void Fetch() const {
    __builtin_prefetch(_rest.data());
    __builtin_prefetch(_targets.data());
  }
  /// Calls the event's method on the root's components or, when none has it, on the nearest ancestor's that do.
  void Raise(const AnimationEvent& event) const;

 private:
  /// What posing reads of each channel in every frame, side by side.
  struct Target {
    /// Most channels of a figure stand still in most frames. What a pose channel was set to last lets it go untouched
    /// while no one else has changed a pose since; a value that was never set compares unequal.
    mutable Vector4 applied;
    Ref<SceneObject> object;
    Vector3 restPosition;
    AnimationChannel::Kind kind = AnimationChannel::Kind::Rotation;
    /// Where the object lay when it was bound, only to ask for its memory ahead of posing it: a drawn frame leaves no
    /// bone in the cache, and a figure's bones lie far apart.
    const void* place = nullptr;
  };
  /// The animated field of a field channel.
  struct FieldTarget {
    Ref<Component> component;
    Field field;
  };

  void ApplyFrom(size_t first, const AnimationPose& pose, bool posesHeld, uint32_t id) const;
  /// Sets one channel's value on its target, as the binding `id` that is posing it.
  void ApplyChannel(size_t i, Vector4 value, uint32_t id) const;

  Ref<SceneObject> _root;
  Ptr<AnimationChannels> _channels;
  std::vector<Target> _targets;
  /// Beside the targets, and empty unless a channel animates a field.
  std::vector<FieldTarget> _fields;
  AnimationPose _rest;
  mutable uint32_t _takeoversSeen = 0;
  /// Different for every binding made, so the objects know which one posed them.
  uint32_t _id = 0;
};
