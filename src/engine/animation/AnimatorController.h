#pragma once

#include <cstdint>

#include "engine/animation/AnimationClip.h"

struct AnimatorParameter {
  ENUM(Type, Float, Int, Bool, Trigger);

  std::string name;
  int nameHash = 0;
  Type type = Type::Float;
};

/// The states of an animator, their clips and the ways between them. Immutable once loaded, and shared.
struct AnimatorController {
  static constexpr int kNone = -1;

  struct Condition {
    enum class Test {
      Set,
      Unset,
      /// Set since a transition last asked so, which is how a trigger is always tested.
      Raised,
      Above,
      Below,
      Equal,
    };
    int parameter = 0;
    Test test = Test::Set;
    float threshold = 0;
  };
  struct Transition {
    int state = 0;
    std::vector<Condition> conditions;
    /// The normalised time before which the transition is not taken.
    float earliest = 0;
    float fadeSeconds = 0;
  };
  struct Motion {
    Ptr<AnimationClip> clip;
    /// The section of the clip that is played.
    float from = 0;
    float to = 0;
    float speed = 1;
    /// The value of the state's blend parameter at which this motion plays alone.
    float threshold = 0;

    float Seconds() const { return (to - from) / speed; }
    float ClipTime(float phase) const { return phase >= 1 ? to : Math::Lerp(from, to, phase); }
  };
  struct State {
    std::string name;
    int nameHash = 0;
    int tagHash = 0;
    /// In order of threshold; none for a state that shows nothing.
    std::vector<Motion> motions;
    bool loop = false;
    /// Only the state's own transitions lead out of it.
    bool locked = false;
    int blendParameter = kNone;
    int speedParameter = kNone;
    /// Triggers that are forgotten while the state lasts.
    std::vector<int> drops;
    std::vector<Transition> transitions;
  };
  struct Layer {
    /// The first is the one to start in.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  std::string name;
  /// Made by `AddParameter`.
  std::vector<AnimatorParameter> parameters;
  std::vector<Layer> layers;
  Ptr<AnimationChannels> channels;

  /// Loads an `<Animator>` document, once; null when there is none.
  static Ptr<AnimatorController> Load(std::string_view address);

  /// The hash of a state, tag or parameter name; 0 for the empty one.
  static constexpr int Hash(std::string_view text) {
    uint32_t hash = 0;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u + 1;
    return static_cast<int>(hash);
  }
  /// A figure sets several parameters in every frame, so they are found by their hash in a table rather than by a
  /// walk over all of them.
  int FindParameter(int nameHash) const {
    if (_parameterSlots.empty()) return kNone;
    for (uint32_t slot = FirstSlot(nameHash);; slot = (slot + 1) & SlotMask()) {
      const int index = _parameterSlots[slot];
      if (index == kNone || parameters[index].nameHash == nameHash) return index;
    }
  }
  void AddParameter(AnimatorParameter parameter) {
    parameters.push_back(std::move(parameter));
    // At most half full, so that a search soon meets a free slot.
    _slotBits = 3;
    while ((size_t{1} << _slotBits) < parameters.size() * 2) ++_slotBits;
    _parameterSlots.assign(size_t{1} << _slotBits, kNone);
    for (int index = 0; index < std::ssize(parameters); ++index) {
      uint32_t slot = FirstSlot(parameters[index].nameHash);
      while (_parameterSlots[slot] != kNone) slot = (slot + 1) & SlotMask();
      _parameterSlots[slot] = index;
    }
  }

 private:
  uint32_t SlotMask() const { return (uint32_t{1} << _slotBits) - 1; }
  uint32_t FirstSlot(int nameHash) const { return (static_cast<uint32_t>(nameHash) * 2654435761u) >> (32 - _slotBits); }

  /// Indices of `parameters`, each in the first free slot on from where its hash points; `kNone` in the free ones.
  std::vector<int> _parameterSlots;
  int _slotBits = 0;
};
