/*
 * Fills the reward part of the stage popup from the stage's table row. ShowRewards picks the
 * first-clear list or the ordinary one, and both pass through ShowItemDrops, which gives random
 * boxes their own pooled slots and hands the whole list to the shared grid. The event form of
 * SetStageData runs the general set-up first and may then swap the grid's contents for a single
 * token. A change to the grid has to be followed by ShowRewardWell, which reads the grid's count.
 */
#include "battle/world/GameManager.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameItemData.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;

namespace {

using Drops = std::vector<Ptr<DropItemInfo>>;

/// Gives each entry a slot of the pool.
template <class Slot, class Entry, class Bind>
void Fill(Qv::LocalObjectPool<Slot>& pool, const std::vector<Ptr<Entry>>& entries, Bind bind) {
  // The pool is resized first so that each index below has a slot. An empty list asks for zero
  // slots and binds nothing.
  pool.ChangeObjectCount(static_cast<int>(entries.size()));
  for (int i = 0; i < std::ssize(entries); ++i) bind(*pool.Item(i), *entries[i]);
}

void ShowAmountIfAny(Ref<UIElement_MoneyViewer> viewer, eCostType::e currency, int64_t amount) {
  SafeActive(viewer, amount > 0);
  if (amount > 0) viewer->SetMoney(currency, amount, true);
}

void ShowInfoOf(Ref<UIList_EntitySlot> slot) { GameManager::OnShowCommonInfo(slot); }

// Equality with the configured value marks a dungeon without a limit, and the reward count then
// stands alone. Otherwise a second line gives what is left: a limit of 10 with 3 received reads
// (7/10). With 12 received the difference is -2, and the clamp shows (0/10).
std::string TokenCountText(const EventDungeonData& dungeon, const EventStageData& stage) {
  const int limit = dungeon.rewardTokenLimit;
  const int unlimited = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EVENT_DUNGEON_STAGE_LIMIT_OVER_COUNT);
  if (limit == unlimited) return Format("{0}", stage.rewardTokenCount);
  const int received = UserDataManager::MyUserData()->GetEventDungeonRewardReceiveCount(dungeon.TId());
  return Format("<b>{0}</b>\n({1}/{2})", stage.rewardTokenCount, std::max(0, limit - received), limit);
}

}  // namespace

void UIPopup_CharacterSelect::ShowRewards() {
  // Outside Scenario this is false whatever the clear record says, so the other modes get the
  // ordinary list and title.
  const bool neverCleared =
      _curRuleType == eGameRuleType::Scenario && !UserDataManager::MyUserData()->CheckFirstClear(_curStageData);
  if (neverCleared) {
    FirstPlaySetDropSlot();
  } else {
    SetDropSlot();
  }
  if (m_rewardListText)
    m_rewardListText->SetKey(neverCleared ? "Ready_FirstClear_Reward_List" : "Ready_Reward_List_Title");
  ShowRewardWell();
}

void UIPopup_CharacterSelect::ShowRewardWell() {
  // A stage whose only rewards are the fixed ones beside the list's title would show an empty well.
  if (_drops._contentRoot) SafeActive(_drops._contentRoot->Object()->Parent(), _drops.Count() > 0);
}

void UIPopup_CharacterSelect::ShowFixedRewards() {
  ShowAmountIfAny(_moneyViewer_Silver, eCostType::DEFAULT, _curStageData->rewardMoneyMin);
  ShowAmountIfAny(_moneyViewer_Cash, eCostType::CASH, _curStageData->rewardCash);
  SafeActive(_root_Exp, _curStageData->accountExpReward > 0);
  SafeSetText(_moneyViewer_Exp, Format("{0}", _curStageData->accountExpReward));
}

void UIPopup_CharacterSelect::SetDropSlot() {
  _drops.ShowDropCharacters(_curStageData->dropActorInfo);
  ShowItemDrops(_curStageData->dropItemInfo);
}

void UIPopup_CharacterSelect::FirstPlaySetDropSlot() {
  _drops.ShowDropCharacters({});
  ShowItemDrops(_curStageData->firstPlay_dropItemInfo);
}

void UIPopup_CharacterSelect::ShowItemDrops(const Drops& drops) {
  Drops boxes = drops;
  // Keeps the boxes in a copy, because ShowDropItems below still takes the full list.
  std::erase_if(boxes, [](const auto& drop) { return !drop->randomBox; });
  ShowBoxDrops(boxes);
  _drops.ShowDropItems(drops, RewardSlotGrid::Tap::CommonInfo);
}

void UIPopup_CharacterSelect::ShowBoxDrops(const Drops& boxes) {
  const bool showsCounts = _curRuleType == eGameRuleType::HuntMode ||
                           (_curRuleType == eGameRuleType::Scenario && _curStageData->isNuclearMode);
  Fill(_drops._objectPool, boxes, [&](UIList_EntitySlot& slot, const DropItemInfo& drop) {
    // A fixed amount is passed on, such as 3 for a drop of 3 to 3. A range such as 1 to 5 has no
    // single number and passes 0.
    const int count = drop.itemCountMin == drop.itemCountMax ? drop.itemCountMax : 0;
    slot.SetData(drop.randomBox, count, !showsCounts, drop.dropRatio, eSlotDetailType::EXPECTED_REWARD);
    slot.onClicked = &ShowInfoOf;
    SafeActive(slot.CountDest(), false);
  });
}

void UIPopup_CharacterSelect::SetStageData(const std::string& szEventDunegeonTid, Ptr<EventStageData> pStageData,
                                           StartCallback pCallback, Callback<> pClickSweep) {
  // Has to come first: the lines below replace the stage label and, where there is a token, the
  // reward list.
  SetStageData(pStageData, eGameRuleType::Event, std::move(pCallback), std::move(pClickSweep));
  SafeSetText(_stage, Format("STAGE {0}", Localised(eDifficulty::GetLocalstring(pStageData->scenarioDifficulty))));

  const auto events = GameTable_Event::Instance();
  const Ptr<EventDungeonData> dungeon = events->GetEventDungeonData(szEventDunegeonTid);
  // The token replaces the stage's own list. A dungeon that pays no event goods, such as a past event's, has no token
  // to show, and keeps the list of its stage.
  if (!dungeon->rewardToken.empty()) {
    _drops.Clear();
    const Ref<UIList_EntitySlot> token = _drops.Add(false);
    token->SetData(events->GetTicketListData(dungeon->rewardToken), 0);
    token->onClicked = &ShowInfoOf;
    ShowText(token->CountDest(), TokenCountText(*dungeon, *pStageData));
  }
  ShowRewardWell();

  // The clear record goes by position in the dungeon, so the third stage asks for index 2. The
  // stage has to be one of the dungeon's own entries, for a failed search yields the size of the
  // list.
  const auto index = std::ranges::find(dungeon->stages, pStageData) - dungeon->stages.begin();
  AllowSweep(UserDataManager::MyUserData()->GetEventStageCleared(*dungeon, static_cast<int>(index)));
}
