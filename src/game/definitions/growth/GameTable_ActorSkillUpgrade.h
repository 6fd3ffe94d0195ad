#pragma once

#include <array>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/growth/UpgradeMaterial.h"

/// One step of a skill: its price, and how far the character must have grown.
class ActorSkillUpgradeData : public IGameTableData_Upgradable {
 public:
  uint8_t requireGrade = 0;
  uint8_t requireTrans = 0;
};

/// The steps of one skill slot.
class ActorSkillUpgradeGroup {
 public:
  /// The step to that level, which counts from 1.
  Ptr<ActorSkillUpgradeData> FindDataByLevel(uint8_t nLevel, bool bShowError = true) const;

  eSkillIndexType::e skillIndex = eSkillIndexType::Max;
  std::vector<Ptr<ActorSkillUpgradeData>> growTableList;
};

class GameTable_ActorSkillUpgrade : public Qv::Singleton<GameTable_ActorSkillUpgrade> {
 public:
  /// Null for a value that is no slot.
  Ptr<ActorSkillUpgradeGroup> FindUpgradeGroup(eSkillIndexType::e eIndex) const;

 protected:
  void Initialize() override;

 private:
  std::array<Ptr<ActorSkillUpgradeGroup>, eSkillIndexType::Max> _tableDatas;
};
