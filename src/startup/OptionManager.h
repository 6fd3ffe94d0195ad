#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/SystemEnums.h"

/// A mission-clear notice that has been shown.
struct MissionClearNotification {
  std::string missionType;
  std::string missionTid;
};

/// The saved client settings.
struct OptionState {
  ePushOnOffType::e pushOnOffType = ePushOnOffType::DayTimeAll;
  bool ingameUiEffectEnabled = true;
  std::string currentChannelID;
  bool needRestGame = false;
  int currentSquardIndex = 0;
  std::vector<int64_t> likedActorList;
  std::vector<MissionClearNotification> missionDayClear;
  std::vector<MissionClearNotification> missionWeekClear;

  /// Identifies a guest to the game server.
  const std::string& UserAccessToken() {
    if (_userAccessToken.empty()) NOT_YET_BUILT();
    return _userAccessToken;
  }
  void SetUserAccessToken(std::string szToken) { _userAccessToken = std::move(szToken); }

 private:
  std::string _userAccessToken;
};

/// Loads and saves the client's settings.
class OptionManager : public Qv::Singleton<OptionManager> {
 public:
  static const Ptr<OptionState>& State() { return _state; }
  void SetOptionStateOwner(const std::string& szUniqueID) {
    NOT_YET_BUILT();
    _state->needRestGame = false;
  }

 protected:
  void Initialize() override { NOT_YET_BUILT(); }

 private:
  static inline Ptr<OptionState> _state = New<OptionState>();
};
