/*
 * Runs SQL on one SQLite connection and copies the results out as rows. Schema texts gather in a
 * list as their `Schema` objects are constructed, and opening the database runs those gathered so
 * far in one transaction. Later calls go through `Run`, which prepares a statement once and keeps
 * it until the connection closes. A `Transaction` wraps such calls in a savepoint and must end
 * before its database does.
 */
#include "server/storage/Database.h"

#include <sqlite3.h>

#include <memory>

namespace Server {
namespace {

// The exclusive lock keeps a second server away from the same folder.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  BEGIN IMMEDIATE;
)";

// A static inside the function exists from the first call on. `Schema` objects in different source
// files are constructed in no fixed order, so a plain global could still be unconstructed when one
// registers.
std::vector<const char*>& Schemas() {
  static std::vector<const char*> schemas;
  return schemas;
}

// SQLITE_STATIC makes SQLite keep a pointer to the text or blob and not a copy, so the values must
// outlive the stepping. `Run` sees to that: it steps to the end while it still holds them.
int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (const auto* blob = std::get_if<Bytes>(&value)) {
    return sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
  }
  return sqlite3_bind_null(statement, index);
}

// A fraction loses its decimals: 2.7 reads as 2. Text and blobs are copied because SQLite's
// pointer dies with the next step. The pointer is null for an empty blob, which gives an empty
// range.
SqlValue ReadCell(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_int64(statement, column);
  const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
  const uint8_t* end = data + sqlite3_column_bytes(statement, column);
  return type == SQLITE_TEXT ? SqlValue(std::string(data, end)) : SqlValue(Bytes(data, end));
}

}  // namespace

Database::Schema::Schema(Sql statements) { Schemas().push_back(statements.text); }

Database::Database(const std::filesystem::path& file) {
  try {
    // SQLite usually hands out a connection even when opening fails. The destructor does not run
    // after a constructor throws, so the handler below has to close it.
    Check(sqlite3_open(file.c_str(), &_connection));
    Check(sqlite3_exec(_connection, kSetUp, nullptr, nullptr, nullptr));
    for (const char* schema : Schemas()) Check(sqlite3_exec(_connection, schema, nullptr, nullptr, nullptr));
    // Ends the transaction that `kSetUp` began. If a schema fails before this, closing the
    // connection discards the tables made so far.
    Execute("COMMIT");
  } catch (const DatabaseError& error) {
    Close();
    throw DatabaseError("cannot open " + file.string() + ": " + error.what());
  }
}

Database::~Database() { Close(); }

void Database::Close() {
  // Statements go first, since sqlite3_close refuses a connection that still has some. A null
  // entry, left by a failed prepare, is ignored.
  for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
  sqlite3_close(_connection);
}

std::vector<Row> Database::Run(Sql sql, const std::vector<SqlValue>& values) {
  // The key is the address of the literal, not its characters. As this is a reference into the
  // map, preparing fills the entry in place; after a failure it stays null and the next call tries
  // again.
  sqlite3_stmt*& statement = _statements[sql.text];
  // Prepares just the first statement of the text, so a call must not hold several separated by
  // semicolons.
  if (!statement) Check(sqlite3_prepare_v2(_connection, sql.text, -1, &statement, nullptr));
  // Resets on every way out, exceptions included. A statement left halfway would refuse new
  // bindings and hold its lock.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);
  // Bindings survive a reset. The exact count ensures that each parameter is bound anew and none
  // still points to an earlier call's text.
  if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
    throw DatabaseError(std::string("wrong number of parameters for ") + sql.text);
  }
  for (int i = 0; i < std::ssize(values); ++i) Check(Bind(statement, i + 1, values[i]));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  // All rows are copied before returning, so a caller can run other statements while it walks
  // through them. An error midway throws below, and the rows read so far are dropped.
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
      row._cells.push_back(ReadCell(statement, column));
  }
  Check(status);
  return rows;
}

// SQLite counts the rows of the latest INSERT, UPDATE or DELETE, without those removed by a
// cascade. Other statements leave the number as it was.
int Database::ChangedRows() const { return sqlite3_changes(_connection); }

int64_t Database::LastInsertedID() const { return sqlite3_last_insert_rowid(_connection); }

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(_connection));
}

// Savepoints may share a name, and SQLite takes the innermost match. Nested transactions therefore
// work as long as they end in reverse order, as scopes do.
Transaction::Transaction(Database& database) : _database(database) { _database.Execute("SAVEPOINT work"); }

// ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE. sqlite3_exec takes
// both statements at once and reports failure by a status, which is ignored because a destructor
// must not throw.
Transaction::~Transaction() {
  // After some failures SQLite has rolled back by itself, and then there is nothing left to undo.
  if (!_committed) sqlite3_exec(_database._connection, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
}

// Releasing an inner savepoint hands its changes to the outer one, which can still undo them; the
// outermost release commits. The flag is set last, so that a release that throws is still rolled
// back by the destructor.
void Transaction::Commit() {
  _database.Execute("RELEASE work");
  _committed = true;
}

}  // namespace Server
