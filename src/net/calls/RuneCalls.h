#pragma once

#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

// Mounting, combining, crafting and breaking down runes.

/// For a character or for a piece of equipment; the other id stays 0.
struct ServerRequest_RuneEquip : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_RuneEquip, ServerRequest_UpdateProfile, ServerResponse_Game)
  int64_t actorUniqueID = 0;
  int64_t equipUniqueID = 0;
  /// `kNoID` empties the slot.
  int64_t runeUniqueID = 0;
  int slot = 0;
  PACKET_FIELDS(actorUniqueID, equipUniqueID, runeUniqueID, slot)
};

struct ServerRequest_RemoveAllRunesOnActor : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_RemoveAllRunesOnActor, ServerRequest_UpdateProfile, ServerResponse_Game)
  NullableList<int64_t> actorUniqueID;
  PACKET_FIELDS(actorUniqueID)
};

struct ServerRequest_RuneCombine : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_RuneCombine, ServerRequest_UpdateProfile, ServerResponse_Game)
  static constexpr size_t kMaterials = 2;
  int64_t runeUniqueID = 0;
  NullableList<int64_t> materialRunes;
  PACKET_FIELDS(runeUniqueID, materialRunes)
};

struct ServerRequest_CombineAllRune : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_CombineAllRune, ServerRequest_UpdateProfile, ServerResponse_Game)
  NullableList<int64_t> combineRunes;
  PACKET_FIELDS(combineRunes)
};

struct ServerRequest_CreateRune : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_CreateRune, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  bool actorRune = false;
  eRuneCreateType::e createType = eRuneCreateType::Low;
  bool largeCreate = false;
  PACKET_FIELDS(actorRune, createType, largeCreate)
};

struct ServerRequest_DecompRune : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_DecompRune, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  NullableList<int64_t> decompRunes;
  PACKET_FIELDS(decompRunes)
};

namespace RuneRules {

/// Whose slot a request means: the character's or the piece's, as far as the rune leaves a choice. Null when absent.
Ptr<IRuneEquipable> HolderFor(const ServerData_UserFull& player, const ServerRequest_RuneEquip& request);
Price PriceOfChange(bool mounts, bool lifts);
Price PriceOfCombining(const ServerData_Item_Rune& rune);
/// The money and the dust.
std::array<Price, 2> PricesOfCrafting(eRuneCreateType::e type, bool large);

}  // namespace RuneRules
