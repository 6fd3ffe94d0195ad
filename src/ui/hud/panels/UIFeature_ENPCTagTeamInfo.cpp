/*
 * Binds the arena's opponents to one large and several small panels as soon as the rule lists any.
 * In AI matches each fixed step then looks for the fighter on the field, and a change clears the
 * initialised flag so that the next step binds anew.
 */
#include "ui/hud/panels/UIFeature_ENPCTagTeamInfo.h"

#include "battle/actors/GameActor.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/RuleManager.h"
#include "ui/hud/buttons/UIElement_TagButton.h"

DEFINE_COMPONENT(UIFeature_ENPCTagTeamInfo)

void UIFeature_ENPCTagTeamInfo::Describe(Fields& f) { FIELDS(f, _currentActorInfo, _tagTeamInfo); }

void UIFeature_ENPCTagTeamInfo::OnFixedStep() {
  const auto arena = RuleManager::RunningRule().As<GameRule_Arena>();
  if (!arena || arena->Opponents().empty()) return;
  if (!_initialized) Bind(arena->Opponents());
  const auto parameter = arena->RuleParam().As<GameRuleParameter_Arena>();
  if (parameter && parameter->isAIpvp) FollowTags(arena->Opponents());
}

void UIFeature_ENPCTagTeamInfo::Bind(const Opponents& opponents) {
  // The first opponent stands in only until a fighter is known; a later bind keeps the one
  // FollowTags found.
  if (!_lastActivatedActor) _lastActivatedActor = opponents.front();
  // Surplus panels get no actor and hide: with three opponents and five panels, the last two.
  for (size_t i = 0; i < _tagTeamInfo.size(); ++i) _tagTeamInfo[i]->Init(i < opponents.size() ? opponents[i] : nullptr);
  _currentActorInfo->Init(_lastActivatedActor);
  _initialized = true;
}

void UIFeature_ENPCTagTeamInfo::FollowTags(const Opponents& opponents) {
  const auto fights = [](Ref<GameActor> actor) { return actor && !actor->IsDead() && actor->Object()->IsActiveSelf(); };
  const auto onField = std::ranges::find_if(opponents, fights);
  // The exchange stores the new fighter and compares the old one in a single step, so only a real
  // change causes a rebind.
  if (onField != opponents.end() && std::exchange(_lastActivatedActor, *onField) != *onField) _initialized = false;

  // Between two fighters the large panel still shows the last one, whose small panel therefore stays hidden.
  for (size_t i = 0; i < std::min(opponents.size(), _tagTeamInfo.size()); ++i)
    Qv::Utils::SafeActive(_tagTeamInfo[i], !fights(opponents[i]) && opponents[i] != _lastActivatedActor);
}
