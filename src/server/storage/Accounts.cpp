/*
 * Keeps accounts, sign-ins and sessions in two SQLite tables. Tokens are hashed on the way in and
 * again for a lookup, so a row is found by comparing digests and the plain token is never stored.
 * The lookups by id, nickname, sign-in and session return an account id, or nothing if no row
 * matches.
 */
#include "server/storage/Accounts.h"

#include "base/Crypto.h"
#include "base/Text.h"

namespace Server::Accounts {
namespace {

constexpr size_t kTokenBytes = 32;

// `private` is what only the server knows of the player, as JSON. The player's ServerData_UserFull is kept a member to
// a row in `account_part`; `state` holds it whole only in older files, until a call changes it. The nickname repeats
// the state's, so that it can be searched.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS account (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nickname TEXT UNIQUE COLLATE NOCASE,
    session BLOB UNIQUE,
    state TEXT NOT NULL DEFAULT '{}',
    private TEXT NOT NULL DEFAULT '{}');
  CREATE TABLE IF NOT EXISTS sign_in (
    type INTEGER NOT NULL,
    token BLOB NOT NULL,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    PRIMARY KEY (type, token),
    UNIQUE (account, type));
)");

Bytes Digest(std::string_view token) { return Crypto::Sha256(AsBytes(token)); }

// Reads the first column, so a query passed here must select the account's id first.
std::optional<int64_t> IdOf(const std::optional<Row>& row) { return row ? std::optional(row->Long(0)) : std::nullopt; }

}  // namespace

// The row starts without nickname and session; UNIQUE allows many NULLs in SQLite. The id must be
// read before another insert replaces it.
int64_t Create(Database& db) {
  db.Execute("INSERT INTO account DEFAULT VALUES");
  return db.LastInsertedID();
}

void Delete(Database& db, int64_t account) { db.Execute("DELETE FROM account WHERE id = ?", account); }

std::optional<int64_t> Find(Database& db, std::string_view uniqueID) {
  // Text that is not a number becomes 0, which matches no account, since generated ids start at 1.
  return IdOf(db.QueryOne("SELECT id FROM account WHERE id = ?", Strings::ParseLong(uniqueID).value_or(0)));
}

std::optional<int64_t> FindByNickname(Database& db, const std::string& nickname) {
  // The column's NOCASE folds ASCII letters only: "Anna" finds "anna", but "É" does not find "é".
  return IdOf(db.QueryOne("SELECT id FROM account WHERE nickname = ?", nickname));
}

std::optional<int64_t> FindBySignIn(Database& db, eSocialType::e type, std::string_view accessToken) {
  return IdOf(db.QueryOne("SELECT account FROM sign_in WHERE type = ? AND token = ?", int{type}, Digest(accessToken)));
}

void AddSignIn(Database& db, int64_t account, eSocialType::e type, std::string_view accessToken) {
  // The table's keys reject a token already in use for that type, and a second sign-in of the same
  // type for one account.
  db.Execute("INSERT INTO sign_in VALUES (?, ?, ?)", int{type}, Digest(accessToken), account);
}

std::vector<eSocialType::e> SignInTypes(Database& db, int64_t account) {
  std::vector<eSocialType::e> types;
  for (const Row& row : db.Query("SELECT type FROM sign_in WHERE account = ? ORDER BY type", account)) {
    types.push_back(static_cast<eSocialType::e>(row.Int(0)));
  }
  return types;
}

std::string OpenSession(Database& db, int64_t account) {
  const std::string token = Crypto::ToHex(Crypto::SecureRandomBytes(kTokenBytes));
  // An account has room for one digest, so writing the new one makes the earlier token unknown to
  // FindBySession.
  db.Execute("UPDATE account SET session = ? WHERE id = ?", Digest(token), account);
  return token;
}

void CloseSession(Database& db, int64_t account) {
  db.Execute("UPDATE account SET session = NULL WHERE id = ?", account);
}

std::optional<int64_t> FindBySession(Database& db, std::string_view token) {
  return IdOf(db.QueryOne("SELECT id FROM account WHERE session = ?", Digest(token)));
}

std::optional<Bytes> SessionDigest(Database& db, int64_t account) {
  // An account without a session gives no row, just like an unknown account, so the blob read
  // below is never NULL.
  const std::optional<Row> row =
      db.QueryOne("SELECT session FROM account WHERE id = ? AND session IS NOT NULL", account);
  return row ? std::optional(row->Blob(0)) : std::nullopt;
}

}  // namespace Server::Accounts
