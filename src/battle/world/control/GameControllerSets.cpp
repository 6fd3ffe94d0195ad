/*
 * Keeps the state behind the player's control of the squad and carries out the tag, which swaps
 * the steered character for another member, and the call of the striker. A tag first decides how
 * the steered character may leave, then moves control, places the newcomer and raises the events;
 * a leaver in the middle of a skill stays on as a tinted figure until a routine removes it. Update
 * has to run regularly for the cooldowns to fall. ResetControllerSet must come before
 * SetSquadList, which only appends.
 */
#include "battle/world/control/GameControllerSets.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "startup/OptionManager.h"

namespace {

constexpr float kAiHoldSeconds = 2;
// Keeps the divisor above zero however strong the modifiers are. At this floor the tag cooldown
// falls a hundred times as fast as normal.
constexpr float kLeastTagDivisor = 0.01f;
constexpr float kLongestLingerSeconds = 5;
constexpr Color kLingerTint{0.1f, 0.1f, 0.1f, 0.25f};
// Compared letter by letter with the item ids, so the mixed case has to stay as it is.
constexpr std::string_view kStrikerTonic = "Buff_STRIKERCOOlDOWN";

// Being in an action is not enough: the animation has to carry the action tag as well, and a dead
// character never counts.
bool PerformsSkill(Ref<GameActor_PC> actor) {
  return !actor->IsDead() && actor->IsActionNow(true) &&
         actor->GetFullCoveredAnimTagHash() == GameActor::AnimTagHash_Action;
}

// `successful` is false where a tag cuts the cast short, and true where the skill was left to run.
void EndCast(Ref<GameActor_PC> actor, bool successful) {
  if (actor->SkillCastInfo()) actor->SkillCastInfo()->Release(successful);
}

/// In these modes the whole squad is on the field, and a tag only changes whom the player watches.
bool IsSquadWatched() {
  const Ref<GameManager> game = GameManager::Instanced();
  return game && (game->RuleType() == eGameRuleType::IdleMode || game->RuleType() == eGameRuleType::ClanBattle);
}

// The buff item takes a share off the normal cooldown: with 60 seconds and a parameter of 0.2 the
// result is 60 - 60 * 0.2 = 48. Without a running rule there is no list of active items to ask
// for, and the normal value holds.
float StrikerCooltime() {
  const float seconds = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_STRIKER_NORMAL_COOLTIME_VALUE);
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (!rule) return seconds;
  for (const BuffItemState& item : OptionManager::Instance()->GetActiveBuffList(rule->GetGameRuleType())) {
    if (item.m_tid == kStrikerTonic)
      return seconds - seconds * GameTable_Item::Instance()->GetApplyBuffParameter(kStrikerTonic);
  }
  return seconds;
}

}  // namespace

void GameControllerSets::ResetControllerSet() {
  _squadList.clear();
  _squadTagCooltime = 0;
  // Sets the time left and the start value together, so the ratio is measured against this first
  // cooldown and not against one from the last battle.
  SetFriendActorCoolTime(GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_STRIKER_FIRST_COOLTIME_VALUE));
  _friendActor = nullptr;
  SetControlEnabled(true);
  SetAIEnabled(true);
  ShowUI_Auto = ShowUI_CharInfo = ShowUI_SkillLayout = ShowUI_DashLayout = ShowUI_ControlPanel = true;
}

// Only the tag cooldown is scaled by the squad's modifiers; the striker's falls in plain time.
// Neither is clamped, so both go on below zero.
void GameControllerSets::Update(float fDelta) {
  _squadTagCooltime -= fDelta / TagCooltimeDivisor();
  _friendActorCoolTime -= fDelta;
}

// Above 1 the cooldown lasts longer, below 1 it is shorter: modifiers that add up to -0.5 give a
// divisor of 0.5, and a cooldown of 4 seconds is over after 2. The steered character adds its
// total ability value, and every member of the squad, itself included if listed, adds its original
// stat.
float GameControllerSets::TagCooltimeDivisor() const {
  if (!_controlTarget) return 1;
  float change = _controlTarget->ActorDatas()->GetTotalAbilParamValue(eAbilParameter::COOLTIME_RATE_MODIFY_TAG);
  for (const auto& member : _squadList) {
    if (member->pcActor)
      change += member->pcActor->ActorDatas()->GetOriginalStat(eActorStatParam::COOLTIME_RATE_MODIFY_TAG);
  }
  return std::max(1 + change, kLeastTagDivisor);
}

void GameControllerSets::SetControlTarget(Ref<GameActor_PC> pActor) {
  // Setting the same character again raises no event and does not subscribe twice.
  if (pActor == _controlTarget) return;
  const Ref<GameActor_PC> previous = std::exchange(_controlTarget, pActor);
  if (previous) previous->onDestroy.RemoveAll(this);
  if (pActor) pActor->onDestroy.Add(this, &GameControllerSets::OnActorDestroy);
  onChangeControlTarget(previous);
}

// Clears the target without raising onChangeControlTarget. Until another one is set, tags and
// striker calls are refused.
void GameControllerSets::OnActorDestroy(Ref<Qv::QvEntity>) { _controlTarget = nullptr; }

// The target is stored even if there is no controller or camera yet; only the snap is left out.
void GameControllerSets::SetFocusTarget(Ref<SceneObject> pTarget) {
  _focusTarget = pTarget;
  const Ref<GameController> controller = GameController::Instanced();
  if (controller && controller->GameCameraRoot()) controller->GameCameraRoot()->SetCameraPositionToTarget();
}

void GameControllerSets::SetControlEnabled(bool enabled) {
  _controlEnabled = enabled;
  // Movement already given to the character would otherwise outlast the player's control.
  if (!enabled && _controlTarget) _controlTarget->ResetExternalMovement();
}

// The hold counts the running time of the rule: at 1.5 seconds the answer is false even if the AI
// was enabled. Without a running rule there is no hold.
bool GameControllerSets::AIEnabled() const {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return _aiEnabled && !(rule && rule->RuleRunningTime() < kAiHoldSeconds);
}

void GameControllerSets::SetAIEnabled(bool enabled) {
  _aiEnabled = enabled;
  // Listeners get the value as set, which can be true while AIEnabled() still answers false during
  // the hold.
  EventManager::GlobalTrigger.onChangedActorAIState(enabled);
}

// The squad

void GameControllerSets::SetSquadList(const std::vector<Ref<GameActor_PC>>& vList) {
  for (const Ref<GameActor_PC> actor : vList)
    _squadList.push_back(New<ControlSqaudActorState>(ControlSqaudActorState{.pcActor = actor}));
  onChangeSquadList();
}

Ptr<ControlSqaudActorState> GameControllerSets::GetSquadState(Ref<GameActor_PC> pPC) const {
  const auto member = std::ranges::find_if(_squadList, [&](const auto& each) { return each->pcActor == pPC; });
  return member == _squadList.end() ? nullptr : *member;
}

// For a character outside the squad the state is null and is not found, so the index equals the
// size of the list and the range check below refuses it.
bool GameControllerSets::SwapSquadActor(Ref<GameActor_PC> pPCActor, bool bForce) {
  const auto member = std::ranges::find(_squadList, GetSquadState(pPCActor));
  return SwapSquadActor(static_cast<int>(member - _squadList.begin()), bForce);
}

bool GameControllerSets::SwapSquadActor(int nIndex, bool bForce) {
  if (!bForce && _squadTagCooltime > 0) return false;
  // Decided before anything changes, because the answer depends on the present control target and
  // its cast. A missing control target counts as refused, so the leaver below is never null.
  const Exit exit = ExitOfControlTarget();
  if (exit == Exit::Refused || nIndex < 0 || nIndex >= std::ssize(_squadList)) return false;
  const Ref<GameActor_PC> leaver = _controlTarget;
  const Ref<GameActor_PC> newcomer = _squadList[nIndex]->pcActor;
  if (!newcomer || newcomer == leaver || newcomer->IsDead()) return false;

  leaver->SetIsInvincible(true);
  if (exit == Exit::AtOnce) {
    EndCast(leaver, false);
    leaver->Object()->SetActive(false);
  }
  SetControlTarget(newcomer);
  newcomer->SetIsInvincible(false);
  newcomer->Object()->SetActive(true);
  // Only a forced tag leaves this mark on the leaver, and only if it belongs to the squad.
  if (const auto member = GetSquadState(leaver); member && bForce) member->autoSwaped = true;
  BringIn(newcomer, leaver);
  if (exit == Exit::AfterItsSkill) EndCast(newcomer, true);

  GameTable_SFX::PlaySound(newcomer->TagSfx(), newcomer->Position());
  GameTable_SFX::PlaySound("SFX_GamePlay_Tag_Btn");
  leaver->CheckLimitConditionToRegist(nullptr, leaver, eTriggerType::OnTag, 0, nullptr);
  newcomer->CheckLimitConditionToRegist(nullptr, nullptr, eTriggerType::OnTag, 0, nullptr);
  onChangeSquadList();
  onSquadTag();
  // The leaver is still active in this case, and control has already passed on, so the routine
  // finds it steered again only if another tag brings it back.
  if (exit == Exit::AfterItsSkill) leaver->StartRoutine(ReleaseCharLater(leaver));
  return true;
}

// Asks the same questions as an unforced swap, for any member instead of a given one. At least one
// other living member has to be there.
bool GameControllerSets::CanTag() const {
  if (_squadTagCooltime > 0 || ExitOfControlTarget() == Exit::Refused) return false;
  return std::ranges::any_of(_squadList, [this](const Ptr<ControlSqaudActorState>& member) {
    return member->pcActor && member->pcActor != _controlTarget && !member->pcActor->IsDead();
  });
}

GameControllerSets::Exit GameControllerSets::ExitOfControlTarget() const {
  if (!_controlTarget || _controlTarget->SubActionInfo().IsHostile()) return Exit::Refused;
  const Ptr<GameActorSkillCastInfo>& cast = _controlTarget->SkillCastInfo();
  // In the arena nobody lingers: the exit is either immediate or refused, the latter only while a
  // living character's cast still waits for its skill event.
  if (RuleManager::IsRunning(eGameRuleType::Arena))
    return !_controlTarget->IsDead() && cast && cast->WaitForSkillEvent() ? Exit::Refused : Exit::AtOnce;
  if (!PerformsSkill(_controlTarget)) return Exit::AtOnce;

  const Ptr<GameActorSkillInfo> skill = cast ? cast->LastUsedActiveSkill() : nullptr;
  // Ultimate and counter skills may not be left halfway. Any other action, even without a known
  // skill, lets the leaver finish on its own.
  const bool mustFinish =
      skill && (skill == _controlTarget->GetUltimateSkill() || skill == _controlTarget->GetCounterSkill());
  return mustFinish ? Exit::Refused : Exit::AfterItsSkill;
}

void GameControllerSets::BringIn(Ref<GameActor_PC> newcomer, Ref<GameActor_PC> leaver) {
  newcomer->SetRotation(leaver->Object()->EulerAngles());
  // The newcomer is on the field already, so it keeps its position, and no tag cooldown starts.
  if (IsSquadWatched()) return SetFocusTarget(newcomer->Object());

  // Has to come before the focus is set, which snaps the camera to where the newcomer stands at
  // that moment.
  newcomer->SetPosition(leaver->Position());
  newcomer->ResetExternalMovement();
  SetFocusTarget(newcomer->Object());
  newcomer->CreateTagParticleOnActor();
  newcomer->SetChainLeastTime(0);
  newcomer->PlayDistortion_Spawn();
  // The full value is stored; the modifiers act later, as Update counts it down. A forced tag
  // starts it anew as well.
  _squadTagCooltime = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_TAG_COOLTIME_VALUE);
  ObjectManager::Instance()->CreateChangeSquardEffect(newcomer);
}

// Lets the leaver finish its skill, for five seconds at most, and then takes it off the field.
Routine GameControllerSets::ReleaseCharLater(Ref<GameActor_PC> leaver) {
  // A forced tag may bring it back while it lingers, and then it has to stay.
  const auto isBack = [leaver] { return GameController::Sets().ControlTarget() == leaver; };
  leaver->MaterialSetColor("_Color", kLingerTint, {}, {});
  float secondsLeft = kLongestLingerSeconds;
  do {
    co_await NextFrame();
    secondsLeft -= Time::Delta();
  } while (PerformsSkill(leaver) && secondsLeft > 0 && !isBack());

  // Done before the check, since a character that came back needs its normal colour too.
  leaver->MaterialSetColor("_Color", Color::White(), {}, {});
  if (isBack()) co_return;
  EndCast(leaver, true);
  leaver->Object()->SetActive(false);
}

// The striker

void GameControllerSets::SetFriendActor(Ref<GameActor_PC> pActor) {
  // An empty actor just removes the striker. A real one is made a bystander: it cannot be hurt or
  // targeted, does not act by itself, and has no navigation, collision or gravity to move it.
  _friendActor = pActor;
  if (!pActor) return;
  pActor->SetIsInvincible(true);
  pActor->SetAIEnabled(false);
  pActor->SetIsCognitableTarget(false);
  Qv::Utils::SafeEnable(pActor->NavAgent(), false);
  Qv::Utils::SafeEnable(pActor->ActorCollider(), false);
  if (const Ref<RigidBody> body = pActor->ActorRigidBody()) body->useGravity = false;
}

// Runs from 1 down to 0 and then below: 45 of 60 seconds left give 0.75, and 3 seconds past the
// end give -0.05. A start value of zero yields 0 instead of a division by zero.
float GameControllerSets::FriendActorCoolTimeRatio() const {
  return _friendActorCoolTime_StartValue > 0 ? _friendActorCoolTime / _friendActorCoolTime_StartValue : 0;
}

// A striker whose object is still active is refused, so one sequence can't start on top of
// another. The cooldown starts with the call, not when the skills end.
bool GameControllerSets::CallFriendStriker() {
  if (_friendActorCoolTime > 0 || !_friendActor || _friendActor->Object()->IsActiveInHierarchy()) return false;
  if (!_controlTarget || _controlTarget->IsDead()) return false;
  SetFriendActorCoolTime(StrikerCooltime());
  _friendActor->StartStrikerSkillSequence();
  return true;
}
