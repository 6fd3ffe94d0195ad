/*
 * Fills a player's bag until one free place is left, then sends a fixed list of mail and one last
 * letter that soon expires.
 */
#include "server/core/Call.h"
#include "server/player/Player.h"
#include "server/storage/Mailbox.h"
#include "tools/drive/samples/Veteran.h"

namespace {

constexpr const char* kFiller = "Equip_Weapon_N";
/// Each piece of mail, in the order that it arrives.
constexpr const char* kMail[] = {"Reward_Cash_x30", "Reward_Equip_Ingot_1_x1", "Reward_Equip_Ingot_1_x1",
                                 "Reward_Silver_x5000", "Box_Equip_N"};
constexpr const char* kShortLivedMail = "Box_Equip_R";
constexpr const char* kShortLivedNote = "Claim it before the tide turns.";
constexpr int64_t kShortLifeMillis = 2 * 3600 * 1000;

}  // namespace

void CrowdVeteran(Server::Call& call, Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // The + 1 leaves one place free: with room for 100, pieces are added until 99 are in use.
  while (state.GetUsingInventoryCount(false) + 1 < state.GetMaxInventoryCount(false)) {
    const auto piece = New<ServerData_Item_Equip>();
    piece->tId = kFiller;
    player.AddEquipment(piece);
  }
  for (const char* box : kMail) Server::Mailbox::Send(call.db, player.id, box);
  Server::Mailbox::Send(call.db, player.id, kShortLivedMail, kShortLivedNote);
  // The newest id of the account is the letter sent just above, so nothing may be sent between the
  // two. It lives 7,200,000 milliseconds, two hours from sending.
  call.db.Execute("UPDATE mail SET expires = sent + ? WHERE id = (SELECT max(id) FROM mail WHERE account = ?)",
                  kShortLifeMillis, player.id);
}
