/*
 * Runs a squad character on top of the base actor: it dresses the character from its record,
 * counts its timers down and opens chain windows after casts. Two coroutines drive it, the short
 * run toward a target in manual play and the friend striker's appearance. The ultimate's gauge is
 * kept as the remaining cooldown of its slot, so the stamina methods read and write that slot. The
 * casting overrides let the base act first and build on its answer. While a run is under way it
 * counts as an action, and a flag lifts that just for the run's own attack.
 */
#include "battle/actors/GameActor_PC.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/effects/DistortionPlaneBillboard.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "player/records/ActorRecords.h"
#include "player/records/ItemRecords.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(GameActor_PC)

namespace {

/// How long a touch of the stick counts as manual control.
constexpr float kManualControlSeconds = 0.5f;
/// The pause between the steps of the striker's appearance.
constexpr float kStrikerBeatSeconds = 0.25f;

// Position and rotation are reset to the parent's origin while the effect keeps its own scale. A
// missing effect is ignored, so callers can pass a factory's result straight in.
void Attach(Ref<ParticleSystem> effect, Ref<SceneObject> parent) {
  if (!effect) return;
  effect->Object()->SetParent(parent, false);
  effect->Object()->SetLocalPose({}, Quaternion::Identity(), effect->Object()->LocalScale());
}

}  // namespace

// A handle left over from before would still count as an action in IsActionNow, so the character
// starts without a run and without the dash state.
void GameActor_PC::OnEnable() {
  Base::OnEnable();
  ReleaseApproachProcess();
}

void GameActor_PC::OnSetActorData() {
  const Ptr<PCActorListData> listing = GameTable_PCActorList::Instance()->FindDataByActorTid(GetTableData()->TId());
  if (listing && listing->tagSFX) {
    tagSfx = listing->tagSFX;
    tagSfx->Precache();
  }

  const Ptr<PCActorData> data = _actorData.As<PCActorData>();
  if (const Ptr<ServerData_Actor> record = data ? data->ServerData() : nullptr) {
    // Outside network play the room stays null and no dummy is registered. The number drawn here
    // later decides the character's place behind the leader in FollowIndex.
    const auto room = RuleManager::IsNetworkPlay() ? PhotonObjectManager::Instanced() : nullptr;
    if (room && record->uniqueID < 1) _nRaidDummyPlayerNum = room->AddRaidDummyPlayerChar(this);
    // Both values count from 1 and the effects from 0, so a trans of 2 asks for effect 1. A trans
    // above 0 takes precedence over the grade.
    Attach(record->trans > 0 ? GameDefine::CreateActorEffectByTrans(record->trans - 1)
                             : GameDefine::CreateActorEffectByGrade(record->grade - 1),
           Object());
    if (listing && WearsOwnWeapon(*data)) LightWeapons(listing->isUseLongWpn);
  }

  if (!_navAgent) return;
  _navAgent->avoidancePriority =
      IsPinned() ? GameDefine::ACTOR_AGENT_PRIORITY_FIXED : GameDefine::ACTOR_AGENT_PRIORITY_PC;
  // The radius is only ever widened, and a pinned character keeps the one it has.
  if (!IsPinned()) _navAgent->radius = std::max(_navAgent->radius, GameDefine::ACTOR_PC_NAVMESH_RADIUS_MIN);
}

bool GameActor_PC::WearsOwnWeapon(const PCActorData& data) const {
  // Equipment slot 0 is the weapon. An empty slot, an empty id or an item the table does not know
  // all count as not wearing it.
  const Ptr<ServerData_Item_Equip> weapon = data.GetEquipmentItem(0);
  if (!weapon || weapon->tId.empty()) return false;
  const auto item =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, weapon->tId).As<GameItemData_Equipment>();
  return item && GetTableData()->CheckEqual(item->exclusive);
}

void GameActor_PC::LightWeapons(bool isLong) {
  // Not every model has a right-hand pivot, so the general weapon pivot stands in for it. Either
  // hand may still be missing, which the loop checks.
  const Ref<SceneObject> right = FindDummyObject(GameDefine::ACTOR_PIVOT_WPN_R);
  for (const Ref<SceneObject> hand :
       {right ? right : FindDummyObject(GameDefine::ACTOR_PIVOT_WPN), FindDummyObject(GameDefine::ACTOR_PIVOT_WPN_L)}) {
    if (hand) Attach(GameDefine::CreateActorEquipedExclusiveWeapon(isLong), hand);
  }
}

void GameActor_PC::Tick(float fDelta) {
  Base::Tick(fDelta);
  if (IsProcessedElsewhere()) return;
  // Keeps the ready sound armed while the gauge is far from full.
  if (const Ptr<GameActorSkillInfo> ultimate = GetUltimateSkill()) ultimate->SetNewCoolTime(ultimate->leastTime);
  // These timers run down nowhere else in this class, so a new one has to join the list or its
  // window never closes.
  for (float* timer : {&_chainLeastTime, &_manualControlled, &_proc_ApproachCooltime, &_autoTargetAvoidDirSec})
    CountDown(*timer, fDelta);
}

bool GameActor_PC::MineToProcessOnNetworkPlay() {
  if (!_mNetworkView || !RuleManager::IsNetworkPlay()) return false;
  // A dummy, or a character whose owner has left, has no client of its own, so the master client
  // takes it over. Otherwise the view's owner processes it.
  const bool hasNoPlayer = IsRaidDummyPlayer() || _bIsOwnerDisconnected;
  return hasNoPlayer ? _mNetworkView->Client().IsMasterClient() : _mNetworkView->IsMine();
}

bool GameActor_PC::IsActionNow(bool bCheckWaitTransition) {
  return Base::IsActionNow(bCheckWaitTransition) || (_proc_Approach && !_isApproachLookingForBlow);
}

float GameActor_PC::GetMoveSpeed() {
  const float speed = Base::GetMoveSpeed();
  if (!(_frontEnpcCollideAngleAbs > -0.5f)) return speed;
  // At angle 0 headOn is 1 and so is the sine, which leaves speed times the ratio. At the maximum
  // angle both are 0 and the speed is untouched. Halfway the sine is about 0.71, so most of the
  // slowdown is already felt.
  const float headOn = 1 - _frontEnpcCollideAngleAbs / GameDefine::ACTOR_PC_FRONT_ENPC_RESIST_MAX_ANGLE;
  return speed *
         (1 - std::sin(headOn * Math::kPi / 2) * (1 - GameDefine::ACTOR_PC_FRONT_ENPC_RESIST_SPEED_DOWN_MAX_RATIO));
}

void GameActor_PC::SetExternalMove(Vector3 vDir) {
  Base::SetExternalMove(vDir);
  // Each call restarts the half second, even one with a zero vector.
  _manualControlled = kManualControlSeconds;
}

void GameActor_PC::OnDamageEvent(float fDamage, bool bIsCritical, bool bIsPureDamage, Ref<GameActor> pAttacker) {
  Base::OnDamageEvent(fDamage, bIsCritical, bIsPureDamage, pAttacker);
  const Ref<GameController> controller = GameController::Instanced();
  // Life steal comes this way too, as a heal by the character itself.
  if (!controller || !pAttacker || !(fDamage > 0)) return;
  const eActorType::e source = pAttacker->GetCreatedActorType();
  // An ordinary light enemy raises the alert only while its cast has a marker; a hit by another
  // character raises it regardless.
  const bool isHeavyBlow = pAttacker->IsBossENPC() || pAttacker->GetTableData()->bodyType == eActorBodyType::Heavy ||
                           pAttacker->SkillCastInfo()->skillRangeView;
  if (source == eActorType::PC || (source == eActorType::ENPC && isHeavyBlow)) controller->ShowHitAlert();
}

Color GameActor_PC::GetHitEmissionColor() const { return GameDefine::GAME_HITEMISSION_EFFECT_PC_COLOR; }

void GameActor_PC::PlayDistortion_Counter() {
  if (_distPlane) _distPlane->PlayCounterAttack();
}

void GameActor_PC::PlayDistortion_Spawn() {
  if (_distPlane) _distPlane->PlaySpawn();
}

void GameActor_PC::CreateTagParticleOnActor() {
  if (const Ref<ParticleSystem> effect = GameController::CreateEffectTag()) effect->Object()->SetPosition(Position());
}

float GameActor_PC::Stamina_Ratio() {
  const Ptr<GameActorSkillInfo> ultimate = GetUltimateSkill();
  if (!ultimate) return std::numeric_limits<float>::max();
  // With a cooldown of 20 and 5 seconds left the share is 0.25, and 0 means ready. A cooldown of 0
  // counts as ready and avoids the division.
  const float coolTime = GetSkillValue(ultimate->tableData)->coolTime;
  return coolTime > 0 ? ultimate->leastTime / coolTime : 0;
}

float GameActor_PC::Stamina_Current() {
  return GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_MAX_VALUE) * Stamina_Ratio();
}

void GameActor_PC::AddStamina(float fValue) {
  const Ptr<GameActorSkillInfo> ultimate = GetUltimateSkill();
  if (!ultimate) return;
  // Points become seconds of cooldown: with a gauge maximum of 100 and a cooldown of 20, adding 25
  // points takes off 5 seconds.
  const float share = fValue / GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_MAX_VALUE);
  ultimate->SetNewCoolTime(ultimate->leastTime - share * GetSkillValue(ultimate->tableData)->coolTime);
}

// The values follow the character's level of the skill, so cooldowns and markers that ask here
// follow it too.
Ptr<SkillValueData> GameActor_PC::GetSkillValue(const Ptr<SkillTableData>& pTableData) {
  const Ptr<PCActorData> data = _actorData.As<PCActorData>();
  return data ? pTableData->GetSkillValue(data->GetSkillLevel(pTableData)) : Base::GetSkillValue(pTableData);
}

bool GameActor_PC::IsActiveSkill(const Ptr<SkillTableData>& skill, std::string_view tid) const {
  const Ptr<GameActorSkillInfo> slot = GetActiveSkillInfo(tid);
  return slot && slot->tableData == skill;
}

Ptr<SkillTableData> GameActor_PC::GetCheckOverrideSkillData(const Ptr<SkillTableData>& pSkillData,
                                                            bool bIsActiveSkill) {
  // Only the skill data is swapped. CastSkill still charges the slot that was pressed, with the
  // cooldown of the skill that replaced it.
  const bool isChainOpen = bIsActiveSkill && _skill_Chain && _chainLeastTime > 0;
  return isChainOpen && IsActiveSkill(pSkillData, _skill_Chain->chainTableData->chainTarget) ? _skill_Chain->tableData
                                                                                             : pSkillData;
}

void GameActor_PC::OnSkillCasted(const Ptr<SkillTableData>& pSkillData, bool bIsActiveSkill) {
  // Any cast ends the wide search, default attacks included, so this stands before the check for
  // active skills.
  _manualTargeting = false;
  if (!bIsActiveSkill) return;
  if (const auto member = GameController::Sets().GetSquadState(this)) ++member->skillUseCnt;
  if (_skill_Chain && IsActiveSkill(pSkillData, _skill_Chain->chainTableData->chainCondition))
    _chainLeastTime = _skill_Chain->chainTableData->chainTime;
}

bool GameActor_PC::CastDragSkill(Vector3 vViewVec) {
  if (!Base::CastDragSkill(vViewVec)) return false;
  // Without this pause the next attack attempt could run the character straight back to what it
  // dashed away from.
  _proc_ApproachCooltime = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_APROACH_COOLTIME);
  AutoTargetAvoidStart(-vViewVec);
  return true;
}

bool GameActor_PC::IsAutomatic() { return OptionManager::State()->GameAutomatic() != eAutoPlayState::Manual; }

bool GameActor_PC::CheckDistanceAndCastAttack(Ref<GameActor> pTarget, float fDistance) {
  if (Base::CheckDistanceAndCastAttack(pTarget, fDistance)) return true;
  if (IsAutomatic() || !pTarget || _proc_Approach || _proc_ApproachCooltime > 0) return false;
  // The run serves the opening blow of the combo, and only when that blow is ready on arrival.
  if (_currentDefAtkIndex != 0 || _skills_DefAtk.empty() || _skills_DefAtk.front()->leastTime > 0) return false;
  const float distance = DistanceTo(pTarget);
  if (distance > GameDefine::GAME_APPROACH_DISTANCE || distance <= GameDefine::GAME_APPROACH_STOPRANGE) return false;
  // The run sets positions directly and finds no path, so nothing may block the straight line.
  if (Navigation::Raycast(Position(), pTarget->Position())) return false;

  EventManager::CombatTrigger.onActorApproachStart(this);
  _proc_Approach = StartRoutine(Approach(pTarget));
  return true;
}

Routine GameActor_PC::Approach(Ref<GameActor> target) {
  // At this speed the longest accepted distance is covered within the allowed time if the target
  // stands still.
  constexpr float kSpeed = GameDefine::GAME_APPROACH_DISTANCE / GameDefine::GAME_APPROACH_TIME;
  SetAnimState(ANIMSTATE_DASH, 1, false);
  for (float left = GameDefine::GAME_APPROACH_TIME; left > 0;) {
    // The base version is asked because the override reports this very run as an action and would
    // end it.
    if (Base::IsActionNow(true) || IsDead() || !target || target->IsDead()) break;
    const float delta = Qv::TimeUtils::GameTime(), distance = DistanceTo(target);
    left -= delta;
    const Vector3 direction = DirectionTo(target);
    Object()->SetForward(direction);

    // The attack check asks IsActionNow, which the run would otherwise block. The flag must be
    // down again before the coroutine yields, or others would take the running character for idle.
    _isApproachLookingForBlow = true;
    const bool hasStruck = Base::CheckDistanceAndCastAttack(target, distance);
    _isApproachLookingForBlow = false;
    if (hasStruck) break;
    // The cap keeps a long frame from overshooting: with 0.3 left to the stop range and a step of
    // 0.5, the character moves 0.3.
    Object()->SetPosition(Position() +
                          direction * std::min(delta * kSpeed, distance - GameDefine::GAME_APPROACH_STOPRANGE));
    co_await EndOfFrame();
  }
  // Every break leads here. A stop from outside does not, which is why ReleaseApproachProcess
  // clears the state as well.
  SetAnimState(ANIMSTATE_DASH, 0, false);
}

void GameActor_PC::ReleaseApproachProcess() {
  Qv::Utils::SafeStopCorutine(this, _proc_Approach);
  SetAnimState(ANIMSTATE_DASH, 0, false);
}

void GameActor_PC::StartStrikerSkillSequence() {
  if (const Ref<GameActor> leader = GameController::Sets().ControlTarget()) {
    SetPosition(leader->Position() + leader->Object()->Forward() * GameDefine::ACTOR_PC_FRIEND_SPAWNDISTANCE);
    Object()->SetRotation(leader->Object()->Rotation());
  }
  Object()->SetActive(true);
  // An earlier sequence left running would hide the character in the middle of the new one.
  _proc_StrikerSequence.Stop();
  _proc_StrikerSequence = StartRoutine(StrikerSequence());
}

void GameActor_PC::OnEndStrikerSkillSequence() { Object()->SetActive(false); }

Routine GameActor_PC::StrikerSequence() {
  co_await PerformStrikerSkill();
  co_await Seconds(kStrikerBeatSeconds);

  RotateActorTowardCamera();
  SetAnimState(ANIMSTATE_VICTORY, 1, true);
  co_await Seconds(kStrikerBeatSeconds);
  SetAnimState(ANIMSTATE_VICTORY, 0, false);
  while (IsActionNow(true) && !IsDead()) co_await NextFrame();
  co_await Seconds(kStrikerBeatSeconds);

  CreateTagParticleOnActor();
  // GetActionCancelableByTag refuses while this handle is set, so it is cleared before the
  // character is put away.
  _proc_StrikerSequence = nullptr;
  OnEndStrikerSkillSequence();
}

Routine GameActor_PC::PerformStrikerSkill() {
  Ref<GameActor> target = FindNearestEnemyActor(true);
  if (target) Object()->SetForward(DirectionTo(target));
  CreateTagParticleOnActor();
  if (_skills_Active.empty()) co_return;
  // Without an ultimate the last active skill stands in; the check for an empty list keeps back()
  // valid.
  const Ptr<GameActorSkillInfo> skill = GetUltimateSkill() ? GetUltimateSkill() : _skills_Active.back();
  // IsSkillCastable refuses a slot with time left, so the gauge is emptied of it first.
  skill->SetNewCoolTime(0);
  if (!CastSkill(skill, true)) co_return;

  Qv::Utils::SafeEnable(_navAgent, true);
  // A skill that forbids turning is simply waited out; the others keep steering toward the target,
  // and look for a new one when it falls.
  for (; IsActionNow(true) && !IsDead(); co_await NextFrame()) {
    if (!skill->tableData->isEnableRotation) continue;
    if (!target || target->IsDead()) target = FindNearestEnemyActor(false);
    if (!target) continue;
    SetExternalMove(DirectionTo(target));
    Object()->SetForward(DirectionTo(target));
  }
  SetExternalMove({});
  Qv::Utils::SafeEnable(_navAgent, false);
}
