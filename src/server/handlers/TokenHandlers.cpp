/*
 * Turns a player's characters and equipment into tokens and back, and lists both the tokens and
 * the log of these moves. A token is a row of the database that holds the whole record as JSON,
 * while the record itself leaves the player's state. Going out, the item must be free of squad,
 * wearer and runes as its kind requires; coming back, the row is deleted and the record is added
 * again if there is room. Both ways end in `LogMove`.
 */
#include <algorithm>
#include <limits>

#include "base/Crypto.h"
#include "base/Text.h"
#include "net/calls/SocialCalls.h"
#include "server/core/Handler.h"

// The wallet is a stand-in too: each account has one, and it is a table of this server.

namespace Server {
namespace {

// 40 hex digits are 20 bytes, the first part of the 64 digits that a SHA-256 hash has.
constexpr size_t kAddressDigits = 40;
constexpr size_t kLogPageLength = 20;

// `record` is the ServerData_NftItemData or the ServerData_NftLogItemData as JSON.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS token (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS token_log (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    record TEXT NOT NULL);
)");

// Derived from the player's unique id each time, so it needs no storage and stays the same as long
// as that id does.
std::string AddressOf(const Player& player) {
  return "0x" + Crypto::ToHex(Crypto::Sha256(AsBytes(player.state.uniqueID))).substr(0, kAddressDigits);
}

template <class Record>
Ptr<Record> Read(const std::string& text) {
  const auto record = New<Record>();
  JsonMapping::FromJson(Json::Parse(text), *record);
  return record;
}

void LogMove(Call& call, const Player& player, const ServerData_NftItemData& token, bool isToToken) {
  ServerData_NftLogItemData entry;
  entry.tonft = isToToken;
  entry.timemillis = call.now;
  entry.addr = AddressOf(player);
  // The token must hold a character or a piece of equipment: without a character the equipment is
  // read unchecked.
  entry.orgItemId = std::to_string(token.character ? token.character->uniqueID : token.equipment->uniqueID);
  entry.character = token.character;
  entry.equipment = token.equipment;
  call.db.Execute("INSERT INTO token_log (account, record) VALUES (?, ?)", player.id,
                  JsonMapping::ToJson(entry).Dump());
}

bool IsBare(const std::vector<int64_t>& slots) {
  // An empty list of slots counts as bare too.
  return std::ranges::all_of(slots, [](int64_t id) { return id == kNoID; });
}

// The client only drops the one record, so nothing else may refer to it.
Ptr<ServerData_Actor> TakeCharacter(Player& player, int64_t id) {
  const auto character = player.Character(id);
  // All conditions are tested before the removal, so a refused character stays where it is.
  Require(!player.IsInSquad(id) && IsBare(character->equipment) && IsBare(character->rune),
          eServerResult::GameErr_CantUseThatChar);
  player.RemoveCharacter(id, eServerActorRemoveReason::sell);
  return character;
}

Ptr<ServerData_Item_Equip> TakeEquipment(Player& player, int64_t id) {
  const auto equipment = player.Equipment(id);
  // Equipment must be worn by nobody and carry no runes.
  Require(equipment->ownerUniqueID == kNoID && IsBare(equipment->rune), eServerResult::GameErr_CantUseThatEquip);
  player.RemoveEquipment(id, eServerActorRemoveReason::sell);
  return equipment;
}

}  // namespace

HANDLE_CALL(ServerRequest_GetMyWalletAddr) { reply.addr = AddressOf(player); }

HANDLE_CALL(ServerRequest_GetNftList) {
  reply.nfts = Records<ServerData_NftItemData>::Empty();
  for (const Row& row : call.db.Query("SELECT id, record FROM token WHERE account = ? ORDER BY id", player.id)) {
    // The stored record was written before its row had an id, so the token id is filled in from
    // the row here.
    reply.nfts.emplace_back(Read<ServerData_NftItemData>(row.Text(1)))->tokenId = std::to_string(row.Long(0));
  }
}

// Newest first. A page's key is the id of its first entry.
HANDLE_CALL(ServerRequest_GetNftLog) {
  // A missing or unreadable key starts from the largest id, which is the newest entry.
  const int64_t first = Strings::ParseLong(request.nextpage).value_or(std::numeric_limits<int64_t>::max());
  reply.logs = Records<ServerData_NftLogItemData>::Empty();
  for (const Row& row :
       call.db.Query("SELECT id, record FROM token_log WHERE account = ? AND id <= ? ORDER BY id DESC LIMIT ?",
                     player.id, first, kLogPageLength + 1)) {
    // The query asks for 21 rows: 20 fill the page, and the 21st only gives its id as the next
    // key. With 20 or fewer rows left, no key is set and the log ends.
    if (reply.logs.size() < kLogPageLength) {
      reply.logs.push_back(Read<ServerData_NftLogItemData>(row.Text(1)));
    } else {
      reply.nextpage = std::to_string(row.Long(0));
    }
  }
}

HANDLE_CALL(ServerRequest_ItemToNftToken) {
  Require(request.addr == AddressOf(player), eServerResult::GameErr_NotSelectItem);
  const int64_t id = Strings::ParseLong(request.itemId).value_or(kNoID);
  ServerData_NftItemData token;
  if (request.itemType == eNftItemType::character) token.character = TakeCharacter(player, id);
  if (request.itemType == eNftItemType::equipment) token.equipment = TakeEquipment(player, id);
  // Any other item type leaves both empty and is refused here.
  Require(token.character || token.equipment, eServerResult::GameErr_NotSelectItem);

  call.db.Execute("INSERT INTO token (account, record) VALUES (?, ?)", player.id, JsonMapping::ToJson(token).Dump());
  // Must be read before `LogMove`, whose own insert would change the last inserted id.
  reply.tokenId = std::to_string(call.db.LastInsertedID());
  LogMove(call, player, token, true);
}

HANDLE_CALL(ServerRequest_ItemFromNftToken) {
  // Finds and removes the token in one statement. The account in the condition means that another
  // player's token is simply not found.
  const auto row = call.db.QueryOne("DELETE FROM token WHERE id = ? AND account = ? RETURNING record",
                                    Strings::ParseLong(request.tokenId).value_or(kNoID), player.id);
  Require(row.has_value(), eServerResult::GameErr_NotSelectItem);
  const auto token = Read<ServerData_NftItemData>(row->Text(0));

  // It comes back as it went, with its unique id, and is no new find for the missions.
  if (token->character) {
    Require(player.state.CheckInventoryAffort(true, 0), eServerResult::GameErr_FullStackCharacter);
    player.state.AddActorData(reply.character = token->character);
  } else {
    Require(player.state.CheckInventoryAffort(false, 0), eServerResult::GameErr_FullStackInventory);
    player.state.AddNewItemEquip(reply.equipment = token->equipment);
  }
  LogMove(call, player, *token, false);
}

}  // namespace Server
