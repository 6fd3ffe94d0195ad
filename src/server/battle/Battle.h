#pragma once

#include "game/definitions/enums/SystemEnums.h"
#include "server/player/Player.h"

namespace Server {

/// The battle that a player has entered and not yet reported: what the entry named, and when it began by the server's
/// own clock, so that a result can be held against it. A battle takes one result. Entering another one abandons it.
struct Battle {
  static constexpr const char* kKey = "battle";

  /// `Max` while there is none.
  eGameRuleType::e mode = eGameRuleType::Max;
  /// The stage's id, or the ranking's for a duel.
  std::string stage;
  /// The stage's level, or the arena's for a duel.
  std::string level;
  /// The admission, which is due when the battle ends.
  eCostType::e costType = eCostType::Max;
  int64_t cost = 0;
  int64_t opponent = kNoID;
  int continues = 0;
  bool hasBorrowed = false;
  /// What the friend's striker earns, which the battle's end pays.
  int friendshipDue = 0;
  /// The result of a time attack or a clan battle is in, and its finish call may follow.
  bool awaitsFinish = false;
  /// The characters who fight, as the entry named them; empty where the entry names none.
  std::vector<int64_t> squad;
  /// When the entry was taken, in UTC milliseconds of the server's clock.
  int64_t enteredAt = 0;
  /// It was entered while another battle was open and had no end, so what an entry hands out was handed out there.
  bool followsUnfinished = false;
  void Describe(Fields& f);

  bool IsRunning() const { return mode != eGameRuleType::Max && !awaitsFinish; }
  /// Seconds of the server's clock since the entry.
  double SecondsSinceEntry() const;

  /// Refuses a player who could not pay.
  static Battle& Begin(Player& player, eGameRuleType::e mode, const std::string& stage, const Price& admission = {});
  // These refuse unless that is the battle which the player is in.
  /// Takes the admission, pays what the striker earned, and gives the battle as it was.
  static Battle End(Player& player, eGameRuleType::e mode, const std::string& stage);
  /// The same, but one finish call may follow.
  static Battle EndAwaitingFinish(Player& player, eGameRuleType::e mode, const std::string& stage);
  static void Finish(Player& player, eGameRuleType::e mode, const std::string& stage);
};

/// Counts what the client saw happen in the battle, within the bounds of the possible. Refuses a count of kills above
/// what the battle's level can bring out, with `Bad_Err_Request_ValidationError`.
void CountBattleMissions(Player& player, const Battle& battle, const Records<ServerData_QuestProgress>& counts);

}  // namespace Server
