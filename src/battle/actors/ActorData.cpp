/*
 * Works out the live stats of fighting units and answers what combat asks of them. Each stat keeps
 * its base apart from the sums that abilities add, so a refresh can replace the bases and leave a
 * fight's modifiers alone. Characters get their bases from `ActorFullStatusCalculator`, fed with
 * their record and owner; other units get theirs from a balance row scaled by a factor for their
 * type. `GetStatValue` joins base and modifiers at each read. The data can also carry skill slots
 * and list room for the actor that takes it.
 */
#include "battle/actors/ActorData.h"

#include <algorithm>

#include "base/Random.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/RuleManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_ENPCBalance.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/loading/TableLookup.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/ServerClock.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ServerData_Actor_Client.h"

namespace {

constexpr int64_t kSelfBuffRepeatMillis = 100;

// A negative slot, or one past the end, answers `kNoID`: with three slots, 3 and -1 both do. A
// short record therefore reads as empty slots.
int64_t IdInSlot(const std::vector<int64_t>& slots, int slot) {
  return slot >= 0 && slot < std::ssize(slots) ? slots[slot] : kNoID;
}

bool IsFightUnderWay() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return rule && rule->Initialized() && !rule->ingameEnd;
}

}  // namespace

// The clamp covers base plus constant, and the ratio comes after it. With a maximum of 1, a base
// of 0.8 and a constant of 0.4 are held to 1, and a ratio of 0.5 then gives 1.5. Stats that use no
// constant are not clamped at all.
float ActorData::GetStatValue(eActorStatType::e eStat) const {
  if (!eActorStatType::IsUseConstantValue(eStat)) return GetStatValueNoneLimit(eStat);
  const ActorStatValue& stat = GetStat(eStat);
  const float bounded = Math::Clamp(stat.statValue + stat.modifyConstant, eActorStatType::GetMinValue(eStat),
                                    eActorStatType::GetMaxValue(eStat));
  return bounded * (1 + stat.modifyRatio);
}

// For a stat that uses no constant, `modifyConstant` is ignored and a flat 1 is added instead: a
// base of 99 with a ratio of 0.5 gives 100 * 1.5 = 150.
float ActorData::GetStatValueNoneLimit(eActorStatType::e eStat) const {
  const ActorStatValue& stat = GetStat(eStat);
  return (stat.statValue + (eActorStatType::IsUseConstantValue(eStat) ? stat.modifyConstant : 1)) *
         (1 + stat.modifyRatio);
}

// The multiplier is the attacker's, held to at least 1 so that a critical hit is not weaker than a
// plain one. `pAttacker` must not be null.
float ActorData::ApplyCriticalRatio(Ref<GameActor> pAttacker, float fDamage) {
  return fDamage * std::max(pAttacker->ActorDatas()->GetStatValue(eActorStatType::CRIDAM), 1.0f);
}

bool ActorData::CheckCritical() const { return Random::Value() < GetStatValue(eActorStatType::CRI); }

// Replaces the earlier note, so just the latest buff is remembered.
void ActorData::TriggerActionSelfBuff(std::vector<Ptr<AbilParamData>> abilParam) {
  _lastTriggerActionSelfBuffs = std::move(abilParam);
  _lastTriggerActionSelfBuffTime = ServerClock::Current().NowUtcMillis();
}

// Checks without noting anything; the caller must follow a granted buff with
// `TriggerActionSelfBuff`. Just the first parameter is compared, against each noted one. The
// window includes its end: a repeat after 100 ms is refused, one after 101 ms passes.
bool ActorData::CheckSelfBufRegist(const std::vector<Ptr<AbilParamData>>& abilParam) const {
  if (abilParam.empty()) return true;
  if (ServerClock::Current().NowUtcMillis() - _lastTriggerActionSelfBuffTime > kSelfBuffRepeatMillis) return true;
  return std::ranges::none_of(_lastTriggerActionSelfBuffs, [&](const Ptr<AbilParamData>& noted) {
    return noted->abilParam == abilParam.front()->abilParam;
  });
}

PCActorData::PCActorData(Ptr<ActorTableData_PC> pTableData, uint8_t nLevel)
    : ActorData(pTableData, nLevel), _tableData_PC(pTableData) {
  PCActorData::RefreshAllStatus();
}

PCActorData::PCActorData(Ptr<ActorTableData_PC> pTableData, Ref<IUserDataConstruct> pOwner,
                         Ptr<ServerData_Actor> pServerData)
    : ActorData(pTableData, pServerData->GetCurLevel()),
      _owner(pOwner),
      _serverData(pServerData),
      _tableData_PC(pTableData) {
  // Another kind of record is kept alive from here. A client record owns this data, so a strong
  // pointer to it would form a cycle and neither would be freed.
  if (!pServerData.As<ServerData_Actor_Client>()) _lastServerData = pServerData;
  PCActorData::RefreshAllStatus();
}

Ptr<ServerData_Actor> PCActorData::ServerData() const { return _serverData ? _serverData.Lock() : _lastServerData; }

void PCActorData::KeepLastState(const ServerData_Actor& pRecord) { _lastServerData = pRecord.Copy(); }

// The calculator reads the level from the record and not from `_level`, so the record must already
// hold the new level for the stats to follow.
void PCActorData::SetLevel(uint8_t nLevel) {
  _level = nLevel;
  RefreshAllStatus();
}

void PCActorData::RefreshAllStatus() {
  const Ptr<ServerData_Actor> record = ServerData();
  // The calculator keeps a bare pointer to the record, so the local `record` has to stay alive
  // until `Refresh` returns.
  ActorFullStatusCalculator calculator(record.Get(), _tableData_PC->TId(), _owner);
  Refresh(record, calculator);
}

void PCActorData::RefreshAllStatus(ActorStatSources& pSources) {
  const Ptr<ServerData_Actor> record = ServerData();
  ActorFullStatusCalculator calculator(record.Get(), _tableData_PC->TId(), _owner, pSources);
  Refresh(record, calculator);
}

void PCActorData::Refresh(const Ptr<ServerData_Actor>& record, ActorFullStatusCalculator& calculator) {
  const Ptr<PCActorListData>& listed = calculator.Listed();
  // Without a row or a record the element stays as it was, which is `None` at first.
  if (listed && record) _elementType = listed->GetElementType(record->uniqueID);

  // `Max` asks for the stage buffs of the running game, and false keeps the field guide bonuses
  // in.
  calculator.DoCalculate(eStageBuffType::Max, false);
  std::copy_n(calculator.DefStatBuffer().begin(), _originalStats.size(), _originalStats.begin());
  // Writes the base alone; the sums from abilities in the same entry are left for the step below.
  for (size_t stat = 0; stat < _stats.size(); ++stat) _stats[stat].statValue = calculator.FullStatBuffer()[stat];
  // A reply can be merged in the middle of a battle. A fighter's modifiers then also hold its passives and buff items,
  // which are not listed and which nothing would apply again.
  const bool hasActor = static_cast<bool>(onUpdateStats);
  // When nothing listens to `onUpdateStats`, the data counts as having no actor, and its modifiers
  // are rebuilt even during a fight.
  if (!hasActor || !IsFightUnderWay()) _appliedAbilParams.RebuildModifiers();
}

Ptr<ServerData_DNA> PCActorData::GetDNAData(int nIndex) const {
  const Ptr<ServerData_Actor> record = ServerData();
  return _owner && record ? TableLookup::At(record->dnaState, nIndex) : nullptr;
}

Ptr<ServerData_ActorSkill> PCActorData::GetSkillData(eSkillIndexType::e eIndex) const {
  const Ptr<ServerData_Actor> record = ServerData();
  return record ? TableLookup::At(record->skillState, eIndex) : nullptr;
}

Ptr<ServerData_Item_Equip> PCActorData::GetEquipmentItem(int nSlot) const {
  // The record is used unchecked because an owner is set only together with one. For this to hold
  // after a client record has gone, `KeepLastState` must have been called first.
  return _owner ? _owner->FindEquipmentItemState(IdInSlot(ServerData()->equipment, nSlot)) : nullptr;
}

Ptr<ServerData_Item_Rune> PCActorData::GetRuneItem(int nSlot) const {
  return _owner ? _owner->FindRuneItemState(IdInSlot(ServerData()->rune, nSlot)) : nullptr;
}

uint8_t PCActorData::GetSkillLevel(const Ptr<SkillTableData>& pSkill) const {
  return GetSkillLevel(eSkillIndexType::GetSkillIndexType(TableData(), pSkill));
}

// Without a record or an entry for the skill, the level is 1 and not 0.
uint8_t PCActorData::GetSkillLevel(eSkillIndexType::e eIndex) const {
  const Ptr<ServerData_ActorSkill> skill = GetSkillData(eIndex);
  return skill ? skill->grade : 1;
}

int PCActorData::GetSetItemActivatedEffectCount(std::string_view szSetTid) const {
  const Ptr<ServerData_Actor> record = ServerData();
  return record ? GameTable_Item::Instance()->GetSetItemActivatedEffectCount(*record, _owner, szSetTid) : 0;
}

BalancedActorData::BalancedActorData(Ptr<BalancedActorTableData> pTableData, uint8_t nLevel)
    : ActorData(pTableData, 1), _tableData(pTableData) {
  BalancedActorData::SetLevel(std::max<uint8_t>(nLevel, 1));
}

eActorElementType::e BalancedActorData::ElementType() const { return _tableData->elementType; }

void BalancedActorData::SetLevel(uint8_t nLevel) {
  if (std::exchange(_level, nLevel) != nLevel) BalancedActorData::RefreshAllStatus();
}

void BalancedActorData::RefreshAllStatus() {
  using enum eActorStatType::e;
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const auto table = GameTable_ENPCBalance::Instance();
  // With no rule running, the row for Normal difficulty is used.
  const ENPCBalanceData base = *table->GetBalanceData(rule ? rule->CurrentDifficulty() : eDifficulty::Normal, _level);
  // A unit whose balance type has no row keeps these ones, and so its unscaled base values. With a
  // factor of 1.5, a base of 1000 hit points becomes 1500.
  ENPCBalanceData factor{1, 1, 1, 1, 1, 1};
  if (const Ptr<ENPCBalanceType> ofClass = table->GetBalanceType(_tableData->balanceType)) factor = *ofClass;

  _stats[HP].statValue = base.hp * factor.hp;
  _stats[ATK].statValue = base.atk * factor.atk;
  _stats[DEF].statValue = base.dfn * factor.dfn;
  _stats[MOVESPEED].statValue = base.speed * factor.speed;
  _stats[DODGE].statValue = base.dodge * factor.dodge;
  _stats[ACCURACY].statValue = base.accuracy * factor.accuracy;
  // These four do not depend on level, difficulty or balance type.
  _stats[CRI].statValue = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_ENPC_DEFSTAT_CRITRATE);
  _stats[BLOCKRATE].statValue = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_ENPC_DEFSTAT_BLOCKRATE);
  _stats[PENETRATE].statValue = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_ENPC_DEFSTAT_PENET_RATE);
  _stats[CRIDAM].statValue = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_ENPC_DEFSTAT_CRIDMG_RATE);
}

ENPCActorData::ENPCActorData(const Ptr<ActorTableData_ENPC>& pTableData, uint8_t nLevel)
    : BalancedActorData(pTableData, nLevel) {}

NPCActorData::NPCActorData(const Ptr<ActorTableData_NPC>& pTableData, uint8_t nLevel)
    : BalancedActorData(pTableData, nLevel) {}

void ActorData::KeepSkillSlots() {
  // Starting afresh keeps a second call from appending the same skills again.
  _keptSkillSlots = {};
  size_t active = 0, attacks = 0;
  for (const Ptr<SkillTableData>& skill : _baseTableData->skillList) {
    _keptSkillSlots.slots.push_back(New<GameActorSkillInfo>(skill));
    // The comparison adds 1 or 0. Four skills, two of them `ACTIVE` and one `ATTACK`, give four
    // slots and room for two and one; the typed lists themselves stay empty.
    active += skill->skillType == eSkillType::ACTIVE;
    attacks += skill->skillType == eSkillType::ATTACK;
  }
  _keptSkillSlots.active.reserve(active);
  _keptSkillSlots.attacks.reserve(attacks);
}

// Reserves room without adding entries. The material list has room for one per renderer and would
// have to grow for more.
void ActorData::KeepLooks(int renderers) {
  _keptLooks = {};
  _keptLooks.renderers.reserve(renderers);
  _keptLooks.materials.reserve(renderers);
}
