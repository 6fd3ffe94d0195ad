/*
 * Declares the requests for wearing, reinforcing and limit-breaking equipment, which are all
 * answered by ServerResponse_Game. Two of the operations are declared here as well, so that other
 * code can reach their static price functions and show the same amount that the check uses; the
 * others stay in the source file.
 */
#pragma once

#include "game/definitions/enums/CombatEnums.h"
#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

// Wearing and strengthening equipment.

/// What a slot is to hold; `kNoID` empties it.
struct EquipData {
  // Out of range on purpose: a slot left at this value fails the check of the single call.
  uint8_t slot = 255;
  int64_t equipUniqueID = kNoID;
  void Describe(Fields& f) { FIELDS(f, slot, equipUniqueID); }
};

// Holds the content of one EquipData as flat fields beside the character; the operation packs them
// into an EquipData.
struct ServerRequest_ActorEquipmentSet : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_ActorEquipmentSet, ServerRequest_UpdateProfile, ServerResponse_Game)
  int64_t actorUniqueID = kNoID;
  uint8_t slot = 255;
  int64_t equipUniqueID = kNoID;
  PACKET_FIELDS(actorUniqueID, slot, equipUniqueID)
};

struct ServerRequest_ActorEquipmentsSet : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_ActorEquipmentsSet, ServerRequest_UpdateProfile, ServerResponse_Game)
  struct ActorEquipState {
    // One character with its changes. The same character's slots belong together in one list.
    int64_t actorUniqueID = 0;
    NullableList<EquipData> equipDatas;
    void Describe(Fields& f) { FIELDS(f, actorUniqueID, equipDatas); }
  };
  NullableList<ActorEquipState> actorEquipStates;
  PACKET_FIELDS(actorEquipStates)
};

struct ServerRequest_EquipReinforce : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_EquipReinforce, ServerRequest_UpdateProfile, ServerResponse_Game)
  int64_t equipUniqueID = 0;
  NullableList<int64_t> materials;
  PACKET_FIELDS(equipUniqueID, materials)
};

struct ServerRequest_EquipLimitBreak : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_EquipLimitBreak, ServerRequest_UpdateProfile, ServerResponse_Game)
  int64_t limitBreakTargetEquip = 0;
  // May be empty when a refining item pays; the target itself then decides which item that is.
  NullableList<int64_t> materialEquips;
  /// Pays with a refining item rather than with a second piece.
  bool equipRefining = false;
  PACKET_FIELDS(limitBreakTargetEquip, materialEquips, equipRefining)
};

struct ServerOperation_ActorEquipmentSet : ServerOperation<ServerRequest_ActorEquipmentSet> {
  /// Only taking a worn piece off costs anything.
  static Price CalculateUnEquipCost(const ServerData_Actor& character, uint8_t slot);
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

struct ServerOperation_EquipReinforce : ServerOperation<ServerRequest_EquipReinforce> {
  // Needs the player because the materials are bare IDs, whose costs are found through the
  // player's own pieces.
  static Price CalculateUpgradeCost(const ServerData_UserFull& player, const std::vector<int64_t>& materials);
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};
