/*
 * Declares what the event calls send and get back. All but the reward video build on
 * ServerRequest_RandomBox, so they carry a list of boxes besides the key of their event. A play
 * has a reply of its own that tells where it ended, while collecting a reward is answered by the
 * plain ServerResponse_RandomBox.
 */
#pragma once

#include "net/IServerOperation.h"
#include "net/calls/RandomBoxRequest.h"
#include "net/calls/RewardReplies.h"

// The events' roulette, dice board, bingo and store, and the reward video.

struct ServerResponse_Roulette : ServerResponse_RandomBox {
  SERVER_RESPONSE(ServerResponse_RandomBox, Game)
  /// The sector at which the last spin stopped.
  int rewardsInd = 0;
  PACKET_FIELDS(rewardsInd)
};

struct ServerResponse_Dice : ServerResponse_RandomBox {
  SERVER_RESPONSE(ServerResponse_RandomBox, Game)
  int moveCount = 0;
  /// From 1.
  int playerPos = 0;
  // Positions count from 1, so the start value 0 is no square and shows that nothing was filled
  // in.
  PACKET_FIELDS(moveCount, playerPos)
};

struct ServerResponse_Bingo : ServerResponse_RandomBox {
  SERVER_RESPONSE(ServerResponse_RandomBox, Game)
  /// The square that each play drew.
  NullableList<int> rewardsInd;
  // A list, while the roulette has a single int of the same name: three plays give three entries
  // here, but three spins only one sector there.
  PACKET_FIELDS(rewardsInd)
};

struct ServerResponse_EventStore : ServerResponse_RandomBox {
  SERVER_RESPONSE(ServerResponse_RandomBox, Game)
};

// Builds on ServerResponse_Game and not on the box reply, since watching a video names no box.
struct ServerResponse_RewardVideo : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  int rewardValue = 0;
  PACKET_FIELDS(rewardValue)
};

/// Names the wheel's box once for each spin.
struct ServerRequest_Roulette : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_Roulette, ServerRequest_RandomBox, ServerResponse_Roulette)
  std::string rouletteTid;
  std::string rouletteTicket;
  // Has no playCount, unlike the dice and the bingo. The length of the box list gives the number
  // of spins: ten spins name the box ten times.
  PACKET_FIELDS(rouletteTid, rouletteTicket)
};

// Carries no ticket, as it collects a reward and plays nothing.
struct ServerRequest_RouletteReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_RouletteReward, ServerRequest_RandomBox, ServerResponse_RandomBox)
  std::string rouletteTid;
  PACKET_FIELDS(rouletteTid)
};

struct ServerRequest_Dice : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_Dice, ServerRequest_RandomBox, ServerResponse_Dice)
  std::string diceTid;
  std::string diceTicket;
  // The caller has to set it, or the request says 0, which is no position in the count from 1 that
  // the reply uses.
  int curPlayerPos = 0;
  int playCount = 0;
  PACKET_FIELDS(diceTid, diceTicket, curPlayerPos, playCount)
};

struct ServerRequest_DiceReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_DiceReward, ServerRequest_RandomBox, ServerResponse_RandomBox)
  std::string diceTid;
  PACKET_FIELDS(diceTid)
};

struct ServerRequest_Bingo : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_Bingo, ServerRequest_RandomBox, ServerResponse_Bingo)
  std::string bingoTid;
  std::string bingoTicket;
  int playCount = 0;
  PACKET_FIELDS(bingoTid, bingoTicket, playCount)
};

struct ServerRequest_BingoReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_BingoReward, ServerRequest_RandomBox, ServerResponse_RandomBox)
  std::string bingoTid;
  /// The lines, from 0.
  NullableList<int64_t> rewardIndex;
  // One call can claim several lines: {0, 3} claims the first and the fourth.
  PACKET_FIELDS(bingoTid, rewardIndex)
};

// Needs no index, because it concerns the whole board and not a line.
struct ServerRequest_BingoAllCompleteReward : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_BingoAllCompleteReward, ServerRequest_RandomBox, ServerResponse_RandomBox)
  std::string bingoTid;
  PACKET_FIELDS(bingoTid)
};

// Its operation looks up the first box of the list in the box table and refuses the request when
// there is no such box.
struct ServerRequest_EventStore : ServerRequest_RandomBox {
  SERVER_REQUEST(ServerRequest_EventStore, ServerRequest_RandomBox, ServerResponse_EventStore)
  std::string eventStoreTid;
  std::string eventStoreTicket;
  int purchesValue = 0;
  int selectCount = 0;
  PACKET_FIELDS(eventStoreTid, eventStoreTicket, purchesValue, selectCount)
};

// Sends no count. How many rewards were already taken is read from the player's state when the
// request is tested.
struct ServerRequest_RewardVideo : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_RewardVideo, ServerRequest_UpdateProfile, ServerResponse_RewardVideo)
};
