#pragma once

#include <string>
#include <string_view>
#include <utility>

/// A row of a design table.
class GameTableData {
 public:
  static constexpr std::string_view ID_ZERO = "0";

  explicit GameTableData(std::string szTid = {}) : _tId(std::move(szTid)) {}
  GameTableData(const GameTableData&) = default;
  GameTableData& operator=(const GameTableData&) = default;
  virtual ~GameTableData() = default;

  /// Designers leave a cell empty or write "0" to name nothing.
  static bool IsAvailableID(std::string_view szID) { return !szID.empty() && szID != ID_ZERO; }

  const std::string& TId() const { return _tId; }
  void SetTid(std::string szTid) { _tId = std::move(szTid); }
  /// Unlike the tables' look-ups, this minds letter case.
  bool CheckEqual(std::string_view szTid) const { return _tId == szTid; }

 private:
  std::string _tId;
};
