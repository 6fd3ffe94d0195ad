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

  // The first episode wants only its stage clears; the characters it asks for count over the whole account.
  ServerData_MissionAndQuest_MainQuest& quest = Ensure(missions.mainQuest);
  quest.questNum = 1;
  Progress(quest.missions, "MISSION_EQUIPMENT_MOUNTING", 1);
  Progress(quest.missions, "MISSION_KILL_ENPC", 30);

  Progress(missions.total, "MISSION_ACCOUNT_CHAR_GET_CUMULATIVE", 9);
  // An achievement to claim, one half way up its ladder and one at its top.
  Progress(missions.total, "MISSION_KILL_ENPC", 150);
  Progress(missions.total, "MISSION_CLEAR_EPISORD_COUNT", 60).rewarded = 2;
  Progress(missions.total, "MISSION_KILL_BOSS", 250).rewarded = 4;
}
