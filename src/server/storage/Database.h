#pragma once

#include <concepts>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include "base/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// SQL text. Only a literal makes one, so values can reach a statement in no other way than as parameters.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// A parameter, or a cell of a result.
struct SqlValue : std::variant<std::nullptr_t, int64_t, std::string, Bytes> {
  using variant::variant;
  template <std::integral Number>
  SqlValue(Number number) : variant(static_cast<int64_t>(number)) {}
};

/// One row of a result. NULL reads as 0 or empty.
class Row {
 public:
  int64_t Long(size_t column) const { return Get<int64_t>(column); }
  int Int(size_t column) const { return static_cast<int>(Long(column)); }
  std::string Text(size_t column) const { return Get<std::string>(column); }
  Bytes Blob(size_t column) const { return Get<Bytes>(column); }

 private:
  friend class Database;

  template <class T>
  T Get(size_t column) const {
    const SqlValue& cell = _cells.at(column);
    return std::holds_alternative<std::nullptr_t>(cell) ? T{} : std::get<T>(cell);
  }

  std::vector<SqlValue> _cells;
};

/// The server's SQLite file. A commit has reached the disk when it returns. Failures throw `DatabaseError`.
class Database {
 public:
  /// Declares tables, which are made when the file is opened. Each topic keeps one beside its code.
  struct Schema {
    explicit Schema(Sql statements);
  };

  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;

  template <class... Values>
  std::vector<Row> Query(Sql sql, const Values&... values) {
    return Run(sql, {SqlValue(values)...});
  }

  template <class... Values>
  std::optional<Row> QueryOne(Sql sql, const Values&... values) {
    std::vector<Row> rows = Query(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  /// Returns the number of rows that changed.
  template <class... Values>
  int Execute(Sql sql, const Values&... values) {
    Query(sql, values...);
    return ChangedRows();
  }

  int64_t LastInsertedID() const;

 private:
  friend class Transaction;

  std::vector<Row> Run(Sql sql, const std::vector<SqlValue>& values);
  int ChangedRows() const;
  void Check(int status) const;
  void Close();

  sqlite3* _connection = nullptr;
  std::map<const char*, sqlite3_stmt*> _statements;
};

/// Undoes everything since its construction unless it is committed. It can be nested.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;

  void Commit();

 private:
  Database& _database;
  bool _committed = false;
};

}  // namespace Server
