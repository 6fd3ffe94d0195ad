/*
 * Finds a player's place in a battle pass and pays out its two reward tracks. The constructor
 * binds `progress` to the record in the player's state, so claims, the purchase and level changes
 * are written straight there and saved with the player.
 */
#include "server/player/Passes.h"

#include "game/content/missions/GameTable_BattlePass.h"
#include "server/core/Refusal.h"
#include "server/storage/Mailbox.h"

namespace Server {

using enum eServerResult::e;

Pass::Pass(Player& player, const std::string& tid)
    : first(*Required(GameTable_BattlePass::Instance()->GetPassDataWithTid(tid, false))->FirstBattlePass()),
      progress(*FindOrAddRecord(player.state.battlePassData, &ServerData_BattlePassData::tid, first.TId())),
      _player(player) {
  Require(first.ProgressDate(), GameErr_NotSelectItem);
}

const BattlePassData& Pass::Level() const { return *first.ProgressLevelPass(PlayerProgress::Of(_player.state)); }

Ptr<std::string> Pass::TakeNextReward(bool paidTrack) {
  const PlayerProgress standing = PlayerProgress::Of(_player.state);
  int& claimed = paidTrack ? progress.cashClearNum : progress.freeClearNum;
  // The number claimed is also the index of the next reward: with 3 rewards and 2 claimed, index 2
  // is next, and after that the track is finished.
  if (claimed >= std::ssize(Level().rewardList) || (paidTrack && !first.isPurchaseCash(standing))) return nullptr;
  const BattlePassRewardData& step = *Level().rewardList[claimed];
  if (Level().myPassPoint(standing) < step.rewardConditionVal) return nullptr;
  ++claimed;
  return New<std::string>(paidTrack ? step.cashReward : step.freeReward);
}

void Pass::OpenPaidTrack() { Require(!std::exchange(progress.isPurchaseCash, true), GameErr_PurchasedLimited); }

void Pass::Advance(Call& call) {
  Require(Level().nextPassData != nullptr, GameErr_MaxLevel);
  // Must run before the level and the counters below change, since TakeNextReward reads both.
  for (const bool paidTrack : {false, true}) {
    while (const Ptr<std::string> box = TakeNextReward(paidTrack)) Mailbox::Send(call.db, _player.id, *box);
  }
  ++progress.progressLevel;
  progress.passPoint = progress.freeClearNum = progress.cashClearNum = 0;
}

}  // namespace Server
