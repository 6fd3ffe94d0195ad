#pragma once

#include "base/NotYetBuilt.h"
#include "battle/modes/GameRule_InGame.h"

/// One member of a raid party.
struct OtherPlayerInfo {
  std::string m_otherPlayerUid;
  std::string m_otherPlayerNickName;
};

/// The rule of a raid.
class GameRule_Raid : public GameRule_InGame {
 public:
  /// The whole party, the local player included.
  std::vector<OtherPlayerInfo> OtherPlayerInfoList() const {
    NOT_YET_BUILT();
    return {};
  }
};
