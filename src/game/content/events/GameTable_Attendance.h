#pragma once

#include <span>
#include <vector>

#include "base/DateTime.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/loading/GameTableData.h"

class Json;

/// A check-in board. Its id tells its type.
class AttendanceTableData : public GameTableData {
 public:
  AttendanceTableData(std::string szTid, eAttendanceType::e eType)
      : GameTableData(std::move(szTid)), _attendanceType(eType) {}

  eAttendanceType::e AttendanceType() const { return _attendanceType; }
  /// A box for each day; empty when there is no such set.
  std::span<const std::string> FindRewardsData(int nSetInd) const;
  /// The client and the server both ask this, with the server's wall clock.
  bool IsRunning(DateTime serverNow) const { return startdate <= serverNow && serverNow <= enddate; }

  /// 04:00 of the first day and of the last.
  DateTime startdate;
  DateTime enddate;
  std::vector<std::vector<std::string>> rewards;

 private:
  eAttendanceType::e _attendanceType;
};

/// The check-in boards, which come from a document and not from a sheet.
class GameTable_Attendance : public Qv::Singleton<GameTable_Attendance> {
 public:
  static constexpr const char* kAddress = "Tables/AttendanceTable";

  /// Throws DataError for a malformed date.
  static Ptr<AttendanceTableData> JsonToData(const Json& pNode);

  Ptr<AttendanceTableData> FindAttendanceData(std::string_view szTid) const { return _tableData.Retrieve(szTid); }
  const std::vector<Ptr<AttendanceTableData>>& GetAttendanceList() const { return _tableData.Values(); }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<AttendanceTableData> _tableData;
};
