#pragma once

#include <cstdint>

#include "base/Ptr.h"

class RandomBoxTableData;
class SubStageTableData;

/// What a battle drops beside the server's rewards: the gold on the ground, and the equipment box that the server may
/// have granted, hidden in one of the level's gold boxes.
class ItemDropManager {
 public:
  struct EquipDropBoxInfo {
    /// The server's roll against the stage's box rate; -1 is no drop.
    int64_t m_sig1 = 0;
    /// Picks the item that the box shows.
    int64_t m_sig2 = 0;
    /// A holder has been chosen.
    bool m_unboxedItemExists = false;
    bool m_receivedItemBox = false;
    Ptr<SubStageTableData> stageData;
    Ptr<RandomBoxTableData> m_dropItem;
  };

  /// Forgets the box, but not the gold.
  void Init() { m_equipDropBox = New<EquipDropBoxInfo>(); }
  /// Chooses the holder among the level's objects, unless there is one already.
  void SetEquipDropBox(const Ptr<SubStageTableData>& pStage);
  /// Null unless a scenario stage runs.
  static Ptr<SubStageTableData> GetScenarioStageData();

  const Ptr<EquipDropBoxInfo>& EquipDropBox() const { return m_equipDropBox; }
  int GoldAdd() const { return m_goldAdd; }
  void AddGold(int nGold) { m_goldAdd += nGold; }

 private:
  Ptr<EquipDropBoxInfo> m_equipDropBox = New<EquipDropBoxInfo>();
  int m_goldAdd = 0;
};
