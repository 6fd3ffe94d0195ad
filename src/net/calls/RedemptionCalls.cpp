/*
 * Binds the receipt and coupon requests to operations without added checks; the coupon's is
 * `ServerOperationWithoutLogin`.
 */
#include "net/calls/RedemptionCalls.h"

using ServerOperation_Purchase_IAP = ServerOperation<ServerRequest_Purchase_IAP>;
using ServerOperation_CouponReward = ServerOperationWithoutLogin<ServerRequest_CouponReward>;

DEFINE_SERVER_CALL(ServerRequest_Purchase_IAP, ServerOperation_Purchase_IAP);
DEFINE_SERVER_CALL(ServerRequest_CouponReward, ServerOperation_CouponReward);
