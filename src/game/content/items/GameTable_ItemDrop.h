#pragma once

#include <span>
#include <vector>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/EconomyEnums.h"

/// One place where an item can be had. The parameters are, for a scenario round, difficulty, chapter and round; for a
/// daily dungeon, difficulty and weekday; for the hunt, the floor; for the store, category and menu.
struct ItemDropData {
  eContentType::e content = eContentType::Max;
  int paramA = 0;
  int paramB = 0;
  int paramC = 0;
};

/// Where each item comes from, for the shortcuts on its information screen.
class GameTable_ItemDrop : public Qv::Singleton<GameTable_ItemDrop> {
 public:
  std::span<const ItemDropData> GetDropList(std::string_view szTid) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<std::vector<ItemDropData>> _tableData;
};
