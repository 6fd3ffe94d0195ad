#pragma once

#include "net/IServerResponse.h"

// The replies that several families of calls share, and those that have a merge of their own.

/// A game reply that also says what was won. Its `userData` already includes the rewards.
struct ServerResponse_RandomBox : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(rewards)
};

struct ServerResponse_Purchase : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Purchase)
  Ptr<ServerData_CoreData> rewards;
  /// Given in place of characters that were owned already.
  Records<ServerData_Item> rewardCharacterPiece;
  bool receivedByPost = false;
  UtcMillis purchaseTimeStamp = 0;
  OptionalText orderId;
  eStorePurchaseStateOnServerResponse::e packageOrMonthly = eStorePurchaseStateOnServerResponse::none;
  Ptr<ServerData_Purchase> limitedItemPurchaseHistory;
  PACKET_FIELDS(rewards, rewardCharacterPiece, receivedByPost, purchaseTimeStamp, orderId, packageOrMonthly,
                limitedItemPurchaseHistory)
};

/// The outcome of a battle and what it gave.
struct ServerResponse_PlayResult : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  eGameClearRank::e clearRank = eGameClearRank::Max;
  uint8_t difficulty = 255;
  Records<ServerData_Actor> resultActor;
  Ptr<ServerData_Money> resultMoney;
  Records<ServerData_Item> resultItem;
  Records<ServerData_Item_Equip> resultItemEquip;
  Records<ServerData_Item_Rune> resultItemRune;
  Records<ServerData_EventGoodsData> resultGoods;
  int64_t rewardOverkill = 0;
  int64_t rewardCombo = 0;
  int usedFood = 0;
  PACKET_FIELDS(clearRank, difficulty, resultActor, resultMoney, resultItem, resultItemEquip, resultItemRune,
                resultGoods, rewardOverkill, rewardCombo, usedFood)
};

struct ServerResponse_AcceptPost : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Post)
  NullableList<int64_t> received;
  NullableList<int64_t> notexists;
  NullableList<int64_t> failed;
  /// The client adds these to its state itself.
  Ptr<ServerData_CoreData> rewards;
  PACKET_FIELDS(received, notexists, failed, rewards)
};
