/*
 * Loads timed stage buffs and works out which bonuses a character gets from them. A buff holds the
 * kinds of battle and the time window; its child groups hold the characters and their stats. A
 * query therefore filters buffs first, then groups, and gathers the stats of what remains.
 * Applying a buff passes that list to the status calculator, while the descriptions turn a group's
 * stats into text.
 */
#include "game/content/stages/GameTable_StageBuff.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/content/ContentCells.h"
#include "game/definitions/actors/GameTable_Actor.h"

namespace {

constexpr int kStatColumns = 6;

}  // namespace

std::string StageBuffStat::GetFullDescription(std::string_view szActorTid) const {
  // Only playable characters are looked up, and an unknown id yields an empty description.
  const auto actor = GameTable_Actor::Instance()->FindActorData(eActorType::PC, szActorTid);
  return actor ? GetFullDescription(*actor) : std::string();
}

// Doesn't check that the actor is among `targetActors`; the caller picks a character that the
// group is meant for.
std::string StageBuffStat::GetFullDescription(const ActorTableData& actor) const {
  std::vector<std::string> bonuses;
  for (const EquipmentStat& stat : affectStats) {
    bonuses.push_back(eActorStatParam::GetDescstring(stat.statType, stat.statValue, false, true));
  }
  return Format(descLocale, Qv::QvLocaleTable::GetLocalstring(actor.nameLocale), Strings::Join(", ", bonuses));
}

void GameTable_StageBuff::Initialize() {
  using namespace Qv::Extension_String;
  // Buffs have to be loaded before the stat groups, since each group looks up its buff by id in
  // the table filled here.
  for (const SheetRow& row : Sheet::Rows("stageBuffData")) {
    const auto buff = AddRow(_tableData, row);
    buff->nameLocale = row.TextKey("LocalName");
    for (const std::string& name : ToArray(row.Text("ApplyDungeon"), ',')) {
      buff->applyDungeon.push_back(ToEnum(name, eStageBuffType::SCENARIO));
    }
    buff->validStartTIme = Cells::Millis(row, "ValidStartDateSecUTC");
    buff->validEndTIme = Cells::Millis(row, "ValidEndDateSecUTC");
  }
  for (const SheetRow& row : Sheet::Rows("stageBuffStat")) {
    const Ptr<StageBuffData> buff = FindBuffData(row.Text("Buffid"));
    // A group whose buff is unknown is dropped before it is added to either table; `FindBuffData`
    // has already logged the id.
    if (!buff) continue;
    const auto group = AddRow(_statTableData, row);
    // The link upwards is weak and the one in `_children` is strong, so a buff and its groups
    // don't keep each other alive.
    group->parent = buff;
    group->descLocale = row.Text("EventDesc");
    group->targetActors = ToArray(row.Id("TargetActor", Cells::AreCharacters), ',');
    group->affectStats = Cells::Stats(row, "StatType{0}", "StatValue{0}", kStatColumns);
    buff->_children.push_back(group);
  }
}

Ptr<StageBuffData> GameTable_StageBuff::FindBuffData(std::string_view szTid) const {
  Ptr<StageBuffData> buff = _tableData[szTid];
  if (!buff) TableLog::Error(Format("[StageBuffTable] Stage buff data {0} found failed!", szTid));
  return buff;
}

Ptr<StageBuffStat> GameTable_StageBuff::FindBuffStat(std::string_view szTid) const {
  Ptr<StageBuffStat> group = _statTableData[szTid];
  if (!group) TableLog::Error(Format("[StageBuffTable] Stage buff stat {0} found failed!", szTid));
  return group;
}

std::vector<EquipmentStat> GameTable_StageBuff::GetRunningStats(eStageBuffType::e eContent, std::string_view szActorTid,
                                                                int64_t nowUtcMillis) const {
  // Stats are listed, not summed: if two running buffs name the character, one with 2 stats and
  // one with 3, the result has 5 entries, and the same stat type may occur twice. A character
  // listed twice in one group still gets that group's stats once.
  std::vector<EquipmentStat> stats;
  for (const Ptr<StageBuffData>& buff : _tableData.Values()) {
    if (std::ranges::count(buff->applyDungeon, eContent) == 0 || !buff->IsAvailable(nowUtcMillis)) continue;
    for (const Ptr<StageBuffStat>& group : buff->Children()) {
      if (std::ranges::count(group->targetActors, szActorTid) == 0) continue;
      std::ranges::copy(group->affectStats, std::back_inserter(stats));
    }
  }
  return stats;
}

void GameTable_StageBuff::ApplyEventBuffToActor(eStageBuffType::e eContent,
                                                ActorFullStatusCalculator& pCalculator) const {
  // The time is left to its default, the server clock's current time. No record is kept of what
  // was applied, so a second call hands the same stats over again.
  for (const EquipmentStat& stat : GetRunningStats(eContent, pCalculator.Tid())) pCalculator.AddStat(stat);
}
