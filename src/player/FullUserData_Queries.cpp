/*
 * Answers questions about the player's held state: money, squads, items, friends, stage ranks and
 * store history. The queries read what the reply parsers stored and send nothing to the server.
 * Missing data yields a neutral answer such as null, 0 or an empty slot, so callers have to be
 * ready for it. Stage queries share ByteAt, which turns any index outside the stored rows into 0,
 * and friend queries go through the own player's _userDataFriendAndRequest.
 */
#include <algorithm>

#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"

namespace {

/// 0 outside the rows.
uint8_t ByteAt(const std::vector<Bytes>& rows, int row, int column) {
  // The row has to be checked before the column, since the column's limit is read from that row.
  // Rows may differ in length: column 5 of a row with 5 bytes gives 0 even if another row is
  // longer.
  if (row < 0 || row >= std::ssize(rows) || column < 0 || column >= std::ssize(rows[row])) return 0;
  return rows[row][column];
}

}  // namespace

// CASH and FOOD are not ordinary money types and have their own sources. Everything else goes
// through ToMoneyType, so a new cost that is not held as money needs its own branch before that
// line.
int64_t FullUserData::GetMoney(eCostType::e eType) {
  if (eType == eCostType::CASH) return GetCash();
  if (eType == eCostType::FOOD) return GetFood();
  return GetMoney(eCostType::ToMoneyType(eType));
}

int64_t FullUserData::GetCash(eCashType::e eType) const {
  // Max stands for no particular kind and asks for the cash state as a whole.
  return eType == eCashType::Max ? _moneyData->GetCashState() : _moneyData->GetCashState(eType);
}

int FullUserData::GetFood() { return _foodData->GetCount(LastUserData()->GetFoodMaxCount()); }

Ptr<ServerData_Actor_Client> FullUserData::GetActorData(int64_t nUniqueID) const {
  return FindRecord(_characterList, &ServerData_Actor::uniqueID, nUniqueID);
}

std::vector<Ptr<ServerData_Actor>> FullUserData::GetSquad() const {
  const Ptr<UserSquadState> squad = CurrentSquardState();
  // Without a current squad the caller still gets kSlots entries, all null, so slot positions can
  // be used without asking whether a squad exists. Single entries may be null in a real squad too.
  if (!squad) return std::vector<Ptr<ServerData_Actor>>(ServerData_Squard::kSlots);
  return {squad->actors.begin(), squad->actors.end()};
}

// Null has two meanings here: an index out of range, or a place that holds no squad.
Ptr<UserSquadState> FullUserData::GetSquad(int nIndex) const {
  return nIndex >= 0 && nIndex < std::ssize(_squadState) ? _squadState[nIndex] : nullptr;
}

// Searches every stored squad, not just the current one.
bool FullUserData::IsInSquad(int64_t nUniqueID) const {
  const auto isThatOne = [&](const auto& actor) { return actor && actor->uniqueID == nUniqueID; };
  return std::ranges::any_of(_squadState,
                             [&](const auto& squad) { return squad && std::ranges::any_of(squad->actors, isThatOne); });
}

// Looks at the squads, not at the actors in them. No places at all also counts as empty.
bool FullUserData::SquadIsEmpty() const {
  return std::ranges::all_of(_squadState, [](const auto& squad) { return !squad; });
}

Ptr<ServerData_Item> FullUserData::FindStack(eItemType::e eType, const std::string& szTid) const {
  // StackListOf names the member list for a type, or null for a type that is not kept in stacks.
  const auto list = StackListOf(eType);
  return list ? FindRecord(this->*list, &ServerData_Item::itemTid, szTid) : nullptr;
}

Ptr<ServerData_Item> FullUserData::GetItemStateWithoutEquipments(const std::string& szTid) const {
  const auto item = GameTable_Item::Instance()->FindItemData(szTid, true);
  // The item table supplies the type that decides which list to search, so an id without a row
  // gives null before any list is read.
  return item ? GetItemStateWithoutEquipments(item->GetItemType(), szTid) : nullptr;
}

Ptr<ServerData_Item> FullUserData::GetItemStateWithoutEquipments(eItemType::e eType, const std::string& szTid) const {
  // Coupons are refused here, before FindStack is asked.
  return eType == eItemType::COUPON ? nullptr : FindStack(eType, szTid);
}

// Looks up a piece through _equipPlaces, a map from id to last known place, and falls back to a
// full scan that corrects the map. If id 77 was noted at place 4 and now sits at 3, the check at 4
// fails, the scan finds 3, and the next call is direct again. Code that reorders or shrinks the
// list therefore need not touch the map.
Ptr<ServerData_Item_Equip> FullUserData::FindEquipmentItemState(int64_t nUniqueID) const {
  if (nUniqueID < 0) return nullptr;
  const auto isTheOne = [&](size_t place) {
    const Ptr<ServerData_Item_Equip>& piece = _itemListEquips[place];
    return piece && piece->uniqueID == nUniqueID;
  };
  // The list changes under merges and removals, so the place is only a guess until its piece has the id.
  if (const auto known = _equipPlaces.find(nUniqueID);
      known != _equipPlaces.end() && known->second < _itemListEquips.size() && isTheOne(known->second)) {
    return _itemListEquips[known->second];
  }
  for (size_t place = 0; place < _itemListEquips.size(); ++place) {
    if (!isTheOne(place)) continue;
    _equipPlaces[nUniqueID] = place;
    return _itemListEquips[place];
  }
  return nullptr;
}

Ptr<ServerData_Item_Rune> FullUserData::FindRuneItemState(int64_t nUniqueID) const {
  return nUniqueID < 0 ? nullptr : FindRecord(_itemListRune, &ServerData_Item_Rune::uniqueID, nUniqueID);
}

// Counts list entries, not amounts: a stack of 50 materials is 1. Max adds up the three lists, so
// 4 materials, 10 pieces of equipment and 3 runes give 17. Any other type gives 0.
int FullUserData::GetItemCountByType(eItemType::e eType) const {
  const auto counts = [&](eItemType::e kind) { return eType == kind || eType == eItemType::Max; };
  size_t count = 0;
  if (counts(eItemType::MATERIAL)) count += _itemListMaterial.size();
  if (counts(eItemType::EQUIPMENT)) count += _itemListEquips.size();
  if (counts(eItemType::RUNE)) count += _itemListRune.size();
  return static_cast<int>(count);
}

bool FullUserData::CanAddFriend(int iFriendCount) const {
  return iFriendCount <= GameTable_EnvVars::GetTotalProvideFriendCountByLv(UserLevel());
}

int FullUserData::GetCurrentFriendshipPoint() const {
  // What was earned in total less what was spent: 500 earned and 120 used leave 380.
  return _friendship ? _friendship->friendshipPointTotal - _friendship->friendshipPointUsed : 0;
}

int FullUserData::GetFriendPoint(const std::string& szUniqueID) {
  return UserDataManager::MyUserData()->_userDataFriendAndRequest->GetFriendshipRewardPoint(szUniqueID, true);
}

// Picks the friend whose use would earn the most points now, or else the first suggested player,
// or null when neither earns any. On equal points max_element keeps the first, and the list starts
// with favorites, so a favorite wins a tie. Friends without a loaded profile are not in the list.
Ptr<UserData> FullUserData::GetAutoSelectedStrikerFriend() {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  const auto pointsOf = [](const Ptr<UserDataFriend>& user) { return GetFriendPoint(user->UniqueID()); };

  const auto friends = player->_userDataFriendAndRequest->DataFriendSortingList(false);
  const auto best = std::ranges::max_element(friends, {}, pointsOf);
  if (best != friends.end() && pointsOf(*best) > 0) return *best;

  if (player->_suggestedFriends.empty() || !player->_suggestedFriends.front()) return nullptr;
  const Ptr<ServerData_User> suggested = player->_suggestedFriends.front();
  // A temporary entry that is not added to the friend list. Its id has to be set by the parse
  // before pointsOf is asked, as the points are looked up by UniqueID.
  const auto stranger = New<UserDataFriend>(New<ServerData_Friend>());
  stranger->FriendData()->friendUid = suggested->uniqueID;
  stranger->ParseServerUserData(suggested, true);
  return pointsOf(stranger) > 0 ? stranger : nullptr;
}

eGameClearRank::e FullUserData::GetScenarioStageState(eDifficulty::e eDiff, int nGlobalIndex) const {
  return eGameClearRank::ParseByte(ByteAt(_scenarioAccessable, eDiff, nGlobalIndex));
}

bool FullUserData::GetScenarioStagePlayable(eDifficulty::e eDiff, int nGlobalIndex) const {
  // The first stage is open at every difficulty. Any other needs the one before it cleared at the
  // same difficulty: stage 5 asks about stage 4.
  return nGlobalIndex == 0 || eGameClearRank::IsCleared(GetScenarioStageState(eDiff, nGlobalIndex - 1));
}

uint8_t FullUserData::GetScenarioClearCount(eDifficulty::e eDiff, int nMainStage, eGameClearRank::e eCheckRank) const {
  const auto chapter = GameTable_Stage::Instance()->FindMainStageTableData(nMainStage);
  if (!chapter) return 0;
  uint8_t count = 0;
  for (int i = 0; i < std::ssize(chapter->subStages); ++i) {
    // Ranks are stored by global index: a chapter that starts at 10 with 3 sub-stages reads 10, 11
    // and 12. A rank has to count as cleared and also reach eCheckRank, which relies on the order
    // of the enum's values.
    const eGameClearRank::e rank = GetScenarioStageState(eDiff, chapter->startGlobalStageIndex + i);
    if (eGameClearRank::IsCleared(rank) && rank >= eCheckRank) ++count;
  }
  return count;
}

uint8_t FullUserData::GetScenarioSRankClearRewardState(eDifficulty::e eDiff, int nMainStage) const {
  return ByteAt(_scenarioSRankReward, eDiff, nMainStage);
}

bool FullUserData::CheckFirstClear(const Ptr<SubStageTableData>& stageData) const {
  return stageData &&
         GetScenarioStageState(stageData->scenarioDifficulty, stageData->globalStageIndex) != eGameClearRank::Max;
}

bool FullUserData::GetDailyStageState(eDifficulty::e eDiff, eWeekType::e eWeek) const {
  // The casts select the overload that takes two ints. Without them the call would resolve to this
  // same method and recurse without end. The week picks the row and the difficulty the byte within
  // it.
  return eDifficulty::IsValid(eDiff) && GetDailyStageState(static_cast<int>(eDiff), static_cast<int>(eWeek));
}

bool FullUserData::GetDailyStageState(int pSubStageIndex, int pStageGroup) const {
  return eGameClearRank::IsCleared(
      eGameClearRank::ParseByte(ByteAt(_weeklyStageState->progress, pStageGroup, pSubStageIndex)));
}

// Without a history a blank one is asked, so the product's own rules still decide. That is the
// state SetPurchaseDataResetGacha leaves when a reset brings no new history.
bool FullUserData::CheckProductIsFree(const StoreTableData_Product& pProductData) const {
  return _todayFreeGachaHistory ? _todayFreeGachaHistory->IsFreeNow(pProductData)
                                : ServerData_PurchaseGacha().IsFreeNow(pProductData);
}

int FullUserData::GetLimitedStoreItemPurchasedCount(const StoreTableData_Product& pProduct) const {
  return _limitedItemPurchaseHistory ? _limitedItemPurchaseHistory->GetPurchasedCount(pProduct) : 0;
}

DateTime FullUserData::GetLimitedStoreItemConvertedRebuyTime(const StoreTableData_Product& pProduct) const {
  return _limitedItemPurchaseHistory ? _limitedItemPurchaseHistory->GetConvertedRebuyDateTime(pProduct) : DateTime();
}

Ptr<ServerData_StoreDynamicItem> FullUserData::FindStoreDynamicItem(const std::string& szTid) const {
  return FindRecord(_storeDynamicItem, &ServerData_StoreDynamicItem::storeId, szTid);
}
