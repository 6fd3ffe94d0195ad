#pragma once

#include <map>
#include <span>

#include "framework/core/shell/Singleton.h"
#include "game/content/PlayerProgress.h"
#include "game/definitions/loading/GameTableData.h"

class SubStageTableData;

/// One level of a raid. Its id is that of its stage.
class RaidLevel : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int accountLevelLimit = 0;
  uint32_t rewardGold = 0;
  std::string raidTid;
};

/// The raids and their levels, in order. Ids match exactly.
class GameTable_Raid : public Qv::Singleton<GameTable_Raid> {
 public:
  const std::vector<std::string>& RaidTidList() const { return m_raidTidList; }
  bool IsRaidTidValid(std::string_view raidTid) const { return m_raidTidSet.contains(raidTid); }
  std::span<const Ptr<RaidLevel>> GetByRaidTid(std::string_view raidTid) const;
  Ptr<RaidLevel> GetRaidLevel(std::string_view raidTid, std::string_view stageTid) const;
  /// The account level needed; -1 for a stage that is no level of the raid.
  int GetRaidLimitLevel(std::string_view raidTid, std::string_view stageTid) const;
  int GetRaidLimitLevel(std::string_view raidTid, const SubStageTableData& stage) const;
  /// -1 for an unknown raid.
  int GetRaidTidIndex(std::string_view raidTid) const;
  /// The number of levels when none has that stage.
  int GetStageTidIndex(std::string_view raidTid, std::string_view stageTid) const;
  /// The level that the player cleared last; 0 also when there is none.
  int GetLastPlayRaidIndex(std::string_view raidTid, const PlayerProgress& player = PlayerProgress::Mine()) const;
  /// The number of states when none is that raid's.
  static int GetRaidStateIndex(std::span<const Ptr<ServerData_RaidState>> states, std::string_view raidTid);

 protected:
  void Initialize() override;

 private:
  std::map<std::string, std::vector<Ptr<RaidLevel>>, std::less<>> m_raidTidSet;
  std::vector<std::string> m_raidTidList;
};
