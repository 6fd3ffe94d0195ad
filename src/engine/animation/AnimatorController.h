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
  /// The parameters' hashes in their order. A figure sets several parameters in every frame, and a search of these
  /// reads a line of memory where one of the parameters reads many.
  std::vector<int> parameterHashes;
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
  int FindParameter(int nameHash) const {
    const auto found = std::ranges::find(parameterHashes, nameHash);
    return found == parameterHashes.end() ? kNone : static_cast<int>(found - parameterHashes.begin());
  }
  void AddParameter(AnimatorParameter parameter) {
    parameterHashes.push_back(parameter.nameHash);
    parameters.push_back(std::move(parameter));
  }
};
