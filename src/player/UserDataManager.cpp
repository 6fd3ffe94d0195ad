/*
 * Keeps the own player's state in one shared object and other players' profiles in a cache keyed
 * by unique id. A login request creates the state object when it is missing or forced, gives it an
 * id, and then lets it fetch its base info. The purchase queries read the history held by that
 * object and answer as if nothing was bought while there is none. A detailed profile expires by
 * the local clock and is dropped by the lookup that finds it stale.
 */
#include "player/UserDataManager.h"

#include <algorithm>

#include "game/content/store/GameTable_Store.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "startup/login/GameLoginManager.h"

namespace {

// Ten minutes: a profile stamped at 1,000,000 is served up to 1,599,999 and dropped from 1,600,000
// on.
constexpr int64_t kProfileLifeMillis = 600'000;
constexpr const char* kTutorialSummon = "Static_TutorialSummon";
constexpr const char* kAdsFreePackage = "Package_Store_AdsFree_Monthly_Pack";

Ptr<ServerData_Purchase> PurchaseHistory() {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  return player ? player->LimitedItemPurchaseHistory() : nullptr;
}

}  // namespace

void UserDataManager::RequestMyUserData(Callback<eServerResult::e> pOnComplete, bool bForce) {
  if (!_myUserData || bForce) {
    _myUserData = New<FullUserData>();
    _myUserData->SetUniqueID(GameLoginManager::Instance()->ExistGusetAccessTokenFile()
                                 ? GameLoginManager::Instance()->SaveGuestLoginData()->UniqueID
                                 : NetworkManager::Instance()->GetMyDeviceID());
  }
  // Runs for a kept state too, so a call without force asks again for the same player.
  _myUserData->RequestUserBaseInfo(false, std::move(pOnComplete));
}

void UserDataManager::ResetMyUserData() {
  // Leaves an empty state, not null, so RequestMyUserData makes a new one with an id only when
  // forced.
  _myUserData = New<FullUserData>();
  _myUserData->SetUniqueID({});
  _cachedUserData.clear();
  _cachedMoreDetailedUserData.clear();
}

Ptr<UserData> UserDataManager::FindUserData(const std::string& szUniqueID) const {
  const auto found =
      std::ranges::find_if(_cachedUserData, [&](const auto& user) { return user->UniqueID() == szUniqueID; });
  return found == _cachedUserData.end() ? nullptr : *found;
}

Ptr<ServerData_UserFriendDetail> UserDataManager::GetDetailedUserData(const std::string& szUniqueID) {
  const auto found = _cachedMoreDetailedUserData.find(szUniqueID);
  if (found == _cachedMoreDetailedUserData.end()) return nullptr;
  if (NetworkManager::GetLocalTimeMillis() < found->second->lastRefreshTime + kProfileLifeMillis) return found->second;
  _cachedMoreDetailedUserData.erase(found);
  return nullptr;
}

void UserDataManager::AddDetailedUserData(const std::string& szUniqueID,
                                          Ptr<ServerData_UserFriendDetail> pResponseData) {
  // The lookup also evicts: a fresh entry wins over the new data, while a stale one is already
  // erased here and gets replaced.
  if (!pResponseData || GetDetailedUserData(szUniqueID)) return;
  pResponseData->lastRefreshTime = NetworkManager::GetLocalTimeMillis();
  _cachedMoreDetailedUserData[szUniqueID] = std::move(pResponseData);
}

bool UserDataManager::CheckTutorialSummon_Done() const {
  const Ptr<ServerData_Purchase> history = PurchaseHistory();
  // Only the first purchase in the history is looked at.
  return history && !history->list.empty() && history->list.front() && history->list.front()->id == kTutorialSummon;
}

TimeSpan UserDataManager::GetAdsFreeTime() const {
  const Ptr<ServerData_Purchase> history = PurchaseHistory();
  const auto purchase = history ? FindRecord(history->list, &ServerData_PurchaseData::id, kAdsFreePackage) : nullptr;
  if (!purchase || purchase->lastTimeStamp.empty()) return {};
  const auto product = GameTable_Store::Instance()->FindProduct(kAdsFreePackage);
  if (!product) return {};

  const DateTime bought = NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(
      NetworkManager::TimeStampToClient(purchase->lastTimeStamp.front()));
  // With a count of 30, a purchase 10 days ago leaves 20 days; after 40 days the negative rest
  // becomes zero, which CheckAdsFreeTime_Done relies on.
  return std::max(TimeSpan(), bought.AddDays(product->getCount) - NetworkManager::GetCurrentTime());
}

void UserDataManager::Release() {
  // The pointer stays set, so MyUserData() goes on returning the same object.
  if (_myUserData) _myUserData->AllClear();
}
