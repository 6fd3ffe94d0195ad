/*
 * Plays the roulette, dice and bingo events, claims their prizes and buys from the event store. A
 * game takes separate requests: one to play, which names the ticket and the candidate boxes, and
 * others to claim a reward. Nothing is remembered here between them, so the caller has to carry
 * szTid and the won box from one to the next. Replies are merged into the player, and the typed
 * reply goes to the callback.
 */
#include "game/content/events/EventTableData.h"
#include "net/ServerCall.h"
#include "net/calls/EventCalls.h"
#include "player/FullUserData.h"

using Boxes = NullableList<std::string>;

void FullUserData::RequestRoulette(const std::string& szTid, const std::string& szTicket, const BoxTids& vBoxes,
                                   ReplyCallback<ServerResponse_Roulette> callback) {
  const auto request = New<ServerRequest_Roulette>(LastUserData());
  request->rboxid = Boxes::OrAbsent(vBoxes);
  request->rouletteTid = szTid;
  request->rouletteTicket = szTicket;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Claims a single box, which becomes the one entry that this method adds to the list field rboxid.
void FullUserData::RequestRouletteReward(const std::string& szTid, const std::string& szBox,
                                         ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_RouletteReward>(LastUserData());
  request->rouletteTid = szTid;
  request->rboxid.push_back(szBox);
  ServerCall(request).MergeInto(this).Send(callback);
}

// nPlayCount and nPosition are neighbouring ints, and so are the two strings before them in kind,
// so swapped arguments would still compile.
void FullUserData::RequestDice(const std::string& szTid, const std::string& szTicket, int nPlayCount, int nPosition,
                               const BoxTids& vBoxes, ReplyCallback<ServerResponse_Dice> callback) {
  const auto request = New<ServerRequest_Dice>(LastUserData());
  request->rboxid = Boxes::OrAbsent(vBoxes);
  request->diceTid = szTid;
  request->diceTicket = szTicket;
  request->curPlayerPos = nPosition;
  request->playCount = nPlayCount;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestDiceReward(const std::string& szTid, const std::string& szBox,
                                     ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_DiceReward>(LastUserData());
  request->diceTid = szTid;
  request->rboxid.push_back(szBox);
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestBingo(const std::string& szTid, const std::string& szTicket, int nPlayCount,
                                const BoxTids& vBoxes, ReplyCallback<ServerResponse_Bingo> callback) {
  const auto request = New<ServerRequest_Bingo>(LastUserData());
  request->rboxid = Boxes::OrAbsent(vBoxes);
  request->bingoTid = szTid;
  request->bingoTicket = szTicket;
  request->playCount = nPlayCount;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Can claim several lines at once: vLines of {0, 3} travels as two entries of rewardIndex. The
// boxes go beside them as a separate list and are not matched to the lines here.
void FullUserData::RequestBingoReward(const std::string& szTid, const BoxTids& vBoxes,
                                      const std::vector<int64_t>& vLines,
                                      ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_BingoReward>(LastUserData());
  request->rboxid = Boxes::OrAbsent(vBoxes);
  request->bingoTid = szTid;
  request->rewardIndex = vLines;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestBingoAllCompleteReward(const std::string& szTid, const std::string& szBox,
                                                 ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_BingoAllCompleteReward>(LastUserData());
  request->bingoTid = szTid;
  request->rboxid.push_back(szBox);
  ServerCall(request).MergeInto(this).Send(callback);
}

// Ticket and price both come from the same store row, so they cannot belong to different offers.
// nCount is sent beside the price and is not multiplied in: a purchaseValue of 50 with a count of
// 3 goes out as 50 and 3, not as 150.
void FullUserData::RequestEventStore(const std::string& szTid, const EventStoreListData& pRow, const BoxTids& vBoxes,
                                     int nCount, ReplyCallback<ServerResponse_EventStore> callback) {
  const auto request = New<ServerRequest_EventStore>(LastUserData());
  request->eventStoreTid = szTid;
  request->rboxid = vBoxes;
  request->eventStoreTicket = pRow.eventTokenName;
  request->purchesValue = pRow.purchaseValue;
  request->selectCount = nCount;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRewardVideo(ReplyCallback<ServerResponse_RewardVideo> callback) {
  ServerCall(New<ServerRequest_RewardVideo>(LastUserData())).MergeInto(this).Send(callback);
}
