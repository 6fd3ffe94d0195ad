/*
 * Turns a mission event into new progress in the lists that run the mission, and collects the
 * moved entries for the reply. CountMission and RaiseMission differ in the function they pass on,
 * which maps old progress to new. MoveMission picks the lists, MovePassMissions does the same for
 * running passes, and Move applies the function to one entry.
 */
#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "server/player/Player.h"

namespace Server {
namespace {

using Progression = std::function<int64_t(int64_t)>;

/// Moves one entry on, and notes its new state among those that the reply reports.
template <class Entry>
void Move(Records<Entry>& entries, Records<Entry>& moved, std::string_view aid, const Progression& next) {
  using Progress = decltype(Entry::progress);
  const Ptr<Entry> known = FindRecord(entries, &Entry::aid, aid);
  const Progress before = known ? known->progress : 0;
  // Capped while still 64 bits wide, since a value too large for the field would not survive the
  // cast.
  const auto after = static_cast<Progress>(std::min<int64_t>(next(before), std::numeric_limits<Progress>::max()));
  // Progress never falls: at 7, a raise to 5 stops here, as does a first value of 0, for which no
  // entry is made.
  if (after <= before) return;

  const Ptr<Entry> entry = FindOrAddRecord(entries, &Entry::aid, aid);
  entry->progress = after;
  // The reply shares the entry with the state, so a second move in the same call shows there
  // without being listed twice.
  if (!FindRecord(moved, &Entry::aid, aid)) moved.push_back(entry);
}

template <class Rows>
bool HasMission(const Rows& rows, eMissionType::e type) {
  return std::ranges::any_of(rows, [&](const auto& row) { return row->missionID == type; });
}

void MovePassMissions(ServerData_UserFull& state, ServerData_MissionAchieved& moved, eMissionType::e type,
                      const Progression& next) {
  using Pass = ServerData_BattlePassMission;
  for (const auto& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    const auto level = pass->ProgressDate() ? pass->ProgressLevelPass(PlayerProgress::Of(state)) : nullptr;
    if (!level) continue;
    const std::pair<const BattlePassData::Missions*, Records<ServerData_MissionData_RewardTypeBOOL> Pass::*> periods[] =
        {{&level->dailyMission, &Pass::daily},
         {&level->weeklyMission, &Pass::weekly},
         {&level->seasonMission, &Pass::season}};
    for (const auto& [rows, list] : periods) {
      if (!HasMission(*rows, type)) continue;
      // Progress is held under the level's own id, so levels count their missions separately. The
      // check above comes first, so that a period without this mission adds no record.
      Pass& own = *FindOrAddRecord(state.missionAndQuest->battlePassMission, &Pass::battlePassTid, level->TId());
      Pass& reported = *FindOrAddRecord(moved.battlePassMission, &Pass::battlePassTid, level->TId());
      Move(own.*list, reported.*list, Enums::Name(type), next);
    }
  }
}

}  // namespace

void Player::CountMission(eMissionType::e type, int64_t amount) {
  if (amount > 0) MoveMission(type, [amount](int64_t progress) { return progress + amount; });
}

void Player::RaiseMission(eMissionType::e type, int64_t value) {
  MoveMission(type, [value](int64_t) { return value; });
}

void Player::MoveMission(eMissionType::e type, const Progression& next) {
  // MissionOf answers `Max` for a character without such a mission, so its result can be passed in
  // unchecked.
  if (type == eMissionType::Max) return;
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  const std::string_view aid = Enums::Name(type);
  ServerData_MissionAndQuest& missions = *state.missionAndQuest;
  ServerData_MissionAchieved& moved = Ensure(missionsMoved);

  Move(missions.total, moved.total, aid, next);
  if (HasMission(table->GetDailyData(), type)) Move(missions.daily->missions, moved.daily, aid, next);
  if (HasMission(table->GetWeeklyData(), type)) Move(missions.weekly->missions, moved.weekly, aid, next);
  MovePassMissions(state, moved, type, next);

  // A cumulative quest reads the totals; the others count from the start of their episode.
  const auto kind = table->FindMissionData(type);
  // Quest numbers start at 1 and the lookup at 0, so quest 1 asks for 0.
  if (!(kind && kind->isCumulative) && HasMission(table->FindQuestData(missions.mainQuest->questNum - 1), type)) {
    Move(missions.mainQuest->missions, moved.mainQuest, aid, next);
  }
}

eMissionType::e Player::MissionOf(const ServerData_Actor& character, std::string_view suffix) {
  // The name is what follows the last underscore: "A_B_C" with "_GET" looks up "MISSION_C_GET".
  const std::string name = Strings::Split(character.charTid, '_').back();
  return Enums::Parse<eMissionType::e>("MISSION_" + name + std::string(suffix), true).value_or(eMissionType::Max);
}

}  // namespace Server
