/*
 * Keeps mail in a table, one row a piece, and finds it by account and expiry time. `Send` adds
 * rows, `List`, `HasMail` and `Peek` read them, and `Take` removes one. Reads skip expired rows,
 * which stay in the table until the next `Send` to the same account deletes them.
 */
#include "server/storage/Mailbox.h"

#include "net/ServerClock.h"

namespace Server::Mailbox {
namespace {

constexpr const char* kSender = "Nightwarden";

// AUTOINCREMENT never gives an id twice, so an old `postID` cannot come to mean a newer piece.
// SQLite accepts the reference before the `account` table exists, so the order of the schemas does
// not matter.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    box TEXT NOT NULL,
    message TEXT NOT NULL,
    sent INTEGER NOT NULL,
    expires INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS mail_by_account ON mail (account, expires);
)");

UtcMillis Now() { return ServerClock::Current().NowUtcMillis(); }

}  // namespace

void Send(Database& db, int64_t account, const std::string& boxTid, const std::string& message, int days) {
  const UtcMillis now = Now();
  // Deletes at `<=` where the reads ask for `>`, so a piece that expires at exactly this
  // millisecond is gone for both.
  db.Execute("DELETE FROM mail WHERE account = ? AND expires <= ?", account, now);
  // The default of 30 days puts `expires` 2,592,000,000 milliseconds after `sent`.
  db.Execute("INSERT INTO mail (account, box, message, sent, expires) VALUES (?, ?, ?, ?, ?)", account, boxTid, message,
             now, DateTime::FromUnixMilliseconds(now).AddDays(days).ToUnixMilliseconds());
}

Records<ServerData_MessageFullData> List(Database& db, int64_t account) {
  auto mail = Records<ServerData_MessageFullData>::Empty();
  for (const Row& row :
       db.Query("SELECT id, box, message, sent, expires FROM mail WHERE account = ? AND expires > ? ORDER BY id",
                account, Now())) {
    ServerData_MessageFullData& piece = *mail.emplace_back(New<ServerData_MessageFullData>());
    piece.postID = row.Long(0);
    piece.rboxid = row.Text(1);
    piece.message = row.Text(2);
    piece.createTimeStamp = row.Long(3);
    piece.validTimeStamp = row.Long(4);
    // The sender is not stored: it is the same for all mail, so changing it also changes mail
    // already sent.
    piece.sender = kSender;
  }
  return mail;
}

bool HasMail(Database& db, int64_t account) {
  return db.QueryOne("SELECT 1 FROM mail WHERE account = ? AND expires > ? LIMIT 1", account, Now()).has_value();
}

// An id that belongs to another account gives none, just like an expired or unknown one.
std::optional<std::string> Peek(Database& db, int64_t account, int64_t postID) {
  const auto row =
      db.QueryOne("SELECT box FROM mail WHERE id = ? AND account = ? AND expires > ?", postID, account, Now());
  return row ? std::optional(row->Text(0)) : std::nullopt;
}

// One statement checks, deletes and returns the box, so a piece can be taken once. Within a
// caller's `Transaction` the removal is undone along with the rest if that is not committed.
std::optional<std::string> Take(Database& db, int64_t account, int64_t postID) {
  const auto row = db.QueryOne("DELETE FROM mail WHERE id = ? AND account = ? AND expires > ? RETURNING box", postID,
                               account, Now());
  return row ? std::optional(row->Text(0)) : std::nullopt;
}

}  // namespace Server::Mailbox
