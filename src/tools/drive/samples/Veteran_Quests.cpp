#include "player/records/MissionRecords.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

template <class Entry>
Entry& Progress(Records<Entry>& entries, const char* mission, int64_t progress) {
  Entry& entry = *FindOrAddRecord(entries, &Entry::aid, std::string(mission));
  entry.progress = static_cast<decltype(entry.progress)>(progress);
  return entry;
}

}  // namespace

void GiveVeteranQuests(Server::Player& player) {
  ServerData_MissionAndQuest& missions = Ensure(player.state.missionAndQuest);

  // The first episode wants only its two stage clears; the characters it asks for count over the whole account.
  ServerData_MissionAndQuest_MainQuest& quest = Ensure(missions.mainQuest);
  quest.questNum = 1;
  Progress(quest.missions, "MISSION_EQUIPMENT_MOUNTING", 1);
  Progress(quest.missions, "MISSION_KILL_ENPC", 30);

  Progress(missions.total, "MISSION_ACCOUNT_CHAR_GET_CUMULATIVE", 9);
  // An achievement to claim, one half way up its ladder and one at its top.
  Progress(missions.total, "MISSION_KILL_ENPC", 150);
  Progress(missions.total, "MISSION_CLEAR_EPISORD_COUNT", 60).rewarded = 2;
  Progress(missions.total, "MISSION_KILL_BOSS", 250).rewarded = 4;

  // Today: three missions ready to claim, one claimed, one under way.
  ServerData_MissionAndQuest_Daily& daily = Ensure(missions.daily);
  Progress(daily.missions, "MISSION_CLEAR_EPISORD_COUNT", 3);
  Progress(daily.missions, "MISSION_KILL_ENPC", 60);
  Progress(daily.missions, "MISSION_CHAR_LEVELUP_TODAY", 1);
  Progress(daily.missions, "MISSION_ACCOUNT_CACHA_COUNT", 1).rewarded = true;
  Progress(daily.missions, "MISSION_ITEM_FOOD_SPEND_CUMULATIVE", 25);

  // This week: one ready.
  ServerData_MissionAndQuest_Weekly& weekly = Ensure(missions.weekly);
  Progress(weekly.missions, "MISSION_KILL_BOSS", 5);
}
