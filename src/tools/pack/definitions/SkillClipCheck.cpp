/*
 * Checks that an animator can play a skill's motions and that their clips raise enough events for
 * the skill to take effect. For each motion it finds the animator parameter, enters the states
 * which that parameter starts from any state, and adds up the wanted events along the transitions.
 * The first motion that falls short gives the message.
 */
#include "tools/pack/definitions/SkillClipCheck.h"

#include <set>

#include "base/Format.h"
#include "engine/animation/AnimatorController.h"
#include "game/definitions/skills/SkillTableData.h"

namespace Pack {
namespace {

using State = AnimatorController::State;

int CountEvents(const State& state, std::string_view call) {
  int count = 0;
  for (const AnimatorController::Motion& motion : state.motions) {
    // A motion that begins at 0 asks from kBeforeStart, so that an event at the very start counts
    // too.
    const float after = motion.from > 0 ? motion.from : AnimationClip::kBeforeStart;
    count += std::ranges::count(motion.clip->EventsBetween(after, motion.to), call, &AnimationEvent::call);
  }
  return count;
}

/// Follows the animator from a state for as long as the action lasts. A state that repeats has events without end.
int CountEventsFrom(const AnimatorController::Layer& layer, int index, std::string_view call, std::set<int>& seen) {
  constexpr int kEndless = 1000;
  const State& state = layer.states.at(index);
  // The walk ends where the action does. The set also stops it on cycles and counts a state once
  // when two paths lead to it.
  if (state.tagHash != AnimatorController::Hash("Action") || !seen.insert(index).second) return 0;
  const bool repeats =
      state.loop || std::ranges::count(state.transitions, index, &AnimatorController::Transition::state) > 0;
  // One event in a repeating state counts as 1000, enough for a channel of 5 strikes; a repeating
  // state without events still counts 0.
  int count = CountEvents(state, call) * (repeats ? kEndless : 1);
  for (const auto& transition : state.transitions) count += CountEventsFrom(layer, transition.state, call, seen);
  return count;
}

int CountEventsOf(const AnimatorController& animator, int parameter, std::string_view call) {
  int count = 0;
  for (const AnimatorController::Layer& layer : animator.layers) {
    // Indices belong to one layer, so each layer starts with an empty set.
    std::set<int> seen;
    for (const auto& entry : layer.fromAnyState) {
      if (std::ranges::count(entry.conditions, parameter, &AnimatorController::Condition::parameter) > 0)
        count += CountEventsFrom(layer, entry.state, call, seen);
    }
  }
  return count;
}

}  // namespace

std::string FindSkillClipFault(const SkillTableData& skill, const AnimatorController& animator) {
  if (skill.aniParamName.empty()) return Format("{0} has no motion", skill.TId());
  const char* call = skill.skillType == eSkillType::ATTACK ? "HitEvent" : "SkillEvent";
  // An instant skill needs no event, so only the existence of its motion is checked. A channel of
  // 3 needs 3 events, any other skill 1.
  const int needed = skill.castType == eSkillCastType::INSTANT ? 0 : skill.isChanneling ? skill.channelingCount : 1;
  for (const std::string& motion : skill.aniParamName) {
    const int parameter = animator.FindParameter(AnimatorController::Hash(motion));
    if (parameter == AnimatorController::kNone)
      return Format("{0}: the animator {1} has no motion {2}", skill.TId(), animator.name, motion);
    if (const int found = CountEventsOf(animator, parameter, call); found < needed)
      return Format("{0} needs {1} {2}, but the clip of {3} in {4} has {5}", skill.TId(), needed, call, motion,
                    animator.name, found);
  }
  return {};
}

}  // namespace Pack
