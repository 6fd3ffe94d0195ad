/*
 * Declares the requests for selling, decomposing, expanding capacity and editing squads. It also
 * exposes two operations whose static functions let other code ask for a price or a level without
 * creating a call. The remaining operations are private to the source file.
 */
#pragma once

#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

// Selling and decomposing, capacities, and squads.

struct ServerRequest_Sell : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Sell, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  NullableList<int64_t> sellChars;
  /// Each stands for its whole stack.
  NullableList<std::string> sellItems;
  // Unique ids, one per piece, unlike the table ids in `sellItems`.
  NullableList<int64_t> sellEquips;
  NullableList<int64_t> sellRunes;
  PACKET_FIELDS(sellChars, sellItems, sellEquips, sellRunes)
};

struct ServerRequest_DecompActor : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_DecompActor, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  NullableList<int64_t> decompChars;
  PACKET_FIELDS(decompChars)
};

struct ServerRequest_ExpandInven : ServerRequest_UpdateProfile {
  // Starts at `Max`, which is no real capacity, so a request without a choice is refused by the
  // operation's check.
  SERVER_REQUEST(ServerRequest_ExpandInven, ServerRequest_UpdateProfile, ServerResponse_Game)
  eExpandInvenType::e expandInvenType = eExpandInvenType::Max;
  PACKET_FIELDS(expandInvenType)
};

struct ServerRequest_RefreshSquad : ServerRequest_UpdateProfile {
  // -1 is outside any squad list and fails the range check, so the squad to replace must be named.
  SERVER_REQUEST(ServerRequest_RefreshSquad, ServerRequest_UpdateProfile, ServerResponse_Game)
  int index = -1;
  // The complete new line-up. The operation reads its `characters` directly, so it has to be set
  // before the call is made.
  Ptr<ServerData_Squard> squadState;
  PACKET_FIELDS(index, squadState)
};

struct ServerRequest_DeleteSquadAll : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_DeleteSquadAll, ServerRequest_UpdateProfile, ServerResponse_Game)
  int64_t targetUniqueId = 0;
  PACKET_FIELDS(targetUniqueId)
};

struct ServerOperation_DecompActor : ServerOperation<ServerRequest_DecompActor> {
  // Static, so the total can be worked out from a selection alone. It is the same sum
  // `CheckBeforeUpdate` tests against the player's funds.
  static Price PriceOf(const ServerData_UserFull& player, const std::vector<int64_t>& characters);
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

struct ServerOperation_ExpandInven : ServerOperation<ServerRequest_ExpandInven> {
  /// The price of the step onward from that level.
  static Price GetUpgradeCost(eExpandInvenType::e eType, int nLevel);
  /// How often that capacity has been expanded.
  static int& LevelOf(ServerData_SlotState& slots, eExpandInvenType::e eType);
  // Includes the wallet, which pays for the step.
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};
