/*
 * Gives each actor its skill slots, decides when a slot may be cast and carries a cast through to
 * its blows. A distance check leads to CastSkill, which tests the slot, asks the event manager,
 * starts cooldowns, animation and marker, and has ArmCast store callbacks in _skillCastInfo.
 * HitEvent, SkillEvent and their effect counterparts later fire those callbacks. The previous
 * cast's info has to be released before the new one is armed. Cooldowns run down separately in
 * SkillCooltimeProc, which leaves the ultimate alone.
 */
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "net/NetworkManager.h"

namespace {

/// How long the marker of a skill without a wind-up is shown.
constexpr float kShortestGuideSeconds = 0.25f;

Ptr<GameActorSkillInfo> FindByTid(const GameActor::SkillSlots& slots, std::string_view tid) {
  const auto found = std::ranges::find_if(slots, [tid](const auto& slot) { return slot->tableData->CheckEqual(tid); });
  return found == slots.end() ? nullptr : *found;
}

// The limit itself still counts as in reach, and a skill that needs no range reaches any distance.
bool IsInReach(const SkillTableData& skill, float distance) {
  return skill.canCastWithoutRange || distance <= skill.maxCastDistance;
}

float GlobalCoolTime() { return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_GLOBAL_COOLTIME); }

}  // namespace

void GameActor::BuildSkillSlots() {
  const ActorTableData& definition = *GetTableData();
  // Slots made ahead with the data are the same as new ones, and are taken in the order of the kind's skills.
  ActorData::KeptSkillSlots kept = _actorData->TakeKeptSkillSlots();
  // Kept slots are matched to skills by index alone, so a set of another size is dropped as a
  // whole.
  if (kept.slots.size() != definition.skillList.size()) kept = {};
  if (!kept.slots.empty()) {
    // The kept lists are taken over for their storage and emptied right after; the loop below
    // fills them again in the order of the skills.
    _skills_DefAtk = std::move(kept.attacks);
    _skills_Active = std::move(kept.active);
  }
  _skills_DefAtk.clear();
  _skills_Active.clear();
  for (size_t index = 0; index < definition.skillList.size(); ++index) {
    const Ptr<SkillTableData>& skill = definition.skillList[index];
    const auto slot = kept.slots.empty() ? New<GameActorSkillInfo>(skill) : kept.slots[index];
    // FirstCoolTime reads the number of active slots so far as this slot's place, so it has to run
    // before the slot is added.
    slot->SetNewCoolTime(FirstCoolTime(skill));
    if (skill->skillType == eSkillType::ACTIVE) _skills_Active.push_back(slot);
    if (skill->skillType == eSkillType::ATTACK) _skills_DefAtk.push_back(slot);
  }

  // Starting from the largest float lets the shortest reach win: attacks reaching 2, 3 and 2.5
  // give 2. Without attacks the range keeps its earlier value.
  if (!_skills_DefAtk.empty()) _defaultAttackRange = std::numeric_limits<float>::max();
  for (const Ptr<GameActorSkillInfo>& attack : _skills_DefAtk)
    _defaultAttackRange = std::min(_defaultAttackRange, attack->tableData->maxCastDistance);

  _skill_Drag = definition.dragSkill ? New<GameActorSkillInfo>(definition.dragSkill) : nullptr;
  const Ptr<ChainSkillTableData>& chain = definition.chainSkill;
  _skill_Chain =
      chain ? New<GameActorChainSkillInfo>(chain, chain->GetSkillData(_actorData.As<PCActorData>())) : nullptr;
}

float GameActor::DrawCoolTime(const Ptr<SkillTableData>& skill) {
  const Ptr<SkillValueData> value = GetSkillValue(skill);
  // The larger of the two is taken because the upper bound may be left unset. With a coolTime of 5
  // and a coolTimeMax of 0, the result is 5.
  return std::max(value->coolTime, Random::Range(value->coolTime, value->coolTimeMax));
}

/// For the slot that is being built.
float GameActor::FirstCoolTime(const Ptr<SkillTableData>& skill) {
  static constexpr eGameEnvVar::e kOfCharacters[] = {eGameEnvVar::GAME_SKILL_01_FIRST_COOLTIME_VALUE,
                                                     eGameEnvVar::GAME_SKILL_02_FIRST_COOLTIME_VALUE,
                                                     eGameEnvVar::GAME_SKILL_03_FIRST_COOLTIME_VALUE};
  // Here firstCoolTime is a factor, not a time: a draw of 10 with a factor of 0.5 starts the slot
  // at 5 seconds.
  const float drawn = DrawCoolTime(skill) * skill->firstCoolTime;
  if (!IsPC() || skill->skillType != eSkillType::ACTIVE) return drawn;
  const size_t place = _skills_Active.size();
  // A character's first three active slots start from fixed settings, and the draw above is
  // ignored for them.
  if (place < std::size(kOfCharacters)) return GameTable_EnvVars::GetVarFloat(kOfCharacters[place]);
  // In a preview the ultimate is ready from the start; later places keep the drawn time.
  return place == kUltimateSlot && RuleManager::IsRunning(eGameRuleType::Preview) ? 0 : drawn;
}

Ptr<GameActorSkillInfo> GameActor::GetSkillInfo(eSkillType::e eType, int nIndex) const {
  if (eType == eSkillType::DRAG) return _skill_Drag;
  if (eType == eSkillType::CHAIN) return _skill_Chain;
  if (eType != eSkillType::ATTACK && eType != eSkillType::ACTIVE) return nullptr;
  const SkillSlots& slots = eType == eSkillType::ATTACK ? _skills_DefAtk : _skills_Active;
  // An index outside the list gives null, so the ultimate or the counter can be asked of an actor
  // that has none.
  return nIndex >= 0 && nIndex < std::ssize(slots) ? slots[nIndex] : nullptr;
}

Ptr<GameActorSkillInfo> GameActor::GetAttackSkillInfo(std::string_view szTid) const {
  return FindByTid(_skills_DefAtk, szTid);
}

Ptr<GameActorSkillInfo> GameActor::GetActiveSkillInfo(std::string_view szTid) const {
  return FindByTid(_skills_Active, szTid);
}

Ptr<GameActorSkillInfo> GameActor::GetDragSkillInfo(std::string_view szTid) const {
  return _skill_Drag && _skill_Drag->tableData->CheckEqual(szTid) ? _skill_Drag : nullptr;
}

Ptr<SkillValueData> GameActor::GetSkillValue(const Ptr<SkillTableData>& pTableData) { return pTableData->skillValue; }

void GameActor::SetSkillCoolTime(std::string_view szTid, float fTime) {
  // Only the first match is set, in the order dash, active, attack. An id that matches nothing
  // changes nothing.
  for (const auto& slot : {GetDragSkillInfo(szTid), GetActiveSkillInfo(szTid), GetAttackSkillInfo(szTid)}) {
    if (slot) return slot->SetNewCoolTime(fTime);
  }
}

void GameActor::SkillCooltimeProc() {
  const float delta = Qv::TimeUtils::GameTime();
  // The modifier slows or speeds the countdown: at 0.25 the stretch is 1.25 and a frame of 0.1
  // seconds takes off 0.08, while at -0.5 the same frame takes off 0.2.
  const float stretch = 1 + _actorData->GetTotalAbilParamValue(eAbilParameter::COOLTIME_RATE_MODIFY);
  // Abilities that take away all of a cooldown, or more, end it; they must not make it grow.
  const auto runDown = [&](GameActorSkillInfo& slot) {
    CountDown(slot.leastTime, stretch > 0 ? delta / stretch : slot.leastTime);
  };
  for (const Ptr<GameActorSkillInfo>& slot : _skills_DefAtk) runDown(*slot);
  for (size_t place = 0; place < _skills_Active.size(); ++place) {
    // The ultimate's remaining time is its stamina gauge, which must not fill by waiting.
    if (place != kUltimateSlot) runDown(*_skills_Active[place]);
  }

  if (!_skill_Drag) return;
  float& dash = _skill_Drag->leastTime;
  // The dash is scaled once as its cooldown starts and then runs down in real time. A cooldown of
  // 4 with a stretch of 0.75 and a dash modifier of -0.25 becomes 2. The exchanged flag keeps
  // later frames from scaling it again, and reaching 0 resets it for the next dash.
  if (dash > 0 && !std::exchange(skillDragCoolTimeIsOn, true))
    dash *= stretch + _actorData->GetTotalAbilParamValue(eAbilParameter::COOLTIME_RATE_MODIFY_DASH);
  CountDown(dash, delta);
  if (dash <= 0) skillDragCoolTimeIsOn = false;
}

bool GameActor::IsSkillCastable(const Ptr<GameActorSkillInfo>& pSkillInfo) {
  // A null slot is refused here, so CastDragSkill can pass an actor's missing dash skill without a
  // check of its own.
  if (!pSkillInfo || IsDead() || pSkillInfo->leastTime > 0 || _subActionInfo.IsHostile()) return false;
  if (_actorData->AttackAvoidByAbilParam()) return false;
  // An idle actor may cast at once. During an action the skill must be able to cancel, and that is
  // enough unless the animation covering the body is tagged as an action.
  if (!IsActionNow(true)) return true;
  if (!pSkillInfo->tableData->canCancel) return false;
  if (GetFullCoveredAnimTagHash() != AnimTagHash_Action) return true;

  // Only a counter breaks into a blow, and not even that into an ultimate.
  const Ref<GameActor_PC> character = Ref(this).As<GameActor_PC>();
  return character && pSkillInfo == character->GetCounterSkill() &&
         _skillCastInfo->skillEventData != character->GetUltimateSkill()->tableData;
}

bool GameActor::CastSkill(Ptr<GameActorSkillInfo> pSkillInfo, bool bIsActiveSkill) {
  // ClaimAttackGuide comes last because it has effects of its own: it sets the slot's cooldown or
  // moves the time of the next allowed marker. It must not be asked for a cast that would fail
  // anyway.
  if (!IsSkillCastable(pSkillInfo) || (bIsActiveSkill && !ClaimAttackGuide(*pSkillInfo))) return false;

  // From here on there are two things to keep apart: skill is what gets cast, possibly the chain
  // skill, and pSkillInfo is the slot that pays for it.
  const Ptr<SkillTableData> skill = GetCheckOverrideSkillData(pSkillInfo->tableData, bIsActiveSkill);
  const auto registry =
      New<ENPCSkillCastRegistry>(ENPCSkillCastRegistry{Ref(this).As<GameActor_ENPC>(), skill, pSkillInfo});
  ActiveSkillType activeType = ActiveSkillType::NormalSkill;
  // A refusal has to come before the cooldowns and the animation start, so that a cast turned down
  // here costs neither.
  if (!EventManager::OnGame_CastSkill(skill, this, bIsActiveSkill, registry, activeType)) return false;
  // ArmCast reads the type from the registry to decide whether the cast gets its effects.
  registry->activeSkillType = activeType;

  if (_skill_Chain && _skill_Chain->tableData->CheckEqual(skill->TId()) &&
      GameController::Sets().ControlTarget() == this)
    EventManager::CombatTrigger.onChainSkillEvent();
  StartCoolTimes(pSkillInfo, skill);
  // A cast of any other type than normal cuts off the sounds of the one before; a normal cast just
  // replaces the table.
  if (activeType != ActiveSkillType::NormalSkill && _soundEffectTable) _soundEffectTable->DestroyAll();
  OnSkillCasted(skill, bIsActiveSkill);

  StartCastAnimation(*skill, bIsActiveSkill);
  const Ref<DynEntity_SkillRange> marker = ShowAttackGuide(skill);
  _soundEffectTable = New<ActorSoundEffectTable>(IsPC());
  _soundEffectTable->Add(GameTable_SFX::PlaySound(skill->sfxReady, Position()));
  PlaySoundSkillSfxReadyForNetworkPlayer(skill->sfxReady);

  // The release belongs to the previous cast, so the marker and the callbacks of the new one are
  // stored after it.
  _skillCastInfo->Release(false);
  _skillCastInfo->skillRangeView = marker;
  ArmCast(pSkillInfo, skill, registry);
  return true;
}

/// False when a light enemy has to wait for its turn at showing a marker.
bool GameActor::ClaimAttackGuide(GameActorSkillInfo& slot) {
  const bool isLightEnemy = IsENPC() && !IsBossENPC() && BodyType() != eActorBodyType::Heavy;
  // Bosses, heavy enemies, characters, skills without a marker and skills with a projectile pass
  // without waiting and without moving the time.
  if (!isLightEnemy || !slot.tableData->showAttackGuide || slot.tableData->projectileData) return true;
  if (const auto controller = GameController::Instanced(); controller && controller->IsBossInfoActivated())
    return false;

  const float shortest = GameTable_EnvVars::GetVarFloat(eGameEnvVar::ENPC_LIGHT_SKILL_INDICATOR_TIMESPAN_MIN);
  const float longest = GameTable_EnvVars::GetVarFloat(eGameEnvVar::ENPC_LIGHT_SKILL_INDICATOR_TIMESPAN_MAX);
  const int64_t now = NetworkManager::GetLocalTimeMillis();
  // The slot gets at least the shortest span as a cooldown, so that a refused enemy does not ask
  // again in every frame.
  if (allowAfterLightEnpcSkillCastTimemillis >= now) {
    slot.SetNewCoolTime(shortest);
    return false;
  }
  // The spans are in seconds and the clock in milliseconds: a draw of 1.5 keeps the next marker
  // back for 1500.
  allowAfterLightEnpcSkillCastTimemillis = now + Math::ToInt64(1000 * Random::Range(shortest, longest));
  return true;
}

void GameActor::StartCoolTimes(const Ptr<GameActorSkillInfo>& slot, const Ptr<SkillTableData>& skill) {
  // The stat is a factor on the draw, so 10 seconds with a stat of 0.8 become 8. In a preview only
  // the short global cooldown applies.
  const float own = DrawCoolTime(skill) * _actorData->GetStatValue(eActorStatType::COOLTIME);
  const float global = GlobalCoolTime();
  slot->SetNewCoolTime(RuleManager::IsRunning(eGameRuleType::Preview) ? global : own);
  // A default attack holds nothing else back; just the dash and the active skills do.
  if (slot != _skill_Drag && std::ranges::count(_skills_Active, slot) == 0) return;

  // An ordinary skill leaves the counter ready, so that the player can always answer a marker.
  const Ptr<GameActorSkillInfo> ultimate = GetSkillInfo(eSkillType::ACTIVE, kUltimateSlot);
  const Ptr<GameActorSkillInfo> counter = GetSkillInfo(eSkillType::ACTIVE, kCounterSlot);
  const bool sparesCounter = IsPC() && _skill_Drag && slot != counter && slot != ultimate && slot != _skill_Drag;
  const auto hold = [&](const Ptr<GameActorSkillInfo>& other) {
    if (!other || other == ultimate || (sparesCounter && other == counter)) return;
    // Times are raised but never cut: with a global cooldown of 1 second, a slot with 0.4 left
    // goes to 1 and one with 6 left stays. The slot just cast is included, so its own cooldown
    // does not end sooner either. The ultimate is left out, since raising its time would take
    // stamina away.
    if (other->leastTime < global) other->SetNewCoolTime(global);
  };
  std::ranges::for_each(_skills_DefAtk, hold);
  std::ranges::for_each(_skills_Active, hold);
  hold(_skill_Drag);
}

void GameActor::StartCastAnimation(const SkillTableData& skill, bool isActive) {
  // Default attacks count too, so whatever is cast next makes the delayed trigger of an earlier
  // wind-up stale.
  const int cast = ++_castNumber;
  if (!isActive) {
    SetAnimState(ANIMSTATE_ATKSPEED, _actorData->GetStatValue(eActorStatType::ATKSPEED), false);
  } else if (skill.castingTime > 0) {
    // The wind-up of a cast that was broken off must not release the next one early.
    Qv::Utils::SafeInvokeDelay(skill.castingTime, Callback<>(this, [this, cast] {
                                 if (cast == _castNumber) SetAnimTrigger(ANIMSTATE_SKILLWAITEND, false);
                               }));
  } else {
    SetAnimTrigger(ANIMSTATE_SKILLWAITEND, true);
  }
}

Ref<DynEntity_SkillRange> GameActor::ShowAttackGuide(const Ptr<SkillTableData>& skill) {
  const Ptr<SkillValueData> value = GetSkillValue(skill);
  // Shape and size are taken from the first ability, so a skill without any cannot show a marker.
  if (!skill->showAttackGuide || value->abils.empty()) return nullptr;
  const AbilTableData& first = *value->abils.front();
  // A projectile is marked as a line of flight, whatever range type its ability has.
  const eAbilRangeType::e shape = skill->projectileData ? eAbilRangeType::DIRECTION : first.abilRangeType;
  if (!eAbilRangeType::SkillRangeCreatable(shape)) return nullptr;

  Vector3 scale{first.skillRange, 1, first.skillRange};
  // For this shape the degree field serves as the width: a range of 6 with a degree of 2 gives a
  // scale of 2, 1, 6.
  if (shape == eAbilRangeType::FORWARD) scale.x = first.skillDegree;
  if (shape == eAbilRangeType::DIRECTION) scale = Vector3::One();
  // A wind-up of 1.2 seconds with 0.3 extra shows the marker for 1.5; without a wind-up it is 0.25
  // plus the extra, 0.55.
  const float lifeTime =
      skill->showAttackGuidExtraTime + (skill->castingTime > 0 ? skill->castingTime : kShortestGuideSeconds);
  return ShowSkillRange_ForNetworkPlayer(skill, shape, lifeTime, first.indicatorDistOffset, first.skillDegree, scale,
                                         false);
}

Ref<DynEntity_SkillRange> GameActor::CreateSkillRangeView(eAbilRangeType::e shape, float lifeTime, float offset,
                                                          float degree, Vector3 scale) {
  const Vector3 forward = Object()->Forward();
  Vector3 position = Position();
  if (offset != 0 && !RuleManager::IsRunning(eGameRuleType::ClanBattle)) {
    position += forward * offset;
    // An edge of the walkable area between the actor and the shifted point pulls the marker back
    // to that edge.
    if (const auto edge = _navAgent ? _navAgent->Raycast(position) : std::nullopt) position = edge->position;
  }
  // The cast info holds on to the marker, so it has to let go when the marker is released.
  const Callback<> onRelease{this, [this] { _skillCastInfo->ReleaseSkillRangeView(false, false); }};
  const Ref<ObjectManager> world = ObjectManager::Instance();
  if (shape == eAbilRangeType::SECTOR)
    return world->CreateSkillSector(degree, position, forward, scale, lifeTime, onRelease);
  return world->CreateSkillRange(shape, position, forward, scale, lifeTime, onRelease);
}

void GameActor::ArmCast(const Ptr<GameActorSkillInfo>& slot, const Ptr<SkillTableData>& skill,
                        const Ptr<ENPCSkillCastRegistry>& registry) {
  // Each is made where it is kept: a callback that holds this much allocates as it is copied and as it is called.
  const auto onEvent = [&] {
    return Callback<bool, int>{this, [this, skill, registry](bool success, int index) {
                                 if (success) OnCastStrikes(skill, index, registry);
                               }};
  };
  const auto onEffect = [&] {
    return Callback<int>{
        this, [this, skill](int index) { RunCastPhase(skill, eSkillAbilEnableType::EffectEvent, index, nullptr); }};
  };

  GameActorSkillCastInfo& cast = *_skillCastInfo;
  if (skill->castType == eSkillCastType::INSTANT) {
    // An instant skill strikes right here and waits for no animation; only its effects still come
    // through SkillEffectEvent.
    OnCastStrikes(skill, 0, registry);
    cast.onSkillActiveEvent = onEffect();
    cast.skillEventData = skill;
  } else if (skill->skillType == eSkillType::ATTACK) {
    // Default attacks use the hit callbacks and the others the skill callbacks, which is how
    // OnCastEvent tells the two kinds of cast apart.
    cast.onHitEventTrigger = onEvent();
    cast.onHitActiveEvent = onEffect();
    cast.hitEventData = skill;
  } else if (skill->skillType != eSkillType::PASSIVE) {
    cast.onSkillEventTrigger = onEvent();
    // A failed counter still gets its strike callback, but not the one for effects.
    if (registry->activeSkillType != ActiveSkillType::CounterSkillFailed) cast.onSkillActiveEvent = onEffect();
    cast.skillEventData = skill;
    cast.SetLastUsedActiveSkill(slot);
  }
  // A count of 0 marks a cast that strikes once; a channeled one starts with the number of its
  // strikes.
  cast.eventCount = cast.totalEventCount = skill->isChanneling ? skill->channelingCount : 0;
  cast.calledEffectEvent = 0;
}

void GameActor::OnCastStrikes(const Ptr<SkillTableData>& skill, int index, const Ptr<ENPCSkillCastRegistry>& registry) {
  // A channeled cast passes here once per strike, and the count keeps the later ones from
  // registering again. Skills with Dash in their id register at any count.
  if (_skillCastInfo->CurrentEventCount() < 2 || skill->TId().find("Dash") != std::string::npos)
    CheckLimitConditionToRegist(_skillCastInfo, this, eTriggerType::Activated, 0, skill);
  RunCastPhase(skill, eSkillAbilEnableType::SkillEvent, index, registry);
}

void GameActor::RunCastPhase(const Ptr<SkillTableData>& skill, eSkillAbilEnableType::e phase, int index,
                             const Ptr<ENPCSkillCastRegistry>& registry) {
  // Strikes and effects both come through here; the effect phase has no registry. The network call
  // repeats the phase and index used locally, so the copies match.
  EventManager::OnGame_CastSkill_Trigger(skill, this, index, registry, phase);
  EventManager::OnGame_Skill_CreateActiveEffect(skill, this, phase, index);
  CreateActiveEffectforNetworkPlayer(skill, phase, index);
}

void GameActor::HitEvent() {
  Base::HitEvent();
  OnCastEvent(true);
}

void GameActor::SkillEvent() {
  Base::SkillEvent();
  OnCastEvent(false);
}

void GameActor::OnCastEvent(bool isHit) {
  GameActorSkillCastInfo& cast = *_skillCastInfo;
  if (!cast.SkillEventRegisted(isHit)) return;
  // With a count of 3, the first two events bring it to 2 and 1 and call the trigger; the third
  // brings it to 0 and falls through to the release. A count of 0 goes to the release with its
  // first event.
  if (cast.eventCount > 0 && --cast.eventCount > 0)
    return (isHit ? cast.onHitEventTrigger : cast.onSkillEventTrigger)(true, cast.CurrentEventCount());

  if (isHit) return cast.ReleaseHitEvent(true);
  // SetSkillCastEnd sets skillEventData to null, but it takes its argument by value and so keeps
  // the skill while it works.
  if (cast.skillEventData->isChanneling) SetSkillCastEnd(cast.skillEventData, 0);
  cast.ReleaseSkillEvent(true);
}

void GameActor::HitEffectEvent() {
  // The number is raised before it is passed, so the first effect of a cast gets 1. ArmCast sets
  // it back to 0.
  if (_skillCastInfo->EffectEventRegisted(true)) _skillCastInfo->onHitActiveEvent(++_skillCastInfo->calledEffectEvent);
}

void GameActor::SkillEffectEvent() {
  if (_skillCastInfo->EffectEventRegisted(false))
    _skillCastInfo->onSkillActiveEvent(++_skillCastInfo->calledEffectEvent);
}

void GameActor::SetSkillCastEnd(Ptr<SkillTableData> pSkill, float fDelay) {
  if (!pSkill) return;
  // The delayed call comes back with 0 and does the work then, holding the skill until it is done.
  if (fDelay > 0)
    return Qv::Utils::SafeInvokeDelay(fDelay, Callback<>(this, [this, pSkill] { SetSkillCastEnd(pSkill, 0); }));

  for (const std::string& parameter : pSkill->aniParamName) {
    if (!parameter.empty()) SetAnimState(parameter, 0, false);
  }
  // Only an entry that still belongs to this skill is cleared, so a late end does not wipe the
  // data of a different skill cast since.
  if (_skillCastInfo->hitEventData == pSkill) _skillCastInfo->hitEventData = nullptr;
  if (_skillCastInfo->skillEventData == pSkill) _skillCastInfo->skillEventData = nullptr;
}

void GameActor::CancelAndReleaseSkillRangeWait() {
  // Without the trigger, strikes still to come can no longer land. The callbacks of default
  // attacks are left alone.
  _skillCastInfo->onSkillEventTrigger = nullptr;
  _skillCastInfo->SetLastUsedActiveSkill(nullptr);
  // A row left behind would be ended by the next cast, and if that is the same skill, end its animation for good.
  SetSkillCastEnd(_skillCastInfo->skillEventData, 0);
  _skillCastInfo->ReleaseSkillRangeView(false, true);
  SetAnimTrigger(ANIMSTATE_FORCEIDLE, true);
}

bool GameActor::CheckDistanceAndCastSkill(const SkillSlots& vSkills, Ref<GameActor> pTarget, float fDistance,
                                          bool bIsActiveSkill, bool bIgnoreLast) {
  if (!CanSkillCast()) return false;
  // The ultimate's place is the last one considered, and bIgnoreLast leaves it out. The smaller
  // number also keeps actors with fewer slots within their list.
  const size_t count = std::min(vSkills.size(), bIgnoreLast ? kUltimateSlot : kUltimateSlot + 1);
  for (size_t place = 0; place < count; ++place) {
    // The first slot that can be cast wins, so earlier places have priority.
    if (CheckDistanceAndCastSkill(vSkills[place], pTarget, fDistance, bIsActiveSkill)) return true;
  }
  return false;
}

bool GameActor::CheckDistanceAndCastSkill(const Ptr<GameActorSkillInfo>& pSkillInfo, Ref<GameActor> pTarget,
                                          float fDistance, bool bIsActiveSkill) {
  const SkillTableData& skill = *pSkillInfo->tableData;
  if (!IsInReach(skill, fDistance) || !CheckIsCastable(bIsActiveSkill, pSkillInfo)) return false;
  // Without a target the type is Max, which is not a movement, so DistanceToLanding is only called
  // with a target.
  const auto thrown = pTarget ? pTarget->_subActionInfo.curActionType : eActorSubActionType::Max;
  const bool isMovingOff = thrown == eActorSubActionType::ForceMovement || thrown == eActorSubActionType::AirBone;
  // A target in flight has to be in reach now and also where it is heading, or the blow would land
  // on empty ground.
  if (isMovingOff && !IsInReach(skill, DistanceToLanding(pTarget))) return false;
  return CastSkill(pSkillInfo, bIsActiveSkill);
}

/// How far away a thrown target will be in a moment; when a wall stops it first, how far it gets.
float GameActor::DistanceToLanding(Ref<GameActor> target) const {
  const GameActorSubActionInfo& flight = target->_subActionInfo;
  const float seconds = std::min(flight.subActionTime, GameDefine::GAME_SKILL_SUBACTION_EXCEPTION_TIME);
  const Vector3 from = target->Position();
  // Half a second at a speed of 6 puts the target 3 further along its direction.
  const Vector3 to = from + flight.subActionDir * (seconds * target->GetSubActionMoveSpeed());
  const auto edge = Navigation::Raycast(from, to);
  return edge ? Vector3::Distance(from, edge->position) : Vector3::Distance(Position(), to);
}

bool GameActor::CheckDefaultAttackCastable(Ref<GameActor> pTarget, float fDistance) {
  if (!CanSkillCast() || _skills_DefAtk.empty()) return false;
  // An attack out of reach needs no look at the animator, which every enemy that closes in would take in every frame.
  const bool isKnown = _currentDefAtkIndex >= 0 && _currentDefAtkIndex < std::ssize(_skills_DefAtk) &&
                       _skills_DefAtk[_currentDefAtkIndex];
  if (isKnown && !IsInReach(*_skills_DefAtk[_currentDefAtkIndex]->tableData, fDistance)) return false;
  if (IsActionNow(true)) return false;
  // An index that fits no attack starts the combo over. The reach is then tested again below, as
  // the first test was skipped.
  if (!isKnown) _currentDefAtkIndex = 0;
  return IsInReach(*_skills_DefAtk[_currentDefAtkIndex]->tableData, fDistance);
}

bool GameActor::CheckDistanceAndCastAttack(Ref<GameActor> pTarget, float fDistance) {
  if (!CheckDefaultAttackCastable(pTarget, fDistance)) return false;
  if (!CheckDistanceAndCastSkill(_skills_DefAtk[_currentDefAtkIndex], pTarget, fDistance, false)) return false;
  _timeForNextDefAtk = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SKILL_DEFATK_CHAINTIME);
  // The combo moves on only after a successful cast, so a refused attack is tried again. With
  // three attacks the index runs 0, 1, 2 and back to 0.
  _currentDefAtkIndex = (_currentDefAtkIndex + 1) % static_cast<int>(_skills_DefAtk.size());
  return true;
}

bool GameActor::CastDragSkill(Vector3 vViewVec) {
  if (!CastSkill(_skill_Drag, true)) return false;
  // Without a direction the actor dashes the way it faces.
  if (vViewVec.IsNearZero()) vViewVec = Object()->Forward();
  SetForward(vViewVec);
  // Target scoring also reads this direction: while it is set, the manual weights for distance and
  // angle apply.
  _subActionInfo.subActionDir = vViewVec;
  return true;
}
