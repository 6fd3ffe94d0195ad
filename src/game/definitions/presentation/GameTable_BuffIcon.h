/*
 * Keeps the description key and icon id of each buff row in a table keyed by Tid, which Initialize
 * fills.
 */
#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

/// What the battle screen says about a buff's icon.
class BuffIconInfo : public GameTableData {
 public:
  using GameTableData::GameTableData;

  // A text key, not the text itself.
  std::string localDesc;
  // An icon's id, not its address; GameTable_Icon holds the picture.
  std::string iconName;
};

class GameTable_BuffIcon : public Qv::Singleton<GameTable_BuffIcon> {
 public:
  // An unknown Tid gives null, with no error line from here.
  Ptr<BuffIconInfo> FindDataByTid(std::string_view szTid) const { return _tableDatas[szTid]; }
  /// The first row with exactly that icon.
  Ptr<BuffIconInfo> FindDataByIconName(std::string_view szIconName) const;
  const std::vector<Ptr<BuffIconInfo>>& GetAllList() const { return _tableDatas.Values(); }
  const Qv::QvTableKeyFastHash<BuffIconInfo>& TableDatas() const { return _tableDatas; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<BuffIconInfo> _tableDatas;
};
