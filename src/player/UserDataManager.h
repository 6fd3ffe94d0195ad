#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "framework/core/shell/Singleton.h"
#include "net/eServerResult.h"

class FullUserData;
class UserData;
struct ServerData_UserFriendDetail;

/// Owns the own player's state, starts the login that fills it, and caches other players' profiles.
class UserDataManager : public Qv::Singleton<UserDataManager> {
 public:
  /// Null before the first login has been started.
  static Ptr<FullUserData> MyUserData() { return _myUserData; }

  /// Logs in; with `bForce`, or when there is no state yet, into a fresh one.
  void RequestMyUserData(Callback<eServerResult::e> pOnComplete, bool bForce = false);
  /// Forgets the player, for a return to the title or a change of channel.
  void ResetMyUserData();

  Ptr<UserData> FindUserData(const std::string& szUniqueID) const;
  /// The cached profile while it is fresh.
  Ptr<ServerData_UserFriendDetail> GetDetailedUserData(const std::string& szUniqueID);
  void AddDetailedUserData(const std::string& szUniqueID, Ptr<ServerData_UserFriendDetail> pResponseData);

  bool CheckTutorialSummon_Done() const;
  /// What is left of the ads-free package.
  TimeSpan GetAdsFreeTime() const;
  bool CheckAdsFreeTime_Done() const { return GetAdsFreeTime() != TimeSpan(); }

  /// The friendship points of the striker picked on entering a stage, kept for the result screen.
  int FriendPoint() const { return m_friendPoint; }
  void SetFriendPoint(int nPoint) { m_friendPoint = nPoint; }

 protected:
  void Release() override;

 private:
  static inline Ptr<FullUserData> _myUserData;
  std::vector<Ptr<UserData>> _cachedUserData;
  std::map<std::string, Ptr<ServerData_UserFriendDetail>> _cachedMoreDetailedUserData;
  int m_friendPoint = 0;
};
