#pragma once

#include "net/IServerOperation.h"
#include "net/calls/RewardReplies.h"

// The calls that hand in something from outside the game: an app store's receipt, or a coupon code.

struct ServerRequest_Purchase_IAP : IServerRequest {
  SERVER_REQUEST(ServerRequest_Purchase_IAP, IServerRequest, ServerResponse_Purchase)
  PATH_WORD("purchaseiap")
  OptionalText storeType;
  OptionalText storePrice;
  OptionalText currencyCode;
  OptionalText itemTid;
  OptionalText orderId;
  OptionalText productId;
  /// The application's identifier.
  OptionalText pack;
  OptionalText purchaseToken;
  bool isSkipStoreTable = false;
  PACKET_FIELDS(storeType, storePrice, currencyCode, itemTid, orderId, productId, pack, purchaseToken, isSkipStoreTable)
};

struct ServerResponse_CouponReward : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Coupon)
};

struct ServerRequest_CouponReward : IServerRequest {
  SERVER_REQUEST(ServerRequest_CouponReward, IServerRequest, ServerResponse_CouponReward)
  PATH_WORD("usecoupon")
  OptionalText code;
  PACKET_FIELDS(code)
};
