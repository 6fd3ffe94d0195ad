/*
 * Draws one reward row: a heading for a rank range or a league tier, then one slot per element of
 * the reward box. Both heading overloads of Init end in the box overload, which fills the pooled
 * slots and sets the shared focus marker. Rows can be filled again with other data, so each path
 * also resets what the other one may have left.
 */
#include "ui/widgets/ranking/UIList_RankReward.h"

#include "battle/world/GameManager.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameDefine.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_RankReward)

void UIList_RankReward::Describe(Fields& f) {
  FIELDS(f, _contentInstance, _contentRoot);
  OPTIONAL_FIELDS(f, _rankDest, _rangeDest, _iconDest, _focused, _focused_Rank, _focused_Tier);
}

void UIList_RankReward::OnWake() { InitPool(); }

void UIList_RankReward::InitPool() {
  // Both OnWake and Init come here, because a row may be filled before it wakes. The flag lets
  // only the first call set up the pool.
  if (std::exchange(_poolReady, true)) return;
  _pool.Init(_contentInstance, _contentRoot);
}

void UIList_RankReward::Init(const RankRewardData& pReward, int nPrevRank, bool bIsFocused, bool bMultiline) {
  SetIconSprite(GameDefine::GetRankMedalSprite(pReward.rankLow));
  SafeSetText(_rangeDest, "");
  const auto place = [](int rank) { return Localised("PVP_Reward_Popup_Final_Rank", rank); };
  // nPrevRank is printed as the first place of the range, unchanged. With 4 and a rankLow of 10
  // the text runs from place 4 to place 10; with 10 and 10 it is a single place.
  SafeSetText(_rankDest, nPrevRank == pReward.rankLow ? place(nPrevRank)
                                                      : Format(bMultiline ? "{0} ~\n{1}" : "{0} ~ {1}",
                                                               place(nPrevRank), place(pReward.rankLow)));
  Init(pReward.reward, bIsFocused);
  SafeActive(_focused_Rank, true);
  SafeActive(_focused_Tier, false);
}

void UIList_RankReward::Init(const RankTierData& pTierData, bool bIsFocused) {
  SafeSetText(_rankDest, Localised(pTierData.tierName));
  // A tier whose icon has the id "EMPTY" is treated like one without an icon, and the image is
  // hidden.
  const bool noIcon = !pTierData.tierIcon || pTierData.tierIcon->TId() == "EMPTY";
  SetIconSprite(noIcon ? nullptr : SpriteOf(pTierData.tierIcon));
  SafeSetText(_rangeDest, Localised("AIPVP_Text_League_Point_Section", pTierData.scoreMin, pTierData.scoreMax));
  Init(pTierData.seasonReward, bIsFocused);
  SafeActive(_focused_Rank, false);
  SafeActive(_focused_Tier, true);
}

void UIList_RankReward::Init(const Ptr<RandomBoxTableData>& pRewards, bool bIsFocused) {
  InitPool();
  SafeActive(_focused, bIsFocused);
  // No box gives a count of 0, which clears the slots of an earlier filling.
  const int count = pRewards ? static_cast<int>(pRewards->elements.size()) : 0;
  _pool.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i) {
    const Ref<UIList_EntitySlot> slot = _pool.Item(i);
    pRewards->elements[i]->ShowToEntitySlot(*slot, true);
    slot->onClicked = {this, &UIList_RankReward::OnClickSlot};
  }
}

void UIList_RankReward::OnClickSlot(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

void UIList_RankReward::SetIconSprite(const Ptr<Sprite>& pSprite) {
  SafeActive(_iconDest, pSprite != nullptr);
  if (pSprite) SafeSetImage(_iconDest, pSprite);
}
