/*
 * Turns combat events into their side effects and announces moments on the server's clock. On
 * waking, the instance subscribes to the static triggers, so whoever raises a hit, miss, skill or
 * death reaches the handlers here without knowing them. A hit leads to a number and life steal, a
 * player's attack skill to chance debuffs, and an enemy's death to DropLoot, which books the gold
 * at once and leaves its sounds and text to a routine. Time events are separate: they are kept by
 * key and checked each frame.
 */
#include "battle/actors/EventManager.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/actors/limit/LimitAbilityProcessor.h"
#include "battle/modes/GameRule_Scenario.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/pickups/InGameDropBox.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/NetworkManager.h"

DEFINE_COMPONENT(EventManager)

namespace {

constexpr float kOnHitDebuffSeconds = 2;

/// The gold that a kill drops, and which of the three coins shows it.
struct GoldDrop {
  // These defaults, 1 gold shown by coin 0, serve for a box that holds an item.
  int min = 1, max = 1;
  int coin = 0;
};

/// Whose colour a damage number has.
eActorType::e SourceOf(Ref<GameActor> attacker, Ref<GameActor> target) {
  if (attacker) return attacker->GetCreatedActorType();
  // Without an attacker the number takes the colour of the opposing side.
  return target->GetCreatedActorType() == eActorType::ENPC ? eActorType::PC : eActorType::ENPC;
}

void StealLife(Ref<GameActor> attacker, float damage) {
  const ActorData& data = *attacker->ActorDatas();
  // From attack index 1 on, the rate is the actor's own stat; below that it is the total of the
  // abilities listed on it.
  const float rate = attacker->CurrentDefAtkIndex() >= 1
                         ? data.GetOriginalStat(eActorStatParam::HPRECOVER_PER_HIT)
                         : data.GetTotalAbilParamValue(eAbilParameter::HPRECOVER_PER_HIT);
  // A negative amount heals: a rate of 0.05 on 200 damage gives -10.
  if (rate != 0) attacker->OnDamageEvent(-rate * damage, false, true, attacker);
}

void CheckStatAndAddDebuff(Ref<GameActor> target, Ref<GameActor> caster, eAbilParameter::e debuff) {
  const float chance = caster->ActorDatas()->GetOriginalStat(eActorStatParam::Parse(debuff));
  // Without the first test, a roll of exactly 0 would let a chance of 0 through.
  if (chance <= 0 || Random::Value() > chance) return;
  target->ApplyAbilParam_forDebuffAdd(caster, {}, eBuffType::Stun, false, nullptr, {.param = debuff},
                                      kOnHitDebuffSeconds, 0, false);
}

/// A chime as the coin comes near, and the amount when it arrives.
Routine PCGoldCollectEffect(Ref<GameActor> pc, float aniTimeSec, int nGold) {
  // For a flight of 1 second the chime sounds at 0.8 and the amount shows at 1.
  co_await Seconds(aniTimeSec * 0.8f);
  GameTable_SFX::PlaySound("SFX_Skill_Cooltime_Complete", 0.5f);
  co_await Seconds(aniTimeSec * 0.2f);
  GameTable_SFX::PlaySound("SFX_Sell");
  // The actor may be gone after the waits. Only the text is lost then, as the gold was booked
  // before the routine began.
  if (pc) ObjectManager::CreateCombatText_GoldDrop(pc->Position(), nGold);
}

}  // namespace

void EventManager::OnWake() {
  RuleTrigger.onSceneChanged.Add(this, &EventManager::OnRule_SceneChange);
  CombatTrigger.onActorDamaged.Add(this, &EventManager::OnActorDamaged);
  CombatTrigger.onActorAttackMissed.Add(this, &EventManager::OnActorMissed);
  CombatTrigger.onActorSkillEvented.Add(this, &EventManager::OnActorSkillEvented);
  CombatTrigger.onActorDead.Add(this, &EventManager::OnActorDead);
  // The static member hides the class of the same name, hence the leading colons.
  LimitAbilityProcessor = New<::LimitAbilityProcessor>();
}

void EventManager::OnRule_SceneChange() { EffectManager::Instance()->ResetAllEffects(); }

void EventManager::OnActorDamaged(Ref<GameActor> pTarget, Ref<GameActor> pAttacker, float fAmount, bool bCritical) {
  const int shown = Math::ToInt(fAmount);
  // Heals arrive as negative amounts and end here, so they show no number and steal no life.
  if (shown < 1 || !pTarget) return;
  // Comes before the display tests, so being struck counts even where no number is shown.
  pTarget->CheckLimitConditionToRegist(nullptr, pAttacker, eTriggerType::WhenStruck, 0, nullptr);
  if (pTarget->GetTableData()->bodyType != eActorBodyType::Object &&
      !GameSystem_ScreenProtector::Hides(ProtectType::effect))
    ObjectManager::CreateCombatText(SourceOf(pAttacker, pTarget), pTarget->Position(), shown, bCritical);
  // Uses the exact amount rather than the whole number shown. Damage to oneself gives no life
  // back.
  if (pAttacker && pAttacker != pTarget) StealLife(pAttacker, fAmount);
}

void EventManager::OnActorMissed(Ref<GameActor> pTarget, Ref<GameActor> pAttacker) {
  if (!pTarget) return;
  // A miss without an attacker is shown as an enemy's.
  ObjectManager::CreateCombatText_Miss(pAttacker ? pAttacker->GetCreatedActorType() : eActorType::ENPC,
                                       pTarget->Position());
}

void EventManager::OnActorSkillEvented(Ref<GameActor> pTarget, Ref<GameActor> pCaster, Ptr<SkillTableData> pSkill) {
  if (!pCaster || pSkill->skillType != eSkillType::ATTACK || pCaster->GetCreatedActorType() != eActorType::PC) return;
  using enum eAbilParameter::e;
  // Each debuff has its own roll, so one event may bring several of them or none.
  for (const eAbilParameter::e debuff : {STUN, SLEEP, FEAR, SILENT}) CheckStatAndAddDebuff(pTarget, pCaster, debuff);
}

void EventManager::OnActorDead(Ref<GameActor> pKilled, Ref<GameActor> pAttacker) {
  if (const Ref<GameActor_ENPC> enemy = pKilled.As<GameActor_ENPC>()) {
    if (enemy->IsBossENPC()) {
      Qv::Utils::SafeDestroy(enemy->BossAuraObj());
      // The aura is destroyed before the handlers hear of the kill, and the loot follows after
      // them.
      RuleTrigger.onBossKilled(enemy);
    }
    DropLoot(enemy, pAttacker);
  }
  // Counts for any killed actor, not only for an enemy that drops loot.
  if (pAttacker) pAttacker->CheckLimitConditionToRegist(nullptr, pKilled, eTriggerType::OnKill, 0, nullptr);
}

void EventManager::DropLoot(Ref<GameActor_ENPC> killed, Ref<GameActor> attacker) {
  const Ref<GameRule_Scenario> rule = RuleManager::RunningRule().As<GameRule_Scenario>();
  const Ptr<SubStageTableData> stage = rule ? ItemDropManager::GetScenarioStageData() : nullptr;
  // Gold and items drop only under a scenario rule with stage data.
  if (!stage) return;
  ItemDropManager& drops = *rule->ItemDropManager();
  const DropGoldAndEquipInfo& gold = stage->dropGoldAndEquipInfo;
  // A boss gets Max, which matches none of the body tests below, so it keeps the box range and
  // coin 2.
  const eActorBodyType::e body = killed->IsBossENPC() ? eActorBodyType::Max : killed->GetTableData()->bodyType;

  GoldDrop drop{gold.goldDropEnpcBoxMin, gold.goldDropEnpcBoxMax, 2};
  if (body == eActorBodyType::Light) {
    drop = {gold.goldDropEnpcMin, gold.goldDropEnpcMax, 0};
  } else if (body == eActorBodyType::Heavy) {
    drop = {gold.goldDropEnpcHeavyMin, gold.goldDropEnpcHeavyMax, 1};
  } else if (!killed->IsBossENPC() && killed->IsEquipAssignBox() && drops.EquipDropBox()->m_dropItem) {
    drop = {};
    const Ref<GameController> controller = GameController::Instanced();
    if (controller) {
      drops.EquipDropBox()->m_receivedItemBox = true;
      Qv::Utils::InstantiateFromPool("Models/Effect/Common/FX_BoxOpen", killed, true);
    }
    // An object hands over its item box and gives no gold. Another body with an item goes on to
    // drop the default 1 gold.
    if (body == eActorBodyType::Object) {
      if (controller && controller->InGameDropBox()) controller->InGameDropBox()->Set(killed->Object());
      return;
    }
  }

  const int amount = Random::Range(drop.min, drop.max);
  // Booked before the attacker is checked, so a kill without one still pays and only the coin's
  // flight is left out.
  drops.AddGold(amount);
  if (!attacker) return;
  const float flight = ObjectManager::CreateGoldDropEffect(drop.coin, killed->Object(), attacker->Object());
  StartRoutine(PCGoldCollectEffect(attacker, flight, amount));
}

void TimeEventData::SetTimeMills(int64_t nTimeMills) {
  _timeMills = nTimeMills;
  // A new time arms the event again, even if it has been announced already.
  _invokedTimeEvent = false;
}

float TimeEventData::GetLeastTime() const {
  // The cast comes before the division, which keeps the fraction: 1500 milliseconds give 1.5, not
  // 1.
  return static_cast<float>(NetworkManager::CalcTimeLeftMillis(_timeMills)) / 1000;
}

bool EventManager::RegistTimeEvent(const std::string& szKey, int64_t nEndTimeMills) {
  // A known key keeps its object, so whoever holds that pointer sees the new time too.
  const auto [entry, isNew] = _registedTimeEvents.try_emplace(szKey, New<TimeEventData>());
  if (!isNew)
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning,
                          Format("[EventMan] Already same time event registed [{0}]", szKey));
  entry->second->SetTimeMills(nEndTimeMills);
  return isNew;
}

bool EventManager::RemoveTimeEvent(const std::string& szKey) { return _registedTimeEvents.erase(szKey) > 0; }

void EventManager::OnFrame() {
  if (_registedTimeEvents.empty()) return;
  // A copy, because a handler may register and remove events.
  for (const auto& [key, event] : OrderedMap<std::string, Ptr<TimeEventData>>(_registedTimeEvents)) {
    if (event->InvokedTimeEvent() || event->GetLeastTime() - Qv::TimeUtils::GameTime() >= 0) continue;
    // Set before the handlers run. One that registers the same key again clears the flag, and
    // setting it afterwards would undo that. The event stays registered until RemoveTimeEvent
    // takes it out.
    event->SetInvokedTimeEvent(true);
    onExpireTimeEvent(key, event);
  }
}
