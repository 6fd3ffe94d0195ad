/*
 * Runs the top bar of an arena duel by polling and by one event. Each frame copies names and
 * summed hit points from the running arena rule, and each fixed step derives the time left; both
 * do nothing under another rule. Ultimate casts arrive through the combat trigger, subscribed only
 * between OnEnable and OnDisable, and take a cut-in from the caster's side. A cut-in's active
 * state doubles as its busy flag: Set raises it and the end of the tween clears it.
 */
#include "ui/hud/panels/UIElement_PVPState.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/control/GameController.h"
#include "engine/ui/UI.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_PvPUltimateSkillCast)
DEFINE_COMPONENT(UIElement_PVPState)

namespace {

constexpr float kShownTimeTolerance = 0.00001f;

Ref<GameRule_Arena> RunningArena() { return RuleManager::RunningRule().As<GameRule_Arena>(); }

}  // namespace

void UIElement_PvPUltimateSkillCast::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _tagImage, _skillName, _tween);
}

void UIElement_PvPUltimateSkillCast::OnWake() {
  // Hiding the object is also what frees this cut-in for the next cast.
  _tween->OnEndCallback.Add(this, [this] { Object()->SetActive(false); });
}

void UIElement_PvPUltimateSkillCast::Set(const Ptr<ActorTableData>& pCharacter, const Ptr<SkillTableData>& pSkill) {
  ShowSprite(_tagImage, pCharacter ? SpriteOf(pCharacter->illustData) : nullptr);
  SafeSetText(_skillName, pSkill ? Localised(pSkill->nameTid) : std::string());
  Object()->SetActive(true);
  _tween->Play();
}

void UIElement_PVPState::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _gameTime, _myTeamName, _opTeamName);
  OPTIONAL_FIELDS(f, _myTeamHPValue, _opTeamHPValue, _myTeamHPSlider, _opTeamHPSlider, _myTeamCast, _oppoTeamCast);
}

// Null entries add to neither sum. Two actors with a maximum of 1000 each, one at 600 and one at
// -50, give "600 / 2000" and a fill of 0.3; without the clamp at 0 the second would eat into the
// first one's share.
void UIElement_PVPState::UpdateTeamState(const std::vector<Ref<GameActor>>& actors, Ref<Text> value, Ref<Image> fill) {
  if (!value && !fill) return;
  float most = 0, left = 0;
  for (const Ref<GameActor> actor : actors) {
    if (!actor) continue;
    most += actor->GetStat_MaxHP();
    left += std::max(actor->GetStat_CurHP(), 0.f);
  }
  SafeSetText(value, Format("{0} / {1}", static_cast<int>(left), static_cast<int>(most)));
  if (fill) fill->SetFillAmount(most > 0 ? left / most : 0);
}

void UIElement_PVPState::OnEnable() {
  EventManager::CombatTrigger.onActorUltimateCasted.Add(this, &UIElement_PVPState::OnUltimateSkillCasted);
  // A cut-in left active from an earlier showing would count as busy, so all are hidden on
  // enabling.
  HideCasts();
}

void UIElement_PVPState::OnDisable() { EventManager::CombatTrigger.onActorUltimateCasted.RemoveAll(this); }

void UIElement_PVPState::HideCasts() {
  for (const auto* side : {&_myTeamCast, &_oppoTeamCast}) {
    for (const Ref<UIElement_PvPUltimateSkillCast> cast : *side) {
      if (cast) cast->Object()->SetActive(false);
    }
  }
}

void UIElement_PVPState::OnFrame() {
  const Ref<GameRule_Arena> arena = RunningArena();
  if (!arena) return;
  SafeSetText(_myTeamName, arena->MyName());
  SafeSetText(_opTeamName, arena->OpponentName());
  UpdateTeamState(arena->MyActors(), _myTeamHPValue, _myTeamHPSlider);
  UpdateTeamState(arena->Opponents(), _opTeamHPValue, _opTeamHPSlider);
}

void UIElement_PVPState::OnFixedStep() {
  const Ref<GameRule_Arena> arena = RunningArena();
  if (!arena) return;
  // A negative total means the limit has not been read yet, so the table is asked on the first
  // step under an arena rule. A limit of 180 with 30.5 already run leaves 149.5.
  if (_fTotalTime < 0) _fTotalTime = static_cast<float>(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_LIMIT_TIME));
  curTime = _fTotalTime - arena->statistics_RuleRunningTime;
  // While the rule's clock stands still the text is not built again.
  if (std::abs(curTime - lastTime) <= kShownTimeTolerance) return;
  SafeSetText(_gameTime, Qv::UIUtils::GetTimeLeftStr(curTime));
  lastTime = curTime;
}

void UIElement_PVPState::OnUltimateSkillCasted(Ref<GameActor> pActor, Ptr<SkillTableData> pSkill) {
  if (!pActor) return;
  const Ptr<ActorTableData> row = pActor->GetTableData();
  if (!row.As<ActorTableData_PC>()) return;
  // Sides are judged relative to the actor under control, not by the arena's lists.
  const bool opponent = pActor->IsEnemyActor(GameController::Sets().ControlTarget());
  for (const Ref<UIElement_PvPUltimateSkillCast> cast : opponent ? _oppoTeamCast : _myTeamCast) {
    // The first idle cut-in takes the cast. When all of that side are playing, the cast goes
    // unshown and none is interrupted.
    if (!cast || cast->Object()->IsActiveInHierarchy()) continue;
    cast->Set(row, pSkill);
    return;
  }
}
