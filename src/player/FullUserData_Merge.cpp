/*
 * Merges server replies into the player's held state and notifies listeners of changes. A game
 * reply runs through the Parsing methods in a fixed order, and a part that is absent from it
 * leaves the held value alone. Purchase and post replies carry rewards as well, which the
 * AddReward methods turn into changes on top of what is held. Each of these reply paths calls
 * RefreshCreatedUserData last, once its parts are merged.
 */
#include <algorithm>
#include <unordered_map>

#include "base/Format.h"
#include "base/Text.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "net/calls/AccountCalls.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "ui/screens/stage/results/UIPopup_AccountLevelUp.h"

namespace {

// A null part means "unchanged", not "cleared". What is kept is the result of Copy(), not the
// received pointer.
template <class T>
void CopyIfPresent(Ptr<T>& kept, const Ptr<T>& received) {
  if (received) kept = received->Copy();
}

// Keeps the received pointer itself, so the reply and the player object refer to the same record
// afterwards.
template <class T>
void TakeIfPresent(Ptr<T>& kept, const Ptr<T>& received) {
  if (received) kept = received;
}

/// For a record that is a wrapper around one list, and says nothing without it.
template <class T, class List>
void TakeIfFilled(Ptr<T>& kept, const Ptr<T>& received, List T::*list) {
  // The list is tested for null, not for being empty. The whole record is replaced, so entries
  // that are absent from the new list are gone.
  if (received && !((*received).*list).IsNull()) kept = received;
}

/// `Max` for an id that the item table does not know.
eItemType::e KindOf(const std::string& itemTid) {
  const auto item = GameTable_Item::Instance()->FindItemData(itemTid, true);
  return item ? item->GetItemType() : eItemType::Max;
}

/// Screens hold these records, so known ones are updated in place.
template <class T>
void MergeByUniqueID(std::vector<Ptr<T>>& kept, const Records<T>& received) {
  // The kept records are read without a null check, so no null may ever be stored in these lists.
  if (received.empty()) return;
  std::unordered_map<int64_t, Ptr<T>> byID;
  for (const Ptr<T>& record : kept) byID.emplace(record->uniqueID, record);

  for (const Ptr<T>& record : received) {
    // Skips null records and those whose own type disagrees with the item table, so that a rune
    // cannot end up among the equips.
    if (!record || KindOf(record->tId) != record->GetItemType()) continue;
    // A new id gets an empty slot here, which the next line fills with the same record that goes
    // into the kept list. With 5 held and 5, 9, 9 received, 5 is updated, 9 is appended once, and
    // the second 9 updates that new record.
    Ptr<T>& own = byID[record->uniqueID];
    if (!own) own = kept.emplace_back(New<T>());
    own->CopyFrom(*record);
  }
}

template <class T, class Removal>
void RemoveListed(std::vector<Ptr<T>>& kept, const Records<Removal>& removals) {
  for (const Ptr<Removal>& removal : removals) {
    if (removal) RemoveRecord(kept, &T::uniqueID, removal->removed);
  }
}

// The kept table sets the size, and received rows or bytes beyond it are dropped. The predicate
// judges the received byte: kept 1, 2, 3 merged with 4 and an ignored byte gives 4, 2, 3.
void MergeRows(std::vector<Bytes>& kept, const std::vector<Bytes>& received, bool (*isIgnored)(uint8_t)) {
  for (size_t row = 0; row < std::min(kept.size(), received.size()); ++row) {
    for (size_t i = 0; i < std::min(kept[row].size(), received[row].size()); ++i) {
      if (!isIgnored(received[row][i])) kept[row][i] = received[row][i];
    }
  }
}

void LogRotatingStores(const char* format, const Records<ServerData_StoreDynamicItem>& stores) {
  std::vector<std::string> entries;
  for (const auto& store : stores) {
    if (store) entries.push_back(Format("{0}_{1}", store->storeId, store->updateTime));
  }
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format(format, Strings::Join(", ", entries)));
}

}  // namespace

void FullUserData::ParseServerUserData(const Ptr<ServerResponse_Game>& pResponse) {
  if (!pResponse || !pResponse->userData) return;
  const ServerData_UserFull& user = *pResponse->userData;
  // Must be read before any parsing, since the level-up check needs the level held before this
  // reply. Without earlier user data it equals the reply's own level, so a first reply announces
  // nothing.
  const int levelBefore = _lastUserData ? _lastUserData->GetUserLevel() : user.GetUserLevel();

  ParseServerUserData(user.ToUserData(), true);
  _slotState = CopyOf(user.slotMaxBuyCnt);
  CopyIfPresent(_sig, user.sig);
  CopyIfPresent(_foodRechargeCount, user.foodRechargeCount);

  ParsingCharListData(*pResponse);
  ParsingSquadList(user);
  ParsingMoneyState(user.moneyData);
  ParsingFoodState(user.foodData);
  ParsingInventory(*pResponse);
  ParsingFriendship(user);
  ParsingScenarioStateList(user);
  ParsingChallengeModeState(user);
  ParsingRaidStage(user);
  ParsingTimeAttackInfo(user.timeAttackInfo);
  ParsingClanAttackInfo(user);
  ParsingEventGoods(user);
  ParsingEventUseRecord(user);
  ParsingPurchases(user);
  ParsingProperty(user);
  ParsingBattlePass(user);

  // Resets come before the missions, so that the same reply can fill the new day's lists.
  ParsingContentUpdateByDate(*pResponse);
  ParsingMissionAndQuest(user);
  ParsingMissionAchieved(pResponse->result.missionAchieved);
  // After the missions, because the character book's bonus is among them.
  RefreshAllCharacterStats();
  // A reply that carries idle mode state does not advance battle pass quests.
  if (!user.idleModeState) ParsingQuestProg_BattlePass(pResponse->questProg);
  ParsingPVPStoreHistory(user);
  ParsingClan(user);

  RefreshCreatedUserData();
  AnnounceLevelUp(*pResponse, levelBefore);
}

void FullUserData::RefreshAllCharacterStats() {
  // Characters of one kind share their design rows, and all share the collection bonus.
  ActorStatSources sources;
  for (const auto& character : _characterList) {
    if (character->pcActorData) character->pcActorData->RefreshAllStatus(sources);
  }
}

void FullUserData::AnnounceLevelUp(const ServerResponse_Game& pResponse, int nLevelBefore) {
  // The level must rise: from 11 to 12 is announced, 12 to 12 is not. A login reply announces
  // nothing, even if the level differs from the held one.
  if (pResponse.userData->GetUserLevel() <= nLevelBefore || dynamic_cast<const ServerResponse_Login*>(&pResponse))
    return;
  if (dynamic_cast<const ServerResponse_PlayResult*>(&pResponse)) {
    // After a play result no popup opens here; the old level is only stored in prevAccLv.
    prevAccLv = nLevelBefore;
    return;
  }
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_AccountLevelUp>();
  if (popup) popup->Init(nLevelBefore);
}

void FullUserData::ParsingCharListData(const ServerResponse_Game& pResponse) {
  const ServerData_UserFull& user = *pResponse.userData;
  // A full reply replaces the list, so characters it omits disappear. A partial reply only adds or
  // updates.
  if (pResponse.userDataHasFullData) _characterList.clear();
  for (const auto& character : user.charData) SetActorData(character, false);
  // Removal follows the merge, so a character that is both sent and listed as removed ends up
  // removed. ParsingInventory uses the opposite order.
  RemoveListed(_characterList, pResponse.removedActors);
  if (user.headCharID != kNoID) ParseServerHeadActorData(user.headCharID);
  onActorListUpdated();
}

// Listeners are told even when pMoney is null and nothing has changed.
void FullUserData::ParsingMoneyState(const Ptr<ServerData_Money>& pMoney) {
  CopyIfPresent(_moneyData, pMoney);
  onMoneyStateUpdated();
}

void FullUserData::ParsingFoodState(const Ptr<ServerData_Food>& pFood) {
  // Only zero stack together with zero time counts as an empty update, which is dropped without
  // notifying. A stack of 0 with a real time is a valid state and is stored.
  if (pFood && pFood->stack == 0 && pFood->updatedTimeMillis == 0) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "[FullUserData] Food update state is empty!");
  }
  CopyIfPresent(_foodData, pFood);
  onMoneyStateUpdated();
}

void FullUserData::ParsingInventory(const ServerResponse_Game& pResponse) {
  const ServerData_UserFull& user = *pResponse.userData;
  ParsingUserItemState(user.itemData, pResponse.userDataHasFullData);

  if (pResponse.userDataHasFullData) _itemListEquips.clear();
  // Removals run before the merge, so an equip that is both removed and sent in the same reply
  // stays in the list, with the sent values. The runes below follow the same order.
  RemoveListed(_itemListEquips, pResponse.removedEquips);
  ParsingUserEquipItemState(user.itemDataEquip);

  if (pResponse.userDataHasFullData) _itemListRune.clear();
  RemoveListed(_itemListRune, pResponse.removedRunes);
  ParsingUserRuneItemState(user.itemDataRune);
}

void FullUserData::ParsingUserItemState(const ItemList& vStacks, bool bFullData) {
  if (bFullData) {
    // All stack lists are emptied before any stack is read, because stacks of different kinds
    // arrive mixed in one list. Kinds without a list of their own are passed over.
    for (const eItemType::e kind : Enums::Values<eItemType::e>()) {
      if (const auto list = StackListOf(kind)) (this->*list).clear();
    }
  }
  for (const auto& stack : vStacks) {
    const auto list = stack ? StackListOf(KindOf(stack->itemTid)) : nullptr;
    // The received count is a total and overwrites the held one: 10 held and 4 received leaves 4.
    // Callers that have a gain must add the held count first, as AddRewardItems does. A count of 0
    // keeps the record.
    if (list) FindOrAddRecord(this->*list, &ServerData_Item::itemTid, stack->itemTid)->stackCount = stack->stackCount;
  }
  onInvenStateUpdated();
}

void FullUserData::ParsingUserEquipItemState(const Records<ServerData_Item_Equip>& vEquips) {
  MergeByUniqueID(_itemListEquips, vEquips);
  onInvenStateUpdated();
}

void FullUserData::ParsingUserRuneItemState(const Records<ServerData_Item_Rune>& vRunes) {
  MergeByUniqueID(_itemListRune, vRunes);
  onInvenStateUpdated();
}

void FullUserData::ParsingFriendship(const ServerData_UserFull& user) {
  if (!user.friendship) return;
  ServerData_Friendship& own = Ensure(_friendship);
  // Both counters only rise, so a reply with a lower value has no effect: 100 held and 80 received
  // stays 100.
  own.friendshipPointTotal = std::max(own.friendshipPointTotal, user.friendship->friendshipPointTotal);
  own.friendshipPointUsed = std::max(own.friendshipPointUsed, user.friendship->friendshipPointUsed);
}

void FullUserData::ParsingScenarioStateList(const ServerData_UserFull& user) {
  // An ignored rank leaves the held rank as it is. The reward rows below have no such marker, so
  // each received byte within the held size overwrites, zeros included.
  MergeRows(_scenarioAccessable, user.stageState,
            [](uint8_t rank) { return eGameClearRank::ParseByte(rank) == eGameClearRank::Ignored; });
  MergeRows(_scenarioSRankReward, user.stageSRankRewards, [](uint8_t) { return false; });
  CopyIfPresent(_weeklyStageState, user.weeklyDungeon);
}

void FullUserData::ParsingChallengeModeState(const ServerData_UserFull& user) {
  CopyIfPresent(_challange_HuntMode, user.challengeHunt);
  // The arena, clan and AI arena holders are dereferenced without a check, so they must exist
  // before a reply is parsed. Only their arenaInfo is replaced, not the holder.
  CopyIfPresent(_challange_Arena->arenaInfo, user.arenaDungeonPlayCount);
  CopyIfPresent(_challange_Clan->arenaInfo, user.clanBattlePlayCount);
  CopyIfPresent(_challange_AIArena->arenaInfo, user.arenaAI);
  CopyIfPresent(_arenaAIPlayCount, user.arenaAIPlayCount);
  ParsingSkipStagePlayCount(user);
  CopyIfPresent(_idleModeState, user.idleModeState);
}

void FullUserData::ParsingSquadList(const ServerData_UserFull& user) { SetSquad(user.squadData, true); }

void FullUserData::ParsingSkipStagePlayCount(const ServerData_UserFull& user) {
  CopyIfPresent(_stageSweep, user.skipStagePlayCount);
}

void FullUserData::ParsingRaidStage(const ServerData_UserFull& user) {
  if (!user.raidState.IsNull()) _raidState = CopyOf(user.raidState);
}

void FullUserData::ParsingClanAttackInfo(const ServerData_UserFull& user) {
  CopyIfPresent(_clanAttackInfo, user.clanAttackInfo);
}

void FullUserData::ParsingTimeAttackInfo(const Ptr<ServerData_TimeAttackInfo>& pInfo) {
  CopyIfPresent(_timeAttackInfo, pInfo);
}

void FullUserData::ParsingEventGoods(const ServerData_UserFull& user) {
  TakeIfFilled(_eventGoods, user.eventGoods, &ServerData_EventGoods::goods);
}

void FullUserData::ParsingEventUseRecord(const ServerData_UserFull& user) {
  // The use record and the stage state are independent parts: a reply may bring either one without
  // touching the other.
  TakeIfFilled(_eventUseRecord, user.eventUseRecord, &ServerData_EventUseRecord::events);
  CopyIfPresent(_eventStageState, user.eventDungeon);
}

// Shared by game and purchase replies, so a new kind of purchase record added here reaches both.
void FullUserData::ParsingPurchases(const ServerData_UserFull& user) {
  ParsingPurchaseHistory(user);
  ParsingRewardedDay(user);
  ParsingGachaHistory(user);
  ParsingGachaMileage(user);
  ParsingGachaLimit(user);
}

void FullUserData::ParsingPurchaseHistory(const ServerData_UserFull& user) {
  TakeIfFilled(_limitedItemPurchaseHistory, user.limitedItemPurchaseHistory, &ServerData_Purchase::list);
}

void FullUserData::ParsingRewardedDay(const ServerData_UserFull& user) {
  TakeIfFilled(_monthlySubscribeRewardedDay, user.monthlySubscribeRewardedDay, &ServerData_Purchase::list);
}

void FullUserData::ParsingGachaHistory(const ServerData_UserFull& user) {
  TakeIfFilled(_todayFreeGachaHistory, user.todayFreeGachaHistory, &ServerData_PurchaseGacha::list);
}

void FullUserData::ParsingGachaMileage(const ServerData_UserFull& user) {
  TakeIfPresent(_gachaMileage, user.gachaMileage);
}

void FullUserData::ParsingGachaLimit(const ServerData_UserFull& user) {
  if (!user.gatchaLimit.IsNull()) _gatchaLimitData = user.gatchaLimit;
}

void FullUserData::ParsingProperty(const ServerData_UserFull& user) { TakeIfPresent(_property, user.property); }

void FullUserData::ParsingBattlePass(const ServerData_UserFull& user) {
  if (!user.battlePassData.IsNull()) _battlePassData = user.battlePassData;
}

/// A -1 from the server does not make the player leave a clan that is known.
void FullUserData::ParsingClan(const ServerData_UserFull& user) {
  if (user.clanID != kNoID) _clanID = user.clanID;
}

void FullUserData::ParsingPVPStoreHistory(const ServerData_UserFull& user) {
  // A null list returns before the log lines, so a logged pair means that the held stores were
  // replaced. The two lines should show the same entries.
  if (user.storeDynamicItem.IsNull()) return;
  _storeDynamicItem = CopyOf(user.storeDynamicItem);
  LogRotatingStores("[FullUserData] Parsing StoreDynamicItem Server: {0}", user.storeDynamicItem);
  LogRotatingStores("[FullUserData] Parsing StoreDynamicItem Client: {0}", _storeDynamicItem);
}

// Updates two places: the held history, which is the passed object itself, and the last user data,
// which gets its own Copy(). LastUserData() must not give null here.
void FullUserData::ParseServerUserPurchaseHistory(const Ptr<ServerData_Purchase>& pHistory) {
  if (!pHistory) return;
  _limitedItemPurchaseHistory = pHistory;
  LastUserData()->limitedItemPurchaseHistory = pHistory->Copy();
}

void FullUserData::ParseServerUserData(const Ptr<IServerRequest>& pRequest,
                                       const Ptr<ServerResponse_Purchase>& pResponse) {
  if (!pResponse) return;
  // Rewards and user data are independent, and either may be null. Rewards are applied first, so
  // event goods and purchase records from the user data have the last word.
  if (pResponse->rewards) {
    AddRewardItems(pRequest, *pResponse->rewards);
    AddRewardMoney(*pResponse->rewards);
    AddRewardCharacters(*pResponse->rewards);
  }
  const Ptr<ServerData_UserFull>& user = pResponse->userData;
  if (user) ParsingEventGoods(*user);
  ParsingContentUpdateByDate(*pResponse);
  if (user) {
    ParsingPurchases(*user);
    ParsingPVPStoreHistory(*user);
  }
  ParsingMissionAchieved(pResponse->result.missionAchieved);
  RefreshCreatedUserData();
}

void FullUserData::ParseServerUserData(const Ptr<IServerRequest>& pRequest,
                                       const Ptr<ServerResponse_AcceptPost>& pResponse) {
  if (!pResponse) return;
  const Ptr<ServerData_CoreData>& rewards = pResponse->rewards;
  // Passes false to put off the refresh, which runs at the end of this method, after event goods,
  // date resets and missions are in as well.
  ParseServerUserData(pRequest, rewards, false);
  if (rewards && rewards->eventGoods) {
    for (const auto& goods : rewards->eventGoods->goods) {
      // Goods are passed on one by one to join _eventGoods, whereas ParsingEventGoods swaps the
      // whole record.
      if (goods) GameTable_Event::ToInsertData_Goods(_eventGoods, goods->key, goods->value);
    }
  }
  ParsingContentUpdateByDate(*pResponse);
  ParsingMissionAchieved(pResponse->result.missionAchieved);
  RefreshCreatedUserData();
}

void FullUserData::ParseServerUserData(const Ptr<IServerRequest>& pRequest, const Ptr<ServerData_CoreData>& pRewardData,
                                       bool bRefreshUserDataNow) {
  if (!pRewardData) return;
  AddRewardMoney(*pRewardData);
  AddRewardCharacters(*pRewardData);
  // The sweep count is a gain here: 2 held and 3 received gives 5. ParsingSkipStagePlayCount, by
  // contrast, replaces the whole record.
  if (pRewardData->skipStagePlayCount) Ensure(_stageSweep).addCount += pRewardData->skipStagePlayCount->addCount;
  AddRewardItems(pRequest, *pRewardData);
  if (bRefreshUserDataNow) RefreshCreatedUserData();
}

void FullUserData::AddRewardMoney(const ServerData_CoreData& rewards) {
  if (!rewards.moneyData) return;
  // Money is a gain and is added, so _moneyData must already exist. Food arrives as a complete
  // state and replaces the held one.
  _moneyData->Add(*rewards.moneyData);
  if (rewards.foodData) ParsingFoodState(rewards.foodData);
  onMoneyStateUpdated();
}

void FullUserData::AddRewardCharacters(const ServerData_CoreData& rewards) {
  // Rewards only add or update characters; there is no clearing or removal as in
  // ParsingCharListData.
  for (const auto& character : rewards.charData) SetActorData(character, false);
  onActorListUpdated();
}

void FullUserData::AddRewardItems(const Ptr<IServerRequest>& pRequest, const ServerData_CoreData& rewards) {
  if (!rewards.itemData.IsNull()) {
    const auto update = pRequest.As<ServerRequest_UpdateProfile>();
    // The counts to add to come from the request's user data for a profile update, otherwise from
    // the last user data, not from the stack lists themselves.
    const Ptr<ServerData_UserFull> held = update ? update->userData : _lastUserData;
    ItemList totals;
    for (const auto& gain : rewards.itemData) {
      if (!gain) continue;
      // Turns each gain into the total that ParsingUserItemState expects: 10 held and a gain of 3
      // is sent on as 13. Without held data the gain itself is the total.
      totals.push_back(
          New<ServerData_Item>(gain->itemTid, gain->stackCount + (held ? held->GetItemCount(gain->itemTid) : 0)));
    }
    // Must pass false, since these totals cover only the rewarded items and a full update would
    // empty every other stack.
    ParsingUserItemState(totals, false);
  }
  // Equips and runes are whole records with unique ids, so they need no totals and go straight to
  // the merge.
  if (!rewards.itemDataEquip.IsNull()) ParsingUserEquipItemState(rewards.itemDataEquip);
  if (!rewards.itemDataRune.IsNull()) ParsingUserRuneItemState(rewards.itemDataRune);
}
