/*
 * Builds a character's stats by adding each source into one buffer indexed by parameter, and
 * scaling the stats by their rates at the very end. `DoCalculate` runs the steps: base stats,
 * items, growth, training, collection bonuses and stage buffs, then `ScaleFullStats`. Since
 * scaling comes last, a rate from one source also raises what the others gave. Steps that lack a
 * record or an owner are skipped or count as untrained. Design rows are looked up once and kept,
 * in the calculator itself or in an `ActorStatSources` shared by many.
 */
#include "battle/actors/ActorFullStatusCalculator.h"

#include <algorithm>

#include "battle/modes/RuleManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "game/definitions/loading/TableLookup.h"
#include "player/records/ActorRecords.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"

namespace {

// Stops before `Max`, so the spare entry is not visited.
template <class Visit>
void ForEachParameter(Visit visit) {
  for (int parameter = 0; parameter < eActorStatParam::Max; ++parameter)
    visit(static_cast<eActorStatParam::e>(parameter));
}

/// The row in `slot`, looked up by `find` the first time.
template <class Row, class Find>
const Ptr<Row>& Resolved(std::optional<Ptr<Row>>& slot, Find find) {
  // An empty optional means not looked up yet, while a null row inside it means looked up and not
  // found. A missing row is thus remembered too, and not searched for again.
  if (!slot) slot = find();
  return *slot;
}

/// Each parameter that scales a stat, with that stat, in parameter order.
const std::vector<std::pair<eActorStatParam::e, eActorStatType::e>>& ScalingParameters() {
  // Built on the first call and then shared by all calculators.
  static const auto scaling = [] {
    std::vector<std::pair<eActorStatParam::e, eActorStatType::e>> pairs;
    ForEachParameter([&](eActorStatParam::e parameter) {
      const eActorStatType::e scaled = eActorStatParam::GetEffectiveStat(parameter);
      // `Max` marks a parameter that scales nothing.
      if (scaled != eActorStatType::Max) pairs.emplace_back(parameter, scaled);
    });
    return pairs;
  }();
  return scaling;
}

}  // namespace

const IUserDataConstruct::StatBonuses& ActorStatSources::CollectionOf(const Ref<IUserDataConstruct>& pOwner) {
  for (const auto& [owner, bonuses] : _collections) {
    if (owner == pOwner) return bonuses;
  }
  // The reference points into a vector, so a later call with a new owner can make it dangle; use
  // it up before asking again. Rows from `RowsOf` sit in an `unordered_map` and stay in place,
  // which lets a calculator hold on to them.
  return _collections.emplace_back(pOwner, pOwner->GetFieldGuideBuffStat_Total()).second;
}

// Can be called before `DoCalculate`, as it needs nothing but `_tid`.
const Ptr<PCActorListData>& ActorFullStatusCalculator::Listed() {
  return Resolved(Rows().listed, [&] { return GameTable_PCActorList::Instance()->FindDataByActorTid(_tid); });
}

void ActorFullStatusCalculator::DoCalculate(eStageBuffType::e eStageType, bool isExceptFieldBuff) {
  // Clearing first lets one calculator run again without adding to its last result.
  _defStatBuffer = {};
  _fullStatBuffer = {};
  const Ptr<ActorTableData_PC>& character =
      Resolved(Rows().character, [&] { return GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_tid); });
  // An unknown definition leaves both buffers at zero.
  if (!character) return;

  AddStats(character->baseStatGroup->baseStats, 1);
  // The record gives just the item ids; the owner is needed to find the items behind them.
  if (_serverData && _owner) {
    AddEquipment();
    AddCharacterRunes();
  }
  AddGrowth(character->growthTypeTid);
  AddTranscendence(character->growthTypeTid);
  if (_serverData) AddTraining(character->growthTypeTid);
  if (_owner && !isExceptFieldBuff) {
    if (_sources) {
      for (const auto& [parameter, value] : _sources->CollectionOf(_owner)) AddStat(parameter, value);
    } else {
      for (const auto& [parameter, value] : _owner->GetFieldGuideBuffStat_Total()) AddStat(parameter, value);
    }
  }
  // Has to come before the scaling, or the full stats would miss these buffs.
  AddStageBuffs(eStageType);
  ScaleFullStats();
}

void ActorFullStatusCalculator::AddStat(const EquipmentStat& pStat) { AddStat(pStat.statType, pStat.statValue); }

// Position in `stats` is the parameter's index, unchecked, so a row must be in parameter order and
// no longer than the buffer. A gain of 12 taken 3 times adds 36.
void ActorFullStatusCalculator::AddStats(std::span<const float> stats, int times) {
  for (size_t stat = 0; stat < stats.size(); ++stat) _defStatBuffer[stat] += stats[stat] * static_cast<float>(times);
}

void ActorFullStatusCalculator::AddEquipment() {
  for (const int64_t uniqueID : _serverData->equipment) {
    const Ptr<ServerData_Item_Equip> piece = _owner->FindEquipmentItemState(uniqueID);
    // An id the owner has no piece for is passed over, along with its sockets.
    if (!piece) continue;
    const auto definition =
        GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId, true).As<GameItemData_Equipment>();
    if (!definition) continue;

    const uint8_t level = GameTable_EnvVars::GetEquipLevelByExp(piece->exp);
    ForEachParameter(
        [&](eActorStatParam::e parameter) { AddStat(parameter, definition->GetStatByLevel(parameter, level)); });
    // The extra stat counts just when the piece is exclusive to this very definition.
    if (definition->exclusiveStat && definition->exclusive == _tid) AddStat(*definition->exclusiveStat);
    // The returned definition is dropped here, so socketed runes add their own stats without
    // putting a set on the list in `AddCharacterRunes`.
    for (const int64_t socket : piece->rune) AddRune(socket);
  }
}

// Uses `_owner` unchecked, relying on the test in `DoCalculate`.
Ptr<GameItemData_Rune> ActorFullStatusCalculator::AddRune(int64_t uniqueID) {
  const Ptr<ServerData_Item_Rune> rune = uniqueID == kNoID ? nullptr : _owner->FindRuneItemState(uniqueID);
  if (!rune) return nullptr;
  const auto definition =
      GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune->tId, true).As<GameItemData_Rune>();
  if (!definition) return nullptr;
  ForEachParameter([&](eActorStatParam::e parameter) {
    AddStat(parameter, definition->GetStatByLevel(parameter, rune->valueRatio));
  });
  return definition;
}

void ActorFullStatusCalculator::AddCharacterRunes() {
  std::vector<Ptr<RuneSetItemData>> sets;
  for (const int64_t uniqueID : _serverData->rune) {
    const Ptr<GameItemData_Rune> rune = AddRune(uniqueID);
    // Each set is listed once however many of its runes are worn; otherwise its effects would be
    // added once per rune.
    if (rune && rune->setItemData && std::ranges::count(sets, rune->setItemData) == 0)
      sets.push_back(rune->setItemData);
  }
  for (const Ptr<RuneSetItemData>& set : sets) {
    const int activated = GameTable_Item::Instance()->GetSetItemActivatedEffectCount(*_serverData, _owner, set->TId());
    // The count is capped by the effects the set has: 2 activated out of 3 adds effects 0 and 1,
    // and 4 activated adds all three.
    for (int effect = 0; effect < activated && effect < std::ssize(set->setEffect); ++effect)
      AddStat(set->setEffect[effect]);
  }
}

void ActorFullStatusCalculator::AddGrowth(const std::string& growthType) {
  // Level and grade start at 1, which the base stats already cover, so level 10 brings 9 gains and
  // grade 3 brings 2. Reinforcement starts at 0 and counts in full.
  const int levels = _serverData ? _serverData->GetCurLevel() - 1 : 0;
  const int awakenings = _serverData ? _serverData->grade - 1 : 0;
  const int reinforcements = _serverData ? _serverData->reinforce : 0;

  ActorStatRows& rows = Rows();
  if (const auto& gain =
          Resolved(rows.levelUp, [&] { return GameTable_ActorLevelUp::Instance()->FindActorGrowData(growthType); })) {
    // This row names the parameter of each gain, so `statType` must be as long as `stat`. The two
    // rows below go by position instead.
    for (size_t i = 0; i < gain->stat.size(); ++i)
      AddStat(gain->statType[i], gain->stat[i] * static_cast<float>(levels));
  }
  if (const auto& gain =
          Resolved(rows.awake, [&] { return GameTable_ActorAwake::Instance()->FindActorUpgradeData(growthType); }))
    AddStats(gain->stat, awakenings);
  if (const auto& gain = Resolved(
          rows.reinforce, [&] { return GameTable_ActorReinforce::Instance()->FindActorReinforceData(growthType); }))
    AddStats(gain->stat, reinforcements);
}

void ActorFullStatusCalculator::AddTranscendence(const std::string& growthType) {
  // The first step is there from the start.
  const auto steps = static_cast<uint8_t>((_serverData ? _serverData->trans : 0) + 1);
  // The sum is cut to 8 bits and can come out as 0; then nothing is added, the skill's fixed part
  // included.
  if (steps == 0) return;
  if (const auto& gain =
          Resolved(Rows().trans, [&] { return GameTable_ActorTrans::Instance()->FindActorTransData(growthType); }))
    AddStats(gain->stat, steps);

  const Ptr<PCActorListData>& listed = Listed();
  if (const Ptr<TranscedenceSkillData> skill = listed ? listed->transSkill : nullptr) {
    // The fixed part comes once and the other per step: at `trans` 2 there are 3 steps, so 0.1 and
    // 0.02 give 0.16.
    AddStat(skill->skillType, skill->skillValue + skill->skillValuePerAwake * steps);
  }
}

void ActorFullStatusCalculator::AddTraining(const std::string& growthType) {
  const Ptr<ActorTrainingTableData>& training =
      Resolved(Rows().training, [&] { return GameTable_ActorTraining::Instance()->GetTrainingData(growthType); });
  if (!training) return;
  for (int i = 0; i < ActorTrainingTableData::kStatCount; ++i) {
    // A stat with no training entry adds nothing. A gain of 5 at level 4 adds 20.
    if (const auto trained = TableLookup::At(_serverData->trainLv, i))
      AddStat(training->statType[i], training->stat[i] * trained->level);
  }
}

void ActorFullStatusCalculator::AddStageBuffs(eStageBuffType::e type) {
  // A type given by the caller is kept; `Max` is swapped for the running game's. If it is still
  // `Max` afterwards, no stage buffs apply.
  if (const Ref<GameRule> rule = RuleManager::RunningRule(); rule && type == eStageBuffType::Max)
    type = rule->GetStageBuffType();
  if (type != eStageBuffType::Max) GameTable_StageBuff::Instance()->ApplyEventBuffToActor(type, *this);
}

void ActorFullStatusCalculator::ScaleFullStats() {
  // Relies on the parameters beginning with the stats themselves, in the same order.
  std::copy_n(_defStatBuffer.begin(), int{eActorStatType::Max}, _fullStatBuffer.begin());
  // Several rates on one stat multiply: 1000 with 0.1 and 0.2 becomes 1000 * 1.1 * 1.2 = 1320, not
  // 1300. The parameter totals stay unscaled, and `PCActorData` copies them as the original stats.
  for (const auto& [parameter, scaled] : ScalingParameters()) _fullStatBuffer[scaled] *= 1 + _defStatBuffer[parameter];
}
