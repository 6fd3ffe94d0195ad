/*
 * Puts the player's final arena rank above a roll of that rank's rewards, and leaves the showing
 * of the rewards to the base popup's OnOpen.
 */
#include "ui/screens/social/UIPopup_SettlementArenaReward.h"

#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SettlementArenaReward)

void UIPopup_SettlementArenaReward::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _rankDest);
}

void UIPopup_SettlementArenaReward::Init(int nRank) {
  SafeSetText(_rankDest, Localised("PVP_Reward_Popup_Final_Rank", nRank));
  RandomBoxProcessResult rolled;
  const Ptr<RankRewardData> row = GameTable_Rank::Instance()->GetArenaRewardData(nRank);
  // A rank without a reward leaves the roll empty, and the popup still opens to tell the rank.
  if (row && row->reward) GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*row->reward, rolled);
  const auto rewards = New<ServerData_CoreData>();
  rolled.ToInsertData(*rewards);
  OnOpen(rewards, "UI_Reward", true);
}
