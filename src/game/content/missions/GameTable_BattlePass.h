#pragma once

#include "framework/core/shell/Singleton.h"
#include "game/content/missions/BattlePassData.h"

/// The levels of every battle pass, linked into their chains.
class GameTable_BattlePass : public Qv::Singleton<GameTable_BattlePass> {
 public:
  using Levels = std::vector<Ptr<BattlePassData>>;

  const Levels& AllBattlePassData() const { return _battlePassData; }
  /// The first level of each pass.
  const Levels& FirstBattlePassData() const { return _firstBattlePassData; }
  Ptr<BattlePassData> GetPassDataWithTid(std::string_view tid, bool bShowError = true) const;
  std::vector<std::string> GetPassTidListFromMissionId(std::string_view missionId) const;

 protected:
  void Initialize() override;

 private:
  void LinkLevels();

  Levels _battlePassData;
  Levels _firstBattlePassData;
};
