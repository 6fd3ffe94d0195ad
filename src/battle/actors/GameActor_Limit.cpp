/*
 * Grants a character the abilities that its own limit steps and its equipment unlock, and applies
 * their effect to the actor's stats and icons. `CheckLimitConditionToRegist` runs the cooldowns
 * down, collects a grant for each ability whose condition passes, and hands the grants to the
 * shared processor as buffs or passives. `SetApplyStatePassiveLimitAbility` is the other end,
 * switching one ability's stat change and icon on or off. `SetApplyStateBuff` is separate and adds
 * the player's active buff items once.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/limit/GameUtils.h"
#include "battle/actors/limit/LimitAbilityProcessor.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/RuleManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/presentation/GameTable_BuffIcon.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "player/records/ActorRecords.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"
#include "startup/OptionManager.h"

namespace {

/// Good until the next call: it is asked for every frame, and seldom kept.
const Ptr<LimitCondition>& ConditionAtLevel(const Ptr<EquipLimitListData>& row, int level) {
  // One shared object, overwritten by each call, which spares an allocation for every test.
  static const auto condition = New<LimitCondition>();
  *condition = *row->condition;
  condition->cooltime = GameTable_Limit::GetEquipLimitCondtion_CoolTime(row, row->condition, level);
  condition->IntValue = GameTable_Limit::GetEquipLimitCondition_IntValue(row, row->condition, level);
  condition->floatValue = GameTable_Limit::GetEquipLimitCondition_FloatValue(row, row->condition, level);
  return condition;
}

// Works on a copy, so the values for this level never reach the table's row. The entry at `index`
// must not be null.
Ptr<LimitAbility> AbilityAtLevel(const Ptr<EquipLimitListData>& row, int index, int level) {
  const Ptr<LimitAbility>& listed = row->abilityList[index];
  const auto ability = New<LimitAbility>(*listed);
  ability->value = GameTable_Limit::GetEquipLimitAbility_Value(row, listed, level, index);
  ability->buffTime = GameTable_Limit::GetEquipLimitAbility_BuffTime(row, listed, level, index);
  return ability;
}

// Stores the pointers as given: character limits pass the table's own condition and ability,
// equipment passes copies made for its level. The target is left open for the caller to fill in.
Ptr<RegistedLimitAbilityParam> Grant(Ref<GameActor> caster, const LimitListData& row, Ptr<LimitCondition> condition,
                                     Ptr<LimitAbility> ability) {
  return New<RegistedLimitAbilityParam>(RegistedLimitAbilityParam{.limityAbilityCondition = std::move(condition),
                                                                  .limitAbility = std::move(ability),
                                                                  .limitAbilityCaster = caster,
                                                                  .limitListTid = row.TId(),
                                                                  .isOn = true,
                                                                  .isEquipmentAbility = row.IsEquipLimitList});
}

}  // namespace

/// The moment at which the conditions are tested.
struct GameActor::LimitTrigger {
  bool Passes(const Ptr<LimitCondition>& condition, const SkillSlots& skills) const {
    return GameUtils::CheckLimitConditionValid(condition, type, castInfo, skills, target, skill);
  }

  eTriggerType type;
  Ptr<GameActorSkillCastInfo> castInfo;
  Ref<GameActor> target;
  Ptr<SkillTableData> skill;
};

void GameActor::CheckLimitConditionToRegist(const Ptr<GameActorSkillCastInfo>& pCastInfo, Ref<GameActor> pTarget,
                                            eTriggerType eTrigger, float fElapsed, const Ptr<SkillTableData>& pSkill) {
  if (!_actorData || !_actorData->IsCharacter()) return;
  const Ptr<PCActorData> character = _actorData.As<PCActorData>();
  const Ptr<LimitAbilityProcessor> processor = EventManager::LimitAbilityProcessor;
  // Actors without server data have no limit level or equipment to read, so they stop here.
  if (!character || !character->ServerData() || !processor) return;
  // Time runs off before the tests, so a cooldown that ends within this step can already trigger
  // again in the same call.
  for (float& coolTime : _limitConditionCoolTime) CountDown(coolTime, fElapsed);
  for (float& coolTime : _equipLimitConditionCoolTime) CountDown(coolTime, fElapsed);

  const LimitTrigger trigger{eTrigger, pCastInfo, pTarget, pSkill};
  LimitGrants grants;
  RegistCharLimit(grants, *character, trigger);
  RegistEquipLimit(grants, *character, trigger);

  for (const Ptr<RegistedLimitAbilityParam>& grant : grants) {
    const LimitAbility& ability = *grant->limitAbility;
    const bool isForEnemy = ability.targetType == eSkillTargetType::ENEMY;
    // Nobody is there to receive it, so the grant is dropped.
    if (isForEnemy && !pTarget) continue;
    // The processor files a grant under a side: the target's type for abilities against enemies,
    // the actor's own type for all others.
    const eActorType::e side = isForEnemy ? pTarget->GetCreatedActorType() : GetCreatedActorType();
    // Targets other than the actor itself or a buffed enemy keep an empty apply target and are
    // told apart by the side alone.
    if (ability.targetType == eSkillTargetType::SELF) grant->limitAbilityApplyTarget = this;
    // A passive against enemies holds for all of them.
    if (isForEnemy && ability.applyType == ApplyType::BUFF) grant->limitAbilityApplyTarget = pTarget;

    if (ability.applyType == ApplyType::BUFF) processor->AddBuffLimitAbilParam(grant, side);
    if (ability.applyType == ApplyType::PASSIVE) processor->AddPassiveLimitAbilParam(grant, side);
  }
}

void GameActor::RegistCharLimit(LimitGrants& grants, const PCActorData& character, const LimitTrigger& trigger) {
  // Steps count from 1 and cooldowns from 0: a limit of 3 checks steps 1 to 3 against entries 0 to
  // 2. The cap keeps a larger limit inside the array.
  const int steps = std::min<int>(character.ServerData()->limit, kLimitSteps);
  for (int step = 1; step <= steps; ++step) {
    const auto row = GameTable_Limit::Instance()->GetStepLimitListData(character.TableData_PC()->characterLimit, step);
    float& coolTime = _limitConditionCoolTime[step - 1];
    if (!row || !row->condition || !trigger.Passes(row->condition, _skills_Active) || coolTime > 0) continue;
    // One cooldown covers the whole step, so all abilities of the row are granted together.
    coolTime = row->condition->cooltime;
    for (const Ptr<LimitAbility>& ability : row->abilityList) {
      if (ability) grants.push_back(Grant(this, *row, row->condition, ability));
    }
  }
}

void GameActor::RegistEquipLimit(LimitGrants& grants, const PCActorData& character, const LimitTrigger& trigger) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  // Until the rule is initialized, equipment answers only to the start trigger. Character limits
  // have no such gate.
  if (trigger.type != eTriggerType::OnStart && !(rule && rule->Initialized())) return;

  for (int place = 0; place < static_cast<int>(kEquipSlots); ++place) {
    // Its owner is the player, the opposing squad or another player of the raid.
    const Ptr<ServerData_Item_Equip> piece = character.GetEquipmentItem(place);
    if (!piece || piece->tId.empty()) continue;
    // Remembers the definition for each place, so the item table is searched only when another
    // piece is worn there. A failed search is remembered as well.
    auto& [definedId, item] = _equippedDefinitions[place];
    if (definedId != piece->tId) {
      item = GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId).As<GameItemData_Equipment>();
      definedId = piece->tId;
    }
    if (!item || item->equipLimit.empty()) continue;
    // Equipment has a single row at step 1. The piece's own limit level scales the numbers instead
    // of choosing another row.
    const Ptr<EquipLimitListData> row = GameTable_Limit::Instance()->GetEquipStepLimitListData(item->equipLimit, 1);
    if (!row || !row->condition) continue;

    // Belongs to the slot named by the item, which need not equal `place`.
    float& coolTime = _equipLimitConditionCoolTime.at(item->equipSlot);
    if (!trigger.Passes(ConditionAtLevel(row, piece->limit), _skills_Active) || coolTime > 0) continue;
    // The grant outlives this pass, so it needs its own copy. The shared condition would change
    // with the next piece tested.
    const auto condition = New<LimitCondition>(*ConditionAtLevel(row, piece->limit));
    coolTime = condition->cooltime;
    for (int index = 0; index < std::ssize(row->abilityList); ++index) {
      if (row->abilityList[index])
        grants.push_back(Grant(this, *row, condition, AbilityAtLevel(row, index, piece->limit)));
    }
  }
}

// Switching off subtracts what switching on added, so calls must come in pairs with the same
// value. A rate of 0.15 takes `modifyRatio` from 0 to 0.15 and back.
void GameActor::SetApplyStatePassiveLimitAbility(bool bApply, bool bShowIcon, const Ptr<LimitAbility>& pAbility) {
  if (!pAbility || !EventManager::LimitAbilityProcessor) return;
  const eAbilParameter::e parameter = pAbility->abilityParam;
  // Parameters without a matching stat answer `Max` and leave the stats alone, but may still
  // refresh them or show an icon.
  if (const auto target = eAbilParameter::ApplyLimitStatTarget(parameter); target != eActorStatType::Max) {
    ActorStatValue& stat = _actorData->GetStat(target);
    float& modifier = eAbilParameter::IsRateModifier(parameter) ? stat.modifyRatio : stat.modifyConstant;
    modifier += bApply ? pAbility->value : -pAbility->value;
  }
  if (eAbilParameter::IsRequireUpdateInstantly(parameter)) _actorData->onUpdateStats();

  if (!bShowIcon || !pAbility->iconData) return;
  const Ptr<BuffIconInfo> icon = GameTable_BuffIcon::Instance()->FindDataByIconName(pAbility->iconData->TId());
  if (!icon) return;
  // The same value is tested when switching on and off, so an icon is looked for in the list it
  // was put into.
  auto& icons = CheckDebuff(pAbility, pAbility->value) ? _limitAbilityDebuffIconList : _limitAbilityBuffIconList;
  if (bApply) return icons.push_back(icon);
  // Each application adds its own entry and this removes a single one, so with two grants of the
  // same icon one stays visible.
  if (const auto shown = std::ranges::find(icons, icon); shown != icons.end()) icons.erase(shown);
}

bool GameActor::CheckDebuff(const Ptr<LimitAbility>& pAbility, float fValue) {
  // The second test depends on the order of the enum: whatever is declared from STUN to BIND
  // counts as a debuff, even with a positive value.
  return fValue < 0 ||
         (pAbility->abilityParam >= eAbilParameter::STUN && pAbility->abilityParam <= eAbilParameter::BIND);
}

void GameActor::SetApplyStateBuff() {
  static constexpr std::pair<std::string_view, eActorStatType::e> kStatOfItem[] = {
      {"Buff_ATK", eActorStatType::ATK}, {"Buff_DEF", eActorStatType::DEF}, {"Buff_HPMAX", eActorStatType::HP}};
  const Ref<GameRule> rule = RuleManager::RunningRule();
  // The rule is tested first, so a call without one does not use up the single chance. After that,
  // repeated calls add nothing.
  if (!rule || std::exchange(_isSetBuff, true)) return;

  // Items with other ids are passed over. Ratios add up: 0.1 on top of 0.15 gives 0.25.
  for (const BuffItemState& item : OptionManager::Instance()->GetActiveBuffList(rule->GetGameRuleType())) {
    for (const auto& [tid, stat] : kStatOfItem) {
      if (item.m_tid == tid)
        _actorData->GetStat(stat).modifyRatio += GameTable_Item::Instance()->GetApplyBuffParameter(tid);
    }
  }
  // Called once after all ratios are in, so listeners see the finished sum.
  _actorData->onUpdateStats();
}
