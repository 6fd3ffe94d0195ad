#pragma once

#include <map>

#include "base/DateTime.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/SystemEnums.h"
#include "game/definitions/loading/GameTableData.h"

/// A notification that the device shows by itself. Its times are local.
class LocalPushTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int uid = 0;
  ePushType::e pushType = ePushType::Max;
  ePushWeek::e week = ePushWeek::Max;
  DateTime startDate;
  /// The first day on which it no longer fires.
  DateTime endDate;
  /// When it first fires, counted from the day the table was loaded. That may be earlier today.
  DateTime pushTIme;
  DateTime startTIme;
  DateTime endTime;
  std::string localTitle;
  std::string localDesc;
  std::string rewardBox1;
  std::string rewardBox2;
  std::string rewardBox3;
  /// The notification that this one replaces.
  std::string overrideId;
};

class GameTable_LocalPush : public Qv::Singleton<GameTable_LocalPush> {
 public:
  using List = std::vector<Ptr<LocalPushTableData>>;

  Ptr<LocalPushTableData> FindPushData(std::string_view szTid) const { return _tableLocalPushData_TID[szTid]; }
  const Qv::QvTableKeyFastHash<LocalPushTableData>& GetPushData() const { return _tableLocalPushData_TID; }
  List GetPushData(ePushType::e eType) const;

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<LocalPushTableData> _tableLocalPushData_TID;
  std::map<ePushType::e, List> _tableLocalPushData_Type;
};
