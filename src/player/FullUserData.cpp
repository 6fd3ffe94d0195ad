/*
 * Keeps the player's state in order at its edges: creating and clearing it, copying it into the
 * snapshot for requests, and applying local changes to characters, squads, friendship and
 * purchases. Squads hold pointers to the characters in the list, so characters are updated in
 * place and squads are resolved by id. Most local changes leave the stored snapshot as it was
 * until one of the refresh methods rebuilds it.
 */
#include "player/FullUserData.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"
#include "game/content/PlayerProgress.h"
#include "player/UserDataFriendAndRequest.h"
#include "startup/OptionManager.h"
#include "ui/lobby/badges/RedDotManager.h"

namespace {

constexpr int64_t kFriendListIntervalMillis = 10'000;

/// The kinds of item that stack, in the order in which a snapshot lists them.
constexpr eItemType::e kStackKinds[] = {eItemType::MATERIAL, eItemType::COUPON,         eItemType::BUFFITEM,
                                        eItemType::TICKET,   eItemType::CHARACTERPIECE, eItemType::EQUIPMENTREFINING,
                                        eItemType::SELECTBOX};

// A missing squad stays null and an empty slot becomes kNoID, so that squads and characters keep
// their positions in the record.
Ptr<ServerData_Squard> ToRecord(const Ptr<UserSquadState>& squad) {
  if (!squad) return nullptr;
  const auto record = New<ServerData_Squard>();
  record->name = squad->name;
  for (const auto& actor : squad->actors) record->characters.push_back(actor ? actor->uniqueID : kNoID);
  return record;
}

}  // namespace

// A blank record is fitted to the stage tables only to take its rows, which gives both scenario
// lists the right shape before any reply has come.
FullUserData::FullUserData() : _userDataFriendAndRequest(New<::UserDataFriendAndRequest>()) {
  ServerData_UserFull blank;
  blank.FitStageRowsToTables();
  _scenarioAccessable = blank.stageState;
  _scenarioSRankReward = blank.stageSRankRewards;
}

// The lists of owned things are emptied, while the rows and squads keep their length and lose only
// their contents: later code indexes into them. What is not named here keeps its value.
void FullUserData::AllClear() {
  _characterList.clear();
  _itemListEquips.clear();
  _itemListRune.clear();
  // Each kind in kStackKinds has a case in StackListOf. A kind added to one and not to the other
  // would give a null member pointer, which must not be applied here.
  for (const eItemType::e kind : kStackKinds) (this->*StackListOf(kind)).clear();
  for (Bytes& row : _scenarioAccessable) std::ranges::fill(row, 0);
  for (Bytes& row : _scenarioSRankReward) std::ranges::fill(row, 0);
  std::ranges::fill(_suggestedFriends, nullptr);
  std::ranges::fill(_storeDynamicItem, nullptr);
  std::ranges::fill(_squadState, nullptr);
}

// Gives a pointer to the member and not to a list, so the same lookup serves the clearing above
// and the const snapshot code below.
FullUserData::ItemList FullUserData::*FullUserData::StackListOf(eItemType::e eType) {
  switch (eType) {
    case eItemType::MATERIAL: return &FullUserData::_itemListMaterial;
    case eItemType::COUPON: return &FullUserData::_itemListCoupon;
    case eItemType::BUFFITEM: return &FullUserData::_itemListBuffItem;
    case eItemType::TICKET: return &FullUserData::_itemListTicketItem;
    case eItemType::CHARACTERPIECE: return &FullUserData::_itemListCharacterPiece;
    case eItemType::EQUIPMENTREFINING: return &FullUserData::_itemListEquipmentRefining;
    case eItemType::SELECTBOX: return &FullUserData::_itemListSelectBox;
    default: return nullptr;
  }
}

Ptr<UserSquadState> FullUserData::CurrentSquardState() const {
  return GetSquad(OptionManager::State()->currentSquardIndex);
}

// The mission record is dereferenced here, so it has to exist even before the first merge.
PlayerProgress FullUserData::Progress() const {
  return {.userLevel = UserLevel(),
          .stageState = _scenarioAccessable,
          .battlePassData = _battlePassData,
          .missionTotals = _missionAndQuest->total,
          .raidState = _raidState,
          .purchaseHistory = _limitedItemPurchaseHistory};
}

// Built on first use and then handed out again unchanged. Callers share one object, and a local
// change shows in it only after a refresh.
Ptr<ServerData_UserFull> FullUserData::LastUserData() {
  if (!_lastUserData) RefreshFullUserData();
  return _lastUserData;
}

// Takes copies, so that a later merge or local change does not alter a snapshot that a request is
// using.
Ptr<ServerData_UserFull> FullUserData::CreateFullUserData() const {
  const auto user = New<ServerData_UserFull>();
  user->nickName = _userNickName;
  user->uniqueID = _uniqueID;
  user->userExp = _userExp;
  user->headCharID = _headCharacter ? _headCharacter->uniqueID : kNoID;
  user->clanID = _clanID;
  user->slotMaxBuyCnt = CopyOf(_slotState);
  user->sig = CopyOf(_sig);
  user->property = CopyOf(_property);
  user->friendship = CopyOf(_friendship);

  user->moneyData = CopyOf(_moneyData);
  user->foodData = CopyOf(_foodData);
  for (const auto& character : _characterList) user->charData.push_back(character->Copy());
  // Null squads are passed on as null records, because a squad is known by its index.
  for (const auto& squad : _squadState) user->squadData.push_back(ToRecord(squad));
  for (const eItemType::e kind : kStackKinds) {
    for (const auto& stack : this->*StackListOf(kind)) user->itemData.push_back(stack->Copy());
  }
  user->itemDataEquip = CopyOf(_itemListEquips);
  user->itemDataRune = CopyOf(_itemListRune);

  user->stageState = _scenarioAccessable;
  user->stageSRankRewards = _scenarioSRankReward;
  user->weeklyDungeon = CopyOf(_weeklyStageState);
  user->raidState = CopyOf(_raidState);
  user->timeAttackInfo = CopyOf(_timeAttackInfo);
  user->clanAttackInfo = CopyOf(_clanAttackInfo);
  user->idleModeState = CopyOf(_idleModeState);
  user->challengeHunt = CopyOf(_challange_HuntMode);
  // These counters sit inside client-side wrappers, which are dereferenced without a test and so
  // must exist from the start.
  user->arenaDungeonPlayCount = CopyOf(_challange_Arena->arenaInfo);
  user->clanBattlePlayCount = CopyOf(_challange_Clan->arenaInfo);
  user->arenaAI = CopyOf(_challange_AIArena->arenaInfo);
  user->arenaAIPlayCount = CopyOf(_arenaAIPlayCount);
  user->skipStagePlayCount = CopyOf(_stageSweep);
  user->foodRechargeCount = CopyOf(_foodRechargeCount);

  user->eventGoods = CopyOf(_eventGoods);
  user->eventUseRecord = CopyOf(_eventUseRecord);
  user->eventDungeon = CopyOf(_eventStageState);
  user->missionAndQuest = CopyOf(_missionAndQuest);
  user->battlePassData = CopyOf(_battlePassData);

  user->limitedItemPurchaseHistory = CopyOf(_limitedItemPurchaseHistory);
  user->monthlySubscribeRewardedDay = CopyOf(_monthlySubscribeRewardedDay);
  user->todayFreeGachaHistory = CopyOf(_todayFreeGachaHistory);
  user->storeDynamicItem = CopyOf(_storeDynamicItem);
  user->gachaMileage = CopyOf(_gachaMileage);
  user->gatchaLimit = CopyOf(_gatchaLimitData);
  return user;
}

// The snapshot is rebuilt first, so that a listener of the event or a badge that reads
// LastUserData sees the new state.
void FullUserData::RefreshCreatedUserData() {
  RefreshFullUserData();
  onUserDataRefreshed();
  RedDotManager::Instance()->Refresh(eRedDotRefreshType::PacketRecieved);
}

void FullUserData::SetActorData(const Ptr<ServerData_Actor>& pActorData, bool bUpdateNow) {
  if (!pActorData) return;
  if (const auto known = GetActorData(pActorData->uniqueID)) {
    // A known character is refreshed in place and not replaced, since squads and the head
    // character may point to the same object.
    known->RefreshAllData(this, pActorData);
  } else {
    _characterList.push_back(pActorData->CreateClientData(this));
  }
  if (bUpdateNow) onActorListUpdated();
}

// The event is raised only if something was removed. Squads are not touched; RemoveInSquad does
// that.
void FullUserData::RemoveActorData(int64_t nUniqueID, bool bUpdateNow) {
  if (RemoveRecord(_characterList, &ServerData_Actor::uniqueID, nUniqueID) && bUpdateNow) onActorListUpdated();
}

void FullUserData::SetSquad(const Records<ServerData_Squard>& vSquad, bool bUpdateNow) {
  // An empty list means that nothing was sent, and the present squads stay.
  if (vSquad.empty()) return;
  _squadState.clear();
  for (const auto& record : vSquad) {
    const auto squad = _squadState.emplace_back(record ? New<UserSquadState>() : nullptr);
    if (!squad) continue;
    squad->name = record->name;
    // Takes the shorter of the two lengths, so surplus ids are ignored and slots without an id
    // stay empty. The ids are looked up in the character list, which must be up to date by now.
    const size_t slots = std::min(squad->actors.size(), record->characters.size());
    for (size_t slot = 0; slot < slots; ++slot) squad->actors[slot] = GetActorData(record->characters[slot]);
  }
  if (bUpdateNow) onSquadUpdated();
}

// The index must name an existing place, or at() throws; a null squad there is created. Slots
// beyond the end of the given list are emptied: two characters leave the third slot and those
// after it vacant.
void FullUserData::SetSquad(int nIndex, const std::vector<Ptr<ServerData_Actor_Client>>& vSquad, bool bUpdateNow) {
  auto& actors = Ensure(_squadState.at(nIndex)).actors;
  for (size_t slot = 0; slot < actors.size(); ++slot) {
    actors[slot] = slot < vSquad.size() && vSquad[slot] ? GetActorData(vSquad[slot]->uniqueID) : nullptr;
  }
  if (bUpdateNow) onSquadUpdated();
}

// Goes through all squads, since a character may be in several, and raises no event, so the caller
// has to announce the change.
bool FullUserData::RemoveInSquad(int64_t nUniqueID) {
  bool removed = false;
  for (const auto& squad : _squadState) {
    if (!squad) continue;
    for (auto& actor : squad->actors) {
      if (!actor || actor->uniqueID != nUniqueID) continue;
      actor = nullptr;
      removed = true;
    }
  }
  return removed;
}

void FullUserData::FriendshipUse(int iValue) {
  if (_friendship) _friendship->friendshipPointUsed += iValue;
}

// The server's total wins even when it disagrees. With 100 points here and a gain of 10, a total
// of 120 logs a warning, since 110 was expected, and 120 is stored.
void FullUserData::FriendshipAdd(int iTotal, int iValue) {
  int& total = Ensure(_friendship).friendshipPointTotal;
  if (iTotal != total + iValue) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning,
                          Format("{0} Server:{1} Client:{2}", "FriendshipPoint Not Match", iTotal, total));
  }
  total = iTotal;
  RefreshFullUserData();
}

void FullUserData::AddMonthlySubscribeRewardedDay(const std::string& szTID, int nDay) {
  // One record for each id: a second reward for the same subscription overwrites the day.
  FindOrAddRecord(Ensure(_monthlySubscribeRewardedDay).list, &ServerData_PurchaseData::id, szTID)->day = nDay;
}

void FullUserData::AddTodayFreeGachaHistory(const std::string& szTID, UtcMillis lTimeStamp) {
  // Adds a record each time, so the same id may appear more than once.
  const auto pull = Ensure(_todayFreeGachaHistory).list.emplace_back(New<ServerData_PurchaseDataGacha>());
  pull->id = szTID;
  pull->lastTimeStamp = lTimeStamp;
}

bool FullUserData::UpdateFriendList(Callback<> pcallback) {
  const int64_t now = Clock::UnixMilliseconds();
  // At exactly 10,000 ms the call is still refused, and at 10,001 it goes through. After a refusal
  // the callback is dropped without being run.
  if (now - friendListUpdateTime <= kFriendListIntervalMillis) return false;
  // Noted when asking and not when the answer comes, so a second call made while the first is
  // under way is refused too.
  friendListUpdateTime = now;
  _userDataFriendAndRequest->UpdateFriendList(std::move(pcallback));
  return true;
}

void FullUserData::UpdateFriendRequestList() { _userDataFriendAndRequest->UpdateFriendRequestList(); }
