#pragma once

#include "game/content/boxes/RandomBoxProcessResult.h"
#include "server/player/Player.h"

class EventDungeonData;
class SubStageTableData;
struct ServerResponse_PlayResult;

namespace Server {

/// One clear of a stage, fought or swept: it gathers the loot, keeps the mode's records, and pays.
class StageClear {
 public:
  /// Rolls the silver for that rank and the ordinary drops.
  StageClear(Player& player, const SubStageTableData& stage, eGameClearRank::e rank);

  // Each stores the rank and counts the mode's missions. A first clear adds its rewards.
  void RecordScenario();
  void RecordDaily(int stageGroup);
  void RecordEvent(const EventDungeonData& dungeon, int index);

  void AddSilver(int64_t amount) { _loot.money[eMoneyType::DEFAULT] += amount; }
  /// The box that an enemy carried, if the player's signature says that one did. Call it before `RecordScenario`.
  void AddCarriedBox();

  /// Grants the loot and the experience, of which those characters get theirs.
  Ptr<ServerData_CoreData> Pay(const std::vector<int64_t>& fighters);

 private:
  bool IsFirstScenarioClear() const;
  /// Keeps the better of the two ranks.
  void StoreRank(uint8_t& stored, eGameClearRank::e rank, bool isFirstClear);

  Player& _player;
  const SubStageTableData& _stage;
  const eGameClearRank::e _rank;
  RandomBoxProcessResult _loot;
  Ptr<ServerData_EventGoods> _tokens;
};

/// Lists what was paid in the reply to a result.
void Report(const ServerData_CoreData& rewards, ServerResponse_PlayResult& reply);
/// Refuses an event dungeon whose event has not begun, or is over unless it is one of the past events that stay open.
const EventDungeonData& OpenDungeon(const std::string& tid);
/// Uses up one of each, as far as the player has them.
void SpendBuffItems(Player& player, const std::vector<std::string>& tids);

}  // namespace Server
