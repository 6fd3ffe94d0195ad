#pragma once

#include "server/core/Call.h"

class BattlePassData;

namespace Server {

/// One player's place in a battle pass.
class Pass {
 public:
  /// Takes the id of any of its levels. Refuses a pass that is not running.
  Pass(Player& player, const std::string& tid);

  BattlePassData& first;
  ServerData_BattlePassData& progress;
  /// The level that the player is on.
  const BattlePassData& Level() const;

  /// Counts the track's next reward as claimed and gives its box; null when none is due.
  Ptr<std::string> TakeNextReward(bool paidTrack);
  void OpenPaidTrack();
  /// Moves on to the next level, whose tracks begin afresh. Rewards that were due and not claimed go to the mailbox.
  void Advance(Call& call);

 private:
  Player& _player;
};

}  // namespace Server
