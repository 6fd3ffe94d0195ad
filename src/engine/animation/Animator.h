#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

/// What a layer is playing. During a cross-fade it is the state that is fading in.
struct AnimatorStateInfo {
  int nameHash = 0;
  /// 0 for a state without a tag.
  int tagHash = 0;
  /// Passes through the state so far. It keeps growing after a state that does not loop has ended.
  float normalizedTime = 0;
  /// Seconds for one pass.
  float length = 0;

  bool IsName(std::string_view name) const { return nameHash == AnimatorController::Hash(name); }
  bool IsTag(std::string_view tag) const { return tagHash == AnimatorController::Hash(tag); }
};

/// Plays a controller's states on its object's tree. However long a frame is, every event that it passes over fires,
/// in order; a state that has been left fires none. Deactivating the object resets states and parameters, while
/// disabling the component only freezes them.
class Animator : public Component {
  COMPONENT(Animator, Component)
  static constexpr bool kWakesFirst = true;
  ENUM(UpdateMode, Normal, UnscaledTime);

  /// A parameter, by name or by hash. One that the controller lacks is ignored and reads as 0.
  struct Id {
    constexpr Id(int hash) : hash(hash) {}
    constexpr Id(std::string_view name) : hash(AnimatorController::Hash(name)) {}
    constexpr Id(const char* name) : Id(std::string_view(name)) {}
    Id(const std::string& name) : Id(std::string_view(name)) {}
    int hash;
  };

  float speed = 1;
  UpdateMode updateMode = UpdateMode::Normal;
  /// Whether the clips' "self.motion" moves the object.
  bool applyRootMotion = false;

  static constexpr int StringToHash(std::string_view name) { return AnimatorController::Hash(name); }

  const Ptr<AnimatorController>& Controller() const { return _controller; }
  /// Puts the tree back at rest and starts over; null leaves it there.
  void SetController(Ptr<AnimatorController> controller);
  std::span<const AnimatorParameter> Parameters() const;
  int LayerCount() const { return _controller ? static_cast<int>(_controller->layers.size()) : 0; }

  // A value is converted to the parameter's own type.
  void SetFloat(Id parameter, float value);
  void SetInteger(Id parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetBool(Id parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(Id parameter) { SetFloat(parameter, 1); }
  void ResetTrigger(Id parameter) { SetFloat(parameter, 0); }
  float GetFloat(Id parameter) const;
  int GetInteger(Id parameter) const { return Math::ToInt(GetFloat(parameter)); }
  bool GetBool(Id parameter) const { return GetFloat(parameter) != 0; }

  /// All zeros for a layer that does not exist.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  /// `CurrentState(layer).tagHash`, without working out the rest: figures ask for it several times a frame.
  int CurrentTagHash(int layer = 0) const;
  /// Jumps to a state. Moving forward within the current one fires the events passed over. False for an unknown state.
  bool Play(Id state, int layer = 0, float normalizedTime = 0);
  bool CrossFade(Id state, float seconds, int layer = 0);
  /// Advances by hand and poses the tree.
  void Update(float seconds);
  /// Makes room for the lists that its first update fills as it binds to the tree, so that a figure made ahead and
  /// shown later allocates nothing then.
  void KeepLists();
  /// Asks for the memory that `Update` reads first. Animators lie far apart, and a drawn frame leaves none of them in
  /// the cache, so a walk over them fetches the next one's while this one runs.
  void Fetch() const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  struct Value {
    float number = 0;
    bool raised = false;
  };
  /// What a layer's last search for a due transition saw, when it found none.
  struct Quiet {
    int jumps = -1;
    uint32_t valueChanges = 0;
    /// The time at which the next transition may become due.
    float until = 0;
  };
  struct Playhead {
    int state = 0;
    float time = 0;
    /// Events at the very start of the clip have yet to fire.
    bool fresh = true;
  };
  /// Two neighbouring motions of a state and the weight of the second.
  struct Mix {
    const AnimatorController::Motion* first = nullptr;
    const AnimatorController::Motion* second = nullptr;
    float weight = 0;
  };
  /// What a layer shows in a pose: its motions, each at a time of its clip.
  struct Shown {
    Mix mix;
    float firstTime = 0, secondTime = 0;

    bool operator==(const Shown& other) const;
  };

  void Prepare();
  void Restart();
  int FindState(Id state, int layer) const;
  const State& StateOf(int layer) const { return _controller->layers[layer].states[_playheads[layer].state]; }
  Mix MixOf(const State& state) const;
  float LengthOf(const State& state) const;
  bool Holds(const AnimatorController::Condition& condition) const;
  const Transition* FindTransition(int layer) const;
  const Transition* FindTransitionIfChanged(int layer);
  void Enter(int layer, int state, float fadeSeconds);
  void AdvanceLayer(int layer, float seconds);
  void MovePlayhead(int layer, float time);
  void MoveRoot(const AnimationClip& clip, float from, float to);
  void Pose(float seconds);
  /// Notes what the pose is made of, and whether it is the one noted last.
  bool NoteShown();
  /// Works out the pose that was noted last.
  void Compose();

  Ptr<AnimatorController> _controller;
  AnimationBinding _binding;
  std::vector<Value> _values;
  std::vector<Playhead> _playheads;
  std::vector<Quiet> _quiet;
  /// Counts the changes of any parameter.
  uint32_t _valueChanges = 0;
  AnimationPose _pose;
  AnimationPose _otherPose;
  AnimationPose _fadeFrom;
  float _fadeLeft = 0;
  float _fadeSeconds = 0;
  /// Counts state changes, by which a walk over events notices that a handler has taken the animator elsewhere.
  int _jumps = 0;

  std::vector<Shown> _shown;
  /// The weight of `_fadeFrom` in the pose noted last, if it was fading.
  float _shownFade = 0;
  bool _shownFading = false;
  /// The controller whose motions the pose noted last plays, or null once the tree has been bound anew.
  const AnimatorController* _shownFor = nullptr;
  /// Whether every channel is a pose, which the tree keeps until something else changes one.
  bool _posesOnly = false;
};
