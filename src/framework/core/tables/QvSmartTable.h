#pragma once

#include <vector>

#include "base/Ptr.h"
#include "framework/core/tables/QvTable.h"

namespace Qv {

/// The sheets found under one key, read as one table. When the group goes, the registry lets go of them; a sheet that
/// a caller still holds stays valid.
class QvSmartTable {
 public:
  QvSmartTable() = default;
  QvSmartTable(const QvSmartTable&) = delete;
  QvSmartTable& operator=(const QvSmartTable&) = delete;
  ~QvSmartTable();

  int Count() const { return static_cast<int>(_tables.size()); }
  /// Null for an empty group; otherwise an index outside it throws.
  Ptr<QvTable> GetTable(int index) const;
  Ptr<QvTable> operator[](int index) const { return GetTable(index); }
  /// The only sheet. With several it logs an error and answers the first.
  Ptr<QvTable> GetTable() const;
  void AddTable(Ptr<QvTable> table) { _tables.push_back(std::move(table)); }

  auto begin() const { return _tables.begin(); }
  auto end() const { return _tables.end(); }

 private:
  std::vector<Ptr<QvTable>> _tables;
};

/// The column of each member of the enumeration class T in a sheet whose headings are the members' names.
template <class T>
class QvTableCellIndexHelper {
 public:
  explicit QvTableCellIndexHelper(const QvTable& table) : _indeces(static_cast<size_t>(T::Max)) {
    for (size_t member = 0; member < _indeces.size(); ++member) {
      table.ColumnKeyToIndex(Enums::Info<decltype(T::Max)>().NameOf(static_cast<int>(member)), _indeces[member]);
    }
  }

  /// -1 when the sheet lacks the member's column.
  int Swap(int member) const { return _indeces.at(member); }

 private:
  std::vector<int> _indeces;
};

}  // namespace Qv
