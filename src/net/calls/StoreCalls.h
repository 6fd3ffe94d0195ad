/*
 * Declares the messages for store purchases, summon mileage, store list renewals and boxes, where
 * each request names its parent and its reply type in its SERVER_REQUEST line. Purchases and
 * renewals also get an operation here, which chooses the parts of the player's data to work on and
 * checks the request against the player's state, with static price helpers beside it. Fields are
 * listed again in PACKET_FIELDS, so a new field has to be added there as well.
 */
#pragma once

#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

class StoreTableData_Menu;

// Buying with the game's own currencies, summons included, and opening boxes.

struct ServerResponse_RewardGachaMileage : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Purchase)
  Ptr<ServerData_CoreData> rewards;
  int rewardedMileage = 0;
  PACKET_FIELDS(rewards, rewardedMileage)
};

struct ServerResponse_GetRandomBox : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Abstract)
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(rewards)
};

struct ServerRequest_Purchase_Product : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Purchase_Product, ServerRequest_UpdateProfile, ServerResponse_Purchase)
  OptionalText itemTid;
  Ptr<ServerData_Item> coupon;
  UtcMillis syncronizedTimeMillis = 0;
  int serverUTCOffset = 0;
  bool isSummon = false;
  // PriceOf is for one unit, so whoever weighs a whole purchase has to bring this count in.
  int cnt = 1;
  PACKET_FIELDS(itemTid, coupon, syncronizedTimeMillis, serverUTCOffset, isSummon, cnt)
};

struct ServerRequest_RewardGachaMileage : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_RewardGachaMileage, ServerRequest_UpdateProfile, ServerResponse_RewardGachaMileage)
};

struct ServerRequest_GetStoreHistory : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_GetStoreHistory, ServerRequest_UpdateProfile, ServerResponse_Game)
  std::string storeId;
  /// Pays for a new list before the present one has run out.
  bool useMoney = false;
  PACKET_FIELDS(storeId, useMoney)
};

struct ServerRequest_SelectBox : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_SelectBox, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  OptionalText selectItemId;
  OptionalText targetId;
  // Starts at 0, where the count of a purchase starts at 1, so the caller has to set it.
  int64_t cnt = 0;
  PACKET_FIELDS(selectItemId, targetId, cnt)
};

/// Shows what the boxes would give. The player gets nothing.
struct ServerRequest_GetRandomBox : IServerRequest {
  // The reply is a bare IServerResponse, so it does not fit FullUserData's merge of a
  // ServerResponse_Game.
  SERVER_REQUEST(ServerRequest_GetRandomBox, IServerRequest, ServerResponse_GetRandomBox)
  PATH_WORD("getrandombox")
  NullableList<std::string> rboxid;
  PACKET_FIELDS(rboxid)
};

struct ServerOperation_Purchase_Product : ServerOperation<ServerRequest_Purchase_Product> {
  // Static, so it can be asked about a product before there is a request.
  static bool CheckFreeGacha(const ServerData_UserFull& user, const std::string& productTid);
  /// For one unit. A coupon takes the place of a sale.
  static Price PriceOf(const StoreTableData_Product& product, const Ptr<ServerData_Item>& coupon);
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

struct ServerOperation_GetStoreHistory : ServerOperation<ServerRequest_GetStoreHistory> {
  static Ptr<StoreTableData_Menu> GetMenu(const std::string& menuTid);
  static Price PriceOfRenewal(const StoreTableData_Menu& menu);
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override;
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override;
};

inline constexpr std::string_view kAdvertSummon = "Static_AD_Summon";
inline constexpr std::string_view kAdvertEquipmentSummon = "Static_AD_Summon_Equip";
