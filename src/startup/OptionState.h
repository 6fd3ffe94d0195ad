#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Event.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"
#include "startup/SortStates.h"

struct ServerData_Actor;
struct ServerData_Actor_Client;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// The store products whose notice has been shown.
struct StoreNotifyData {
  std::vector<std::string> StoreNotifyList;

  void AddStoreNotifyList(const std::string& tid);
  void Describe(Fields& f) { FIELDS(f, StoreNotifyList); }
};

/// A mission whose completion has been announced.
struct MissionClearNotification {
  std::string missionType;
  std::string missionTid;

  void Describe(Fields& f) { FIELDS(f, missionType, missionTid); }
};

/// Whether the player takes a consumable buff into battle.
struct BuffItemState {
  std::string m_tid;
  bool m_isBuffOn = false;

  void Describe(Fields& f) { FIELDS(f, m_tid, m_isBuffOn); }
};

/// Everything that the client remembers between runs, apart from the login records. An empty text stands for none.
class OptionState {
 public:
  static inline Event<eAutoPlayState::e> onAutoPlayStateChanged;
  static inline Event<bool> onAutoSpecialSkillPlayStateChanged;
  static inline Event<> onActorSortChanged, onEquipSortChanged, onRuneSortChanged, onMatSortChanged;

  /// Forgets what belongs to an account, and keeps what belongs to the device.
  void Reset();

  float UseCameraShake() const;
  float CameraDistanceOffset() const;
  float CameraZoomByDistanceOffset() const;

  /// Identifies a guest to the server. Made on first use.
  const std::string& UserAccessToken();
  void SetUserAccessToken(std::string token) { _userAccessToken = std::move(token); }

  /// The player's choice, unless the running mode forces one.
  eAutoPlayState::e GameAutomatic() const;
  void SetGameAutomatic(eAutoPlayState::e state);
  bool GameAutomatic2Special() const { return _gameAutomatic2special; }
  /// Can be switched on only in full auto-play.
  void SetGameAutomatic2Special(bool on);

  eSocialType::e LastLoggedInPlatform() const { return _lastLoggedInPlatform; }
  void SetLastLoggedInPlatform(eSocialType::e platform) { _lastLoggedInPlatform = platform; }

  void SortItemByOption(std::vector<Ptr<ServerData_Actor>>& actors) const;
  void SortItemByOption(std::vector<Ptr<ServerData_Actor_Client>>& actors) const;
  void SortItemByOption(std::vector<Ptr<ServerData_Item_Equip>>& equipment) const;
  /// The first rune's kind decides the order for all.
  void SortItemByOption(std::vector<Ptr<ServerData_Item_Rune>>& runes) const;

  void Describe(Fields& f);

  std::string lastUserUniqueID;
  bool agree_Clause = false;
  bool agree_Policy = false;
  std::string currentChannelID;
  std::string currentServerName;
  StoreNotifyData storeNotifyData;
  ePushOnOffType::e pushOnOffType = ePushOnOffType::DayTimeAll;
  eSoundOnOffType::e soundOnOffType = eSoundOnOffType::All;
  eQualityType::e qualityType = eQualityType::Middle;
  bool ingameUiEffectEnabled = true;
  bool useShadow = false;
  int useCameraShakeLevel = 1;
  bool needRestGame = false;
  int cameraDistanceOffsetLevel = 0;
  int currentSquardIndex = 0;
  bool strikerAutoSelect = true;
  bool isStageRepeat = false;
  std::vector<std::string> inGameRegistedKey;
  std::vector<int64_t> likedActorList;
  int64_t prevRequestRewardVideoTime = 0;
  SortStateActor sortActor;
  SortStateEquip sortEquip;
  SortStateSymbol sortSymbol;
  SortStateGlyph sortGlyph;
  std::vector<MissionClearNotification> missionDayClear, missionWeekClear, missionSeosonClear;
  /// Oldest first.
  std::vector<std::string> m_recentlyUsedAddr = std::vector<std::string>(3);
  std::vector<BuffItemState> m_buffItemStateList;
  bool m_raidRewardState = true;

 private:
  bool _gameAutomatic2special = true;
  std::string _userAccessToken;
  eAutoPlayState::e _gameAutomatic = eAutoPlayState::Manual;
  eSocialType::e _lastLoggedInPlatform = eSocialType::ge;
};
