#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// The collection's sixth character, out of the squad, carries what the rune and socket screens show.
constexpr size_t kRuneBearer = 5;

Ptr<GameItemData_Rune> RuneRow(const std::string& tid) {
  return GameTable_Item::Instance()->TableData_Rune().Retrieve(tid);
}

void AddPieces(Server::Player& player, const std::string& tid, int count) {
  for (int i = 0; i < count; ++i) {
    const auto piece = New<ServerData_Item_Equip>();
    piece->tId = tid;
    player.AddEquipment(piece);
  }
}

Ptr<ServerData_Item_Equip> FreePiece(const ServerData_UserFull& state, const std::string& tid) {
  for (const auto& piece : state.itemDataEquip) {
    if (piece->tId == tid && piece->ownerUniqueID == kNoID) return piece;
  }
  return nullptr;
}

/// The first free rune that fits that socket of that holder.
template <class Fits>
Ptr<ServerData_Item_Rune> FreeRune(const ServerData_UserFull& state, int socket, Fits fits) {
  for (const auto& rune : state.itemDataRune) {
    const auto row = RuneRow(rune->tId);
    if (rune->ownerUniqueID != kNoID || !row || !fits(*row)) continue;
    if (row->exclusiveSlot < 0 || row->exclusiveSlot == socket) return rune;
  }
  return nullptr;
}

void Mount(std::vector<int64_t>& sockets, int socket, int64_t holder, const Ptr<ServerData_Item_Rune>& rune) {
  if (!rune) return;
  sockets.at(socket) = rune->uniqueID;
  rune->ownerUniqueID = holder;
}

}  // namespace

void GiveVeteranEquipment(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // Copies to break a limit with, a spare that a piece can be swapped for, and plain reinforcing material.
  AddPieces(player, "Equip_Weapon_SSR", 2);
  AddPieces(player, "Equip_Armor_SSR", 1);
  AddPieces(player, "Equip_Ingot_1", 4);
  AddPieces(player, "Equip_Ingot_2", 2);
  // The squad wears every common weapon; the rune bearer gets one of its own.
  AddPieces(player, "Equip_Weapon_SR", 1);

  if (state.charData.size() <= kRuneBearer) return;
  const Ptr<ServerData_Actor> bearer = state.charData.at(kRuneBearer);
  const auto weapon = FreePiece(state, "Equip_Weapon_SR");
  if (weapon && bearer->equipment.at(eActorEquipSlot::WEAPON) == kNoID) {
    bearer->equipment.at(eActorEquipSlot::WEAPON) = weapon->uniqueID;
    weapon->ownerUniqueID = bearer->uniqueID;
    weapon->exp = GameTable_EnvVars::GetEquipReqExpByLevel(3);
    Mount(weapon->rune, 0, weapon->uniqueID, FreeRune(state, 0, [](const GameItemData_Rune& row) {
            return row.equipSlot == eRuneEquipSlot::WEAPON || row.equipSlot == eRuneEquipSlot::ALL;
          }));
  }
  for (int socket = 0; socket < 2; ++socket) {
    Mount(bearer->rune, socket, bearer->uniqueID, FreeRune(state, socket, [&](const GameItemData_Rune& row) {
            return row.IsActorRune() && (row.exclusive.empty() || row.exclusive == bearer->charTid);
          }));
  }
}
