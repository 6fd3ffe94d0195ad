#pragma once

#include "base/Event.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/SocialRecords.h"

/// A player as the client knows them: the own one, a friend, or someone who asks to be one.
class UserData : public IUserDataConstruct {
 public:
  UserData() = default;
  explicit UserData(std::string szUniqueID) : _uniqueID(std::move(szUniqueID)) {}

  Event<> onUserNicknameChanged;
  /// Raised when the own player's snapshot has been rebuilt.
  Event<> onUserDataRefreshed;
  /// The old level and the new one.
  Event<int, int> onUserLevelUp;

  const std::string& UniqueID() const { return _uniqueID; }
  void SetUniqueID(std::string szUniqueID) { _uniqueID = std::move(szUniqueID); }
  const std::string& UserNickName() const { return _userNickName; }
  void SetUserNickName(std::string szNickName) { _userNickName = std::move(szNickName); }
  uint32_t UserExp() const { return _userExp; }
  void SetUserExp(uint32_t nExp);
  int UserLevel() const;
  /// Progress within the current level, 0 to 1.
  float UserExpRatio() const;
  const Ptr<ServerData_Actor_Client>& HeadCharacter() const { return _headCharacter; }
  void SetHeadCharacter(Ptr<ServerData_Actor_Client> pActor) { _headCharacter = std::move(pActor); }
  int64_t ClanID() const { return _clanID; }

  void ParseServerUserData(const Ptr<ServerData_User>& pUserData, bool bSetUniqueID);
  /// Logs in. Only the own player can.
  virtual void RequestUserBaseInfo(bool bShowIndicator, Callback<eServerResult::e> onResult) {}

  std::vector<Ptr<ServerData_Actor>> GetSquad() const override { return {_headCharacter}; }
  Ptr<ServerData_Actor> FindActorState(int64_t nUniqueID) const override;
  // Another player's profile comes without gear or collection bonus.
  Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t nUniqueID) const override { return nullptr; }
  Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t nUniqueID) const override { return nullptr; }
  StatBonuses GetFieldGuideBuffStat_Total() const override { return {}; }

 protected:
  std::string _uniqueID = "InvalidID";
  std::string _userNickName;
  uint32_t _userExp = 0;
  Ptr<ServerData_Actor_Client> _headCharacter;
  int64_t _clanID = kNoID;
};
