#pragma once

#include <array>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/growth/UpgradeMaterial.h"

struct ServerData_Actor;

/// What one awakening or transcendence consumes.
struct ActorUpgradeMatTableData {
  IGameTableData_UpgradeMaterial::List reqMaterials;
  /// Other characters of the same grade.
  int reqSameGradeCharCount = 0;
};

/// The steps of one element. A step without a row is null.
struct ActorUpgradeMatTableGroup {
  std::array<Ptr<ActorUpgradeMatTableData>, 20> gradeData;
  std::array<Ptr<ActorUpgradeMatTableData>, 10> transData;
};

class GameTable_ActorUpgradeMat : public Qv::Singleton<GameTable_ActorUpgradeMat> {
 public:
  static std::string CombineKey(std::string_view szKey1, std::string_view szKey2);

  /// The step onward from the grade (`bAwakeData`) or the transcendence that the character has now.
  Ptr<ActorUpgradeMatTableData> FindMaterialData(const ServerData_Actor& pActorData, bool bAwakeData, int nValue) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ActorUpgradeMatTableGroup> _tableDatas;
};
