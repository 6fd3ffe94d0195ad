/*
 * Holds at most one waiting invitation per guest and host: Send writes it and Take hands it over
 * once. Send corrects what the host's JSON claims before storing it, so Take can copy the stored
 * text into the message unchanged.
 */
#include "server/community/Invitations.h"

#include "base/Json.h"
#include "framework/core/data/JSONUtils.h"
#include "net/ServerClock.h"
#include "server/core/Refusal.h"

namespace Server::Invitations {
namespace {

constexpr int64_t kLifeMillis = 2 * 60'000;

const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS invitation (
    guest INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    host INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    room TEXT NOT NULL,
    message TEXT NOT NULL,
    description TEXT NOT NULL,
    sent INTEGER NOT NULL,
    PRIMARY KEY (guest, host));
)");

// JSON that parses but is no object, such as `[1]`, falls out of the try block and is refused like
// text that does not parse. Send can therefore look up keys in the result.
Json Parsed(const std::string& desc) {
  try {
    Json parsed = Json::Parse(desc);
    if (parsed.IsObject()) return parsed;
  } catch (const DataError&) {
  }
  throw Refusal{eServerResult::Bad_Err_Request_ParameterError};
}

}  // namespace

void Send(Database& db, int64_t host, const std::string& hostNickname, int64_t guest, bool areFriends,
          const std::string& desc, const std::string& message) {
  Json vouched = Parsed(desc);
  bool isFriend = false;
  Qv::JSONUtils::GetValue(vouched, "isFriend", isFriend);
  // Both the host's claim and the server's knowledge must hold: a claim of true with `areFriends`
  // false is stored as false.
  Qv::JSONUtils::AddValue(vouched, "isFriend", isFriend && areFriends);
  Qv::JSONUtils::AddValue(vouched, "masterNickname", hostNickname);
  // Replacing the row also renews `sent`, so the two minutes start again.
  db.Execute("INSERT OR REPLACE INTO invitation VALUES (?, ?, ?, ?, ?, ?)", guest, host, vouched["roomCode"].AsString(),
             message, vouched.Dump(), ServerClock::Current().NowUtcMillis());
}

Records<UserMessage> Take(Database& db, int64_t guest) {
  Records<UserMessage> messages;
  // The delete covers every invitation to the guest, so expired ones leave the table here too,
  // although the loop skips them.
  for (const Row& row :
       db.Query("DELETE FROM invitation WHERE guest = ? RETURNING host, room, message, description, sent", guest)) {
    // One sent at 1,000 is still delivered at 121,000 and is dropped from 121,001 on.
    if (row.Long(4) + kLifeMillis < ServerClock::Current().NowUtcMillis()) continue;
    UserMessage& message = *messages.emplace_back(New<UserMessage>());
    message.sender = row.Long(0);
    message.type = "raidinvite";
    message.arg1 = row.Text(1);
    message.arg2 = row.Text(2);
    message.desc = row.Text(3);
  }
  return messages;
}

}  // namespace Server::Invitations
